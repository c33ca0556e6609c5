/*
 * Runs the player's deaths and the electrocution as timed coroutines. An entry method refuses a
 * repeat, takes control away or sets its flag, then starts a named sequence whose waits space out
 * fades, texts and the closing call. The name given to StartSequence is the one IsRunning tests,
 * so both must use the same constant. All paths reach the rest of the game through Links(world())
 * and share `muriendo` and the ControlPlayer taken in OnEnable.
 */
#include "player/Salud.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "player/CamController.h"
#include "player/CameraShake.h"
#include "player/ControlPlayer.h"
#include "player/PlayerLinks.h"

namespace umbravox {

namespace {
constexpr const char* kMueroRestart = "MueroRestart";
constexpr const char* kSecuenciaAtaque = "SecuenciaAtaque";
constexpr const char* kElectrocuta = "Electrocuta";
constexpr const char* kMuertoSpiral = "MuertoSpiral";
}  // namespace

void Salud::OnEnable() {
    mCtrlPla = GetComponent<ControlPlayer>();
}

void Salud::MueroRestart() {
    // The flag also turns this away while DeadLord's death is pending, since both set it.
    if (muriendo || IsRunning(kMueroRestart)) return;
    muriendo = true;
    StartSequence(MueroRestartSequence(), kMueroRestart);
}

// Muerto comes at 0.4 s; crouching returns and `muriendo` clears at 1.4 s, so a new plain death is
// refused until then.
engine::Sequence Salud::MueroRestartSequence() {
    co_await engine::Wait(0.4f);
    Links(world()).Muerto();
    mCtrlPla->hipnotizado = false;
    co_await engine::Wait(1.f);
    mCtrlPla->crouchEnabled = true;
    muriendo = false;
}

void Salud::DeadLord() {
    // DeadLord has no sequence of its own, so it tests the one QuitaRigid starts.
    if (muriendo || IsRunning(kSecuenciaAtaque)) return;
    muriendo = true;
    Links(world()).MuertoQuitaControl();
    CamController::instance->PrePreJump();
    QuitaRigid();
    Links(world()).SacaTexto("Cutscene/misXTop2");
}

void Salud::QuitaRigid() {
    if (IsRunning(kSecuenciaAtaque)) return;
    Links(world()).SoundSonido("Golpe");
    CamController& rig = *CamController::instance;
    // A rig without CameraShake only loses the shake; the death still runs.
    if (auto* shake = rig.GetComponent<CameraShake>())
        shake->ShakeJump();
    else
        engine::Log::Error("Salud: the camera rig '" + rig.object().name() + "' has no CameraShake");
    rig.PrevJump();
    StartSequence(SecuenciaAtaque(), kSecuenciaAtaque);
}

engine::Sequence Salud::SecuenciaAtaque() {
    co_await engine::Wait(1.1f);
    Links(world()).FadeBlackIn();
    co_await engine::Wait(1.f);
    co_await engine::Wait(0.2f);
    Links(world()).Muerto();
    co_await engine::Wait(1.f);
}

void Salud::Electrocuta() {
    if (IsRunning(kElectrocuta)) return;
    PlayerLinks& links = Links(world());
    links.BeginCutscene(false);
    links.DropHeldObject();
    links.LookAndMove(false);
    mCtrlPla->playerFrozen = true;
    mCtrlPla->SetEnabled(false);
    links.PierdePlayer();
    links.HidePlayer(true);
    links.SoundSonido("electrocuted");
    StartSequence(ElectrocutaSequence(), kElectrocuta);
}

// Counted from the start: black at 3.4 s, Reload at 4.8 s, control back at 5.9 s. A state switched
// off in Electrocuta needs its counterpart after the last wait.
engine::Sequence Salud::ElectrocutaSequence() {
    co_await engine::Wait(3.4f);
    Links(world()).FadeBlackIn();
    co_await engine::Wait(1.4f);
    Links(world()).Reload();
    co_await engine::Wait(1.1f);
    PlayerLinks& links = Links(world());
    links.EndCutscene(false);
    links.CVControlMenu(true);
    mCtrlPla->playerFrozen = false;
    mCtrlPla->SetEnabled(true);
    links.ReanudaPlayer();
    links.HidePlayer(false);
    links.FadeBlackOut();
}

void Salud::MuertoSpiral() {
    if (IsRunning(kMuertoSpiral)) return;
    Links(world()).MuertoQuitaControl();
    Links(world()).FadeBlackIn();
    StartSequence(MuertoSpiralSequence(), kMuertoSpiral);
}

// The screen is already fading when this starts; the text comes at 1 s and Muerto at 4 s.
engine::Sequence Salud::MuertoSpiralSequence() {
    co_await engine::Wait(1.f);
    Links(world()).SacaTexto("hipnoDead");
    co_await engine::Wait(3.f);
    Links(world()).Muerto();
}

}  // namespace umbravox
