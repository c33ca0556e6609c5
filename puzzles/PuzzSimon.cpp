/*
 * Runs a board that shows a growing sequence of buttons and has the player repeat it. OnStart
 * draws the first sequence and starts GameLoop, which compares simonSequence with userSequence at
 * intervals, while AddToUserSequence only appends to the answer. A right answer adds a step and
 * shows the sequence again, a wrong or overlong one restarts through ResetGame, and the last round
 * starts the camera flight and Completado. The button colliders go off when an answer is judged
 * and come back on when ShowSequence ends.
 */
#include "puzzles/PuzzSimon.h"

#include <sstream>
#include <string>

#include <glm/gtc/quaternion.hpp>

#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "player/CamController.h"
#include "puzzles/BtnSetting.h"
#include "puzzles/LinkedPart.h"
#include "puzzles/PuzzVagon5.h"
#include "settings/PrefKeys.h"

namespace umbravox {

// Seconds of pause before each shown button: at setting 1, three buttons take 3 x 0.9 = 2.7 s. A
// setting outside 0 to 3 gives 0, so no pause is asked for.
float PuzzSimon::TiempoFor(int dificil) {
    switch (dificil) {
        case 0:
            return 1.1f;
        case 1:
            return 0.9f;
        case 2:
            return 0.6f;
        case 3:
            return 0.3f;
        default:
            return 0.f;
    }
}

void PuzzSimon::OnCreate() {
    facil = pref::Get(world(), pref::Dificil);
    tiempo = TiempoFor(facil);
}

void PuzzSimon::OnStart() {
    simonSequence.clear();
    userSequence.clear();
    playing = true;
    // The sequence is filled before the loop starts, so that its first check does not meet two
    // empty lists.
    ResetGame();
    StartSequence(GameLoop(), "GameLoop");
    Invoke("TakeCamera", kCameraLookup);
}

void PuzzSimon::Activa() {
    SetEnabled(true);
}

// TeleportAnim dereferences gameCamera, so this has to run before the board is solved.
void PuzzSimon::TakeCamera() {
    gameCamera = &CamController::instance->object();
}

void PuzzSimon::ResetGame() {
    rondas = 0;
    simonSequence.clear();
    userSequence.clear();
    for (int i = 0; i < startingSequenceCount; ++i)
        AddToSimonSequence();
    AnimateButtonSequence();
}

void PuzzSimon::AddToSimonSequence() {
    if (buttons.empty()) {
        engine::Log::Warning("PuzzSimon: the board on '" + object().name() + "' has no buttons");
        return;
    }
    // The number drawn is later matched against a button's ID, not its place in the list.
    simonSequence.push_back(world().random().Range(0, static_cast<int>(buttons.size())));
}

void PuzzSimon::ReplaceSequence(const std::string& ids) {
    std::vector<int> steps;
    std::istringstream in(ids);
    int id = 0;
    bool outside = false;
    while (in >> id) {
        outside = outside || id < 0 || id >= static_cast<int>(buttons.size());
        steps.push_back(id);
    }
    // All or nothing: "2 0 x" stops at the x before the end of the text, so the old sequence
    // stays.
    if (outside || !in.eof() || steps.empty()) {
        engine::Log::Warning("PuzzSimon: '" + ids + "' is not a sequence of button IDs 0 to " +
                             std::to_string(static_cast<int>(buttons.size()) - 1));
        return;
    }
    simonSequence = std::move(steps);
}

void PuzzSimon::AddToUserSequence(int id) {
    if (id != -1) userSequence.push_back(id);
}

// Answers beyond the length of simonSequence are not looked at, so the lengths have to be judged
// separately, as GameLoop does.
bool PuzzSimon::CompareSequences() {
    for (std::size_t i = 0; i < simonSequence.size(); ++i) {
        if (i >= userSequence.size() || userSequence[i] != simonSequence[i]) {
            SoundManager::Instance->SoundSonido("error");
            return false;
        }
    }
    return true;
}

BtnSetting* PuzzSimon::GetButtonFromID(int id) const {
    for (const auto& b : buttons)
        if (BtnSetting* button = b.TryGet(); button != nullptr && button->ID == id) return button;
    return nullptr;
}

void PuzzSimon::AnimateButtonSequence() {
    StartSequence(ShowSequence(), "AnimateButtonSequence");
}

engine::Sequence PuzzSimon::ShowSequence() {
    animatingSequence = true;
    // By index: the sequence may be replaced while it is shown (a restart), and it is read as it is then.
    for (std::size_t i = 0; i < simonSequence.size(); ++i) {
        co_await engine::Wait(tiempo);
        // The sequence may have become shorter during the wait, so the index is checked again
        // before use.
        if (i >= simonSequence.size()) break;
        SoundManager::Instance->SoundSonido("dumb1");
        if (BtnSetting* button = GetButtonFromID(simonSequence[i])) button->AnimateButton();
    }
    animatingSequence = false;
    SetColliders(true);
}

void PuzzSimon::ErrorSequence() {
    StartSequence(ErrorFlash(), "ErrorSequence");
}

// Leaves the colliders off; the ShowSequence that follows the restart turns them on.
engine::Sequence PuzzSimon::ErrorFlash() {
    SetColliders(false);
    for (const auto& b : buttons)
        b->Emite(0);
    co_await engine::Wait(kErrorFlash);
    for (const auto& b : buttons)
        b->Emite(1);
}

void PuzzSimon::SetColliders(bool on) {
    for (const auto& c : btnCollider)
        c->SetEnabled(on);
}

engine::Sequence PuzzSimon::GameLoop() {
    while (playing) {
        if (EqualSequenceLength()) {
            // Wrong answers count too, but ResetGame then sets it back to 0, so only right answers
            // in a row reach rondasWin. With 3 starting steps, rounds 1, 2 and 3 have 3, 4 and 5
            // steps.
            ++rondas;
            SetColliders(false);
            if (!CompareSequences()) {
                GameGestor::Instance->SacaTextoLimpio("Try again!");
                SoundManager::Instance->SoundSonido("error");
                ErrorSequence();
                co_await engine::Wait(kRestartDelay);
                ResetGame();
            } else {
                engine::Log::Info("Congratulations! You successfully copied simons sequence! " +
                                  std::to_string(simonSequence.size()));
                if (rondas != rondasWin) {
                    GameGestor::Instance->SacaTexto("lv5st2B");
                    co_await engine::Wait(kNextRoundDelay);
                    // The loop is suspended during these waits, so it makes no check while the
                    // next round is being prepared.
                    ClearUserSequence();
                    AddToSimonSequence();
                    engine::Log::Info("Sequence " + std::to_string(simonSequence.size()));
                    SoundManager::Instance->SoundSonido("Tip_New");
                    co_await engine::Wait(kShowDelay);
                    AnimateButtonSequence();
                } else {
                    // The flight enters cutscene mode, which clears the hint line: it goes first so
                    // that the solved hint stays on screen.
                    StartSequence(TeleportAnim(), "TeleportAnim");
                    Completado();
                }
            }
        } else if (userSequence.size() > simonSequence.size()) {
            // Two presses between checks can skip the equal length: 2 of 3 steps at one check, 4
            // at the next.
            ErrorSequence();
            SoundManager::Instance->SoundSonido("error");
            co_await engine::Wait(kRestartDelay);
            ResetGame();
        }
        co_await engine::Wait(kCheckPeriod);
    }
}

void PuzzSimon::Completado() {
    if (tomaEmble) return;
    tomaEmble = true;
    // Ends GameLoop when it next tests the flag, after one more kCheckPeriod.
    playing = false;
    engine::Log::Info("Se acabo Completado");
    SoundManager::Instance->SoundSonido("PuzzleOk");
    GameGestor::Instance->SacaTexto("lv6st3");
    StartSequence(ClearHint(), "ClearHint");
}

engine::Sequence PuzzSimon::ClearHint() {
    co_await engine::Wait(kHintClear);
    GameGestor::Instance->LimpiaPistas();
}

engine::Sequence PuzzSimon::TeleportAnim() {
    GameGestor::Instance->PrevioCutscene();
    CamController::instance->canLook = false;
    InteractionManagerScript::Instance->BeginCutscene(false);
    engine::Object& cam = *gameCamera;
    cam.SetParent(&*posCamera, true);
    co_await engine::Wait(kFlightSettle);
    // elapsedTime is a member, so the flight relies on it being 0 here and resets it after
    // landing.
    while (elapsedTime < waitTime) {
        // Each frame starts from where the camera is, so the flight slows near the viewpoint.
        const float share = elapsedTime / waitTime;
        cam.SetLocalPosition(glm::mix(cam.localPosition(), engine::Vec3(0.f), share));
        cam.SetLocalRotation(glm::slerp(cam.localRotation(), engine::Quat(1.f, 0.f, 0.f, 0.f), share));
        elapsedTime += world().time().deltaTime;
        co_await engine::NextFrame();
    }
    // share stays below 1 in the loop, so the rest of the gap is closed here, while the camera is
    // still a child of posCamera and a zero local pose means the viewpoint.
    cam.SetLocalPosition(engine::Vec3(0.f));
    cam.SetLocalRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
    co_await engine::NextFrame();
    elapsedTime = 0.f;
    cam.SetParent(nullptr, true);
    if (auto* trivia = LinkedPart<PuzzVagon5>(mPuzVg5.TryGet(), "PuzzSimon", "mPuzVg5"))
        trivia->Pregunta(pregunta);
}

}  // namespace umbravox
