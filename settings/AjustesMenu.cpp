/*
 * Fills the menu's controls from the preference store and turns later changes into stored values,
 * applying fog, frame rate, quality and volume at once. Start-up runs in two delayed steps:
 * ReadSliders, scheduled at creation, loads the sliders and the difficulty, then
 * ShowStoredChoices, scheduled from OnStart, fills the toggles and labels and connects the
 * listeners. The second step shows the miDifyv that the first one read, so their order matters.
 * LoadGame and SalirJuego save the store before the screen is left.
 */
#include "settings/AjustesMenu.h"

#include "audio/AudioCalls.h"
#include "core/LoadLevelScript.h"
#include "core/Widgets.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/QualitySettings.h"
#include "platform/services/Services.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "services/InstanceADS.h"
#include "settings/PrefKeys.h"

namespace umbravox {

namespace {

constexpr float kMinSensitivity = 2.f;  // below this the screen raises it
constexpr float kRaisedSensitivity = 10.f;

// Like the two setters below, it does nothing when the world lacks the system; the callers store
// the choice all the same.
void SetListenerVolume(engine::World& world, float volume) {
    if (auto* audio = world.GetSystem<engine::AudioSystem>()) audio->SetListenerVolume(volume);
}

void SetQualityLevel(engine::World& world, int level) {
    if (auto* quality = world.GetSystem<engine::QualitySettings>()) quality->SetQualityLevel(level);
}

void SetFrameRate(engine::World& world, int fps) {
    if (auto* services = world.GetSystem<engine::Services>()) services->display.SetTargetFrameRate(fps);
}

}  // namespace

// With top 3, going up turns 3 into 0 and going down turns 0 into 3. Comparing with >= and <= also
// brings a value beyond the end it moves towards back into range: 5 going up gives 0, -2 going
// down gives 3.
int AjustesMenu::Wrap(int value, bool up, int top) {
    if (up) return value >= top ? 0 : value + 1;
    return value <= 0 ? top : value - 1;
}

void AjustesMenu::OnCreate() {
    if (Instance && Instance.TryGet() != this) {
        world().Destroy(&object());
        // Leaving here keeps the first screen in Instance and schedules no slider read for the
        // duplicate.
        return;
    }
    Instance = this;
    InvokeCall("ReadSliders", 0.25f, [this] { ReadSliders(); });
}

void AjustesMenu::OnDestroy() {
    ReleaseInstance(Instance, this);
}

void AjustesMenu::OnStart() {
    InvokeCall("ShowStoredChoices", 0.5f, [this] { ShowStoredChoices(); });
}

void AjustesMenu::ReadSliders() {
    // The stored level, or full volume when the player never chose one.
    const float volume = pref::Has(world(), pref::volume) ? pref::Get(world(), pref::volume) : 1.f;
    Volume->SetValueWithoutNotify(volume);
    // The slider was set without notifying, so the handler is called by hand to pass the level to
    // the listener. It also stores the level, so after a first launch the key exists with 1.
    OnChangedVolume();
    miDifyv = pref::Get(world(), pref::Dificil);
    LookSensitivity->SetValueWithoutNotify(pref::Get(world(), pref::looksensitivity));
    // A key never stored reads as 0, so this check also supplies the starting sensitivity of 10.
    // The new value is stored at once because the silent setter reaches no handler.
    if (LookSensitivity->value() < kMinSensitivity) {
        LookSensitivity->SetValueWithoutNotify(kRaisedSensitivity);
        pref::Set(world(), pref::looksensitivity, kRaisedSensitivity);
    }
}

void AjustesMenu::ShowStoredChoices() {
    if (!pref::Has(world(), pref::showintro)) pref::Set(world(), pref::showintro, 1);
    // A first game opens with the tutorial as it opens with the intro.
    if (!pref::Has(world(), pref::showtuto)) pref::Set(world(), pref::showtuto, 1);
    chapterDone = pref::Get(world(), pref::chdone);
    chapChoose = 0;

    tgFog->SetIsOnWithoutNotify(pref::Get(world(), pref::Niebla) == 1);
    tgExq->SetIsOnWithoutNotify(pref::Get(world(), pref::HQExtreme) == 1);
    tgFps->SetIsOnWithoutNotify(pref::Get(world(), pref::FPSChoose) == 1);
    tglIntro->SetIsOnWithoutNotify(pref::Get(world(), pref::showintro) == 1);
    if (engine::Toggle* tuto = tglTuto.TryGet())
        tuto->SetIsOnWithoutNotify(pref::Get(world(), pref::showtuto) == 1);
    // The silent setters above applied nothing, so fog and frame rate are applied here. Both calls
    // also store the state, which leaves 0 under a key that was missing.
    ToGLFog(tgFog->isOn());
    ToGLFPS(tgFps->isOn());
    // Listeners are added after the stored states are shown, so filling the toggles cannot be
    // taken for a player's choice.
    tgFog->AddListener([this](bool on) { ToGLFog(on); });
    tgExq->AddListener([this](bool on) { ToGLEX(on); });
    tgFps->AddListener([this](bool on) { ToGLFPS(on); });
    tglIntro->AddListener([this](bool on) { ToGlIntro(on); });
    if (engine::Toggle* tuto = tglTuto.TryGet()) tuto->AddListener([this](bool on) { ToGLTuto(on); });

    // Uses the miDifyv loaded by ReadSliders; run earlier, it would show the labels of difficulty
    // 0.
    ShowDifficulty();
    qualityInt = pref::Get(world(), pref::Calidad);
    SetQualityText(qualityInt);
    widget::Show(btnExitGame, false);
}

std::string AjustesMenu::Localized(const std::string& key) const {
    return widget::Localize(world(), key);
}

void AjustesMenu::ShowDifficulty() {
    txtBtnDificil->SetText(Localized("btnDifi" + std::to_string(miDifyv)));
    Descrip->SetText(Localized("Mode" + std::to_string(miDifyv)));
}

void AjustesMenu::DificultadCambiada(bool sube) {
    miDifyv = Wrap(miDifyv, sube, kTopDifficulty);
    pref::Set(world(), pref::Dificil, miDifyv);
    ShowDifficulty();
}

void AjustesMenu::QualyChoose(bool sube) {
    qualityInt = Wrap(qualityInt, sube, kTopQuality);
    SetQualityText(qualityInt);
}

// Label, engine level and stored value change together here, both for the stored choice at
// start-up and for each press of the picker.
void AjustesMenu::SetQualityText(int q) {
    txtBtnQuality->SetText(Localized("hq" + std::to_string(q)));
    SetQualityLevel(world(), q);
    pref::Set(world(), pref::Calidad, q);
}

void AjustesMenu::ChapterChoose(bool sube) {
    // Progress is read again on each press, so LvChanged decides about the Play button from the
    // current value.
    chapterDone = pref::Get(world(), pref::chdone);
    chapChoose = Wrap(chapChoose, sube, kTopChapter);
    pref::Set(world(), pref::chapterGame, chapChoose);
    LvChanged();
}

void AjustesMenu::LvChanged() {
    // A chapter can be played up to and including the number in chapterDone: with 1, Play shows
    // for chapters 0 and 1 and is hidden for 2.
    widget::Show(btnPlay, chapterDone >= chapChoose);
    txtBtnChapter->SetText(Localized("achapter") + " :" + std::to_string(chapChoose));
    txtDescripChapter->SetText(Localized("Default/ChapDesc" + std::to_string(chapChoose)));
    // Only chapter 0 asks for the tutorial; choosing another one clears the request again.
    pref::Set(world(), pref::needTuto, chapChoose == 0 ? 1 : 0);
    pref::Set(world(), pref::chapterGame, chapChoose);
}

void AjustesMenu::ToGLFog(bool on) {
    pref::Set(world(), pref::Niebla, on ? 1 : 0);
    widget::SetFog(world(), on);
}

void AjustesMenu::ToGLEX(bool on) {
    pref::Set(world(), pref::HQExtreme, on ? 1 : 0);
}

void AjustesMenu::ToGLFPS(bool on) {
    pref::Set(world(), pref::FPSChoose, on ? 1 : 0);
    SetFrameRate(world(), on ? 60 : 30);
}

void AjustesMenu::ToGLTuto(bool on) {
    pref::Set(world(), pref::showtuto, on ? 1 : 0);
}

void AjustesMenu::ToGlIntro(bool on) {
    pref::Set(world(), pref::showintro, on ? 1 : 0);
}

void AjustesMenu::OnChangeHighQ(bool on) {
    pref::Set(world(), pref::Calidad, on ? 1 : 0);
    SetQualityLevel(world(), on ? 2 : 0);
}

// Label and stored value come from the state before the flip: the first press, with tglHud false,
// shows "toggle2" and stores 0, the second shows "toggle1" and stores 1.
void AjustesMenu::TglHUD() {
    txtBtnHud->SetText(Localized(tglHud ? "toggle1" : "toggle2"));
    pref::Set(world(), pref::OcultaHint, tglHud ? 1 : 0);
    tglHud = !tglHud;
}

void AjustesMenu::OnChangedVolume() {
    pref::Set(world(), pref::volume, Volume->value());
    SetListenerVolume(world(), Volume->value());
}

void AjustesMenu::OnChangedLookSensitivity() {
    pref::Set(world(), pref::looksensitivity, LookSensitivity->value());
}

void AjustesMenu::LoadGame() {
    // The flag is set before any work and this class does not clear it, so a second press cannot
    // start another load.
    if (loading) return;
    loading = true;
    // The store is written only when asked: the choices made on this screen must survive the session.
    pref::Save(world());
    world().SetTimeScale(1.f);
    audio::StopMusic(world());
    LoadLevelScript::Instance->LoadGamePlay();
}

void AjustesMenu::LoadTestchapter(int ch) {
    // The chapter is stored before LoadGame, whose save then includes it.
    pref::Set(world(), pref::chapterGame, ch);
    LoadGame();
}

void AjustesMenu::SalirJuego() {
    pref::Save(world());
    widget::QuitApplication(world());
}

void AjustesMenu::OpenMyUrl(const std::string& myURL) {
    widget::OpenUrl(world(), myURL);
}

void AjustesMenu::AppOpen(int app) {
    // The negative test must come before the cast, which would turn -1 into a huge unsigned index.
    // With an empty list every index is refused.
    if (app < 0 || static_cast<std::size_t>(app) >= appAddresses.size()) {
        engine::Log::Warning("AjustesMenu:: no store page " + std::to_string(app) + " among " +
                             std::to_string(appAddresses.size()) + " configured; nothing opened");
        return;
    }
    widget::OpenUrl(world(), appAddresses[static_cast<std::size_t>(app)]);
}

void AjustesMenu::TestAds() {
    InstanceADS::Instance->PideVideoInter(0);
}

void AjustesMenu::TestAdsReward() {
    InstanceADS::Instance->PideVideoRew(0);
}

}  // namespace umbravox
