/*
 * Turns calls on the doubles into lines of text in one process-wide list, which tests read back by
 * exact entry or by prefix. The overrides do not call their base versions, so the real behaviour
 * behind them does not run. The list is not tied to a world: entries stay until a caller clears
 * it, and a test that counts them must clear first or allow for earlier ones.
 */
#include "tests/core/Doubles.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "tests/support/TestWorld.h"

namespace umbravox::testing {

std::vector<std::string>& Journal() {
    static std::vector<std::string> journal;
    // Returned by reference so that tests can clear the list as well as read it.
    return journal;
}

std::vector<std::string> JournalOf(const std::string& prefix) {
    std::vector<std::string> out;
    // rfind from position 0 can match at index 0 alone, which makes this a prefix test; an empty
    // prefix returns the whole journal.
    for (const auto& e : Journal())
        if (e.rfind(prefix, 0) == 0) out.push_back(e);
    return out;
}

// Compares whole entries, argument included: "director HideBoss" does not count "director HideBoss
// true".
int JournalCount(const std::string& entry) {
    return static_cast<int>(std::count(Journal().begin(), Journal().end(), entry));
}

namespace {
void Note(const std::string& entry) {
    Journal().push_back(entry);
}
std::string Flag(bool b) {
    return b ? "true" : "false";
}
}  // namespace

void CreationProbe::OnCreate() {
    Note("created " + label);
}

void RecordingDirector::StartParty() {
    Note("director StartParty");
}
void RecordingDirector::HideBoss(bool estado) {
    Note("director HideBoss " + Flag(estado));
}
void RecordingDirector::ChangeChase(bool escondido) {
    Note("director ChangeChase " + Flag(escondido));
}
void RecordingDirector::CyborgCiego(bool ciego) {
    Note("director CyborgCiego " + Flag(ciego));
}
void RecordingDirector::EnCinematico(bool detenido) {
    Note("director EnCinematico " + Flag(detenido));
}
void RecordingDirector::Alive() {
    Note("director Alive");
}

void RecordingPatrol::MyStart() {
    Note("patrol MyStart");
}

void RecordingAdsGestion::ShowPorDead() {
    Note("coordinator ShowPorDead");
}
void RecordingAdsGestion::QuitoControl() {
    Note("coordinator QuitoControl");
}
void RecordingAdsGestion::UpdateItems() {
    Note("coordinator UpdateItems");
}

void RecordingAds::PideVideoInter(int mode) {
    // The mode also goes into the inherited field, so code that reads tipoVideo after a request
    // finds the latest one.
    tipoVideo = mode;
    Note("ads PideVideoInter " + std::to_string(mode));
}
void RecordingAds::PideVideoRew(int modoReward) {
    tipoVideo = modoReward;
    Note("ads PideVideoRew " + std::to_string(modoReward));
}

void FakeFlashLight::ApagaFlash() {
    Note("flashlight ApagaFlash");
}

void DeclareDoubles() {
    UVX_ONCE({
        engine::DeclareComponent<CreationProbe>("CreationProbe").Field("label", &CreationProbe::label);
        engine::DeclareComponent<RecordingDirector>("RecordingDirector").Base<GestorIA>();
        engine::DeclareComponent<RecordingPatrol>("RecordingPatrol").Base<GestorPatrulla>();
        engine::DeclareComponent<RecordingAdsGestion>("RecordingAdsGestion").Base<AdsGestion>();
        engine::DeclareComponent<RecordingAds>("RecordingAds").Base<InstanceADS>();
        engine::DeclareComponent<FakeFlashLight>("RecordingFlashLight").Base<FlashLight>();
    });
}

}  // namespace umbravox::testing
