/*
 * Turns calls from AI code, clips and scene events into animator triggers, direct state changes
 * and sounds. Most movement and pose calls end in Trigger, which leaves one listed trigger
 * pending; the others talk to the animator directly. Timed steps are started by method name
 * through Invoke, and visto and enPiano carry state between calls.
 */
#include "ai/AnimController.h"

#include "ai/GestorIA.h"
#include "ai/StateController.h"
#include "audio/AudioCalls.h"
#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "core/OrvPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "player/PlayerLinks.h"
#include "threats/JumpScare.h"

namespace umbravox {

void AnimController::OnStart() {
    if (miStCtrl && miStCtrl->imBoss) mJump = GetComponent<JumpScare>();
    Invoke("CogeDelay", kFacingDelay);
}

// Waits for the delay so that the stored facing is the one the enemy has a second after start.
// Until then rotaInit is the identity rotation.
void AnimController::CogeDelay() {
    rotaInit = Body().Rotation();
}

// The animator facade may sit on a different object from the controller, so turning goes to the
// controller's object when there is one.
engine::Object& AnimController::Body() const {
    if (StateController* controller = miStCtrl.TryGet()) return controller->object();
    return object();
}

bool AnimController::Attacking() const {
    const StateController* controller = miStCtrl.TryGet();
    return controller != nullptr && controller->atacando;
}

void AnimController::Trigger(const std::string& name) {
    engine::Animator& anim = *animator;
    anim.SetTrigger(name);
    // With enpose, andando and correr listed, Trigger("correr") sets correr and clears the other
    // two. A name missing from the list is still set, but later calls will not clear it.
    for (const std::string& other : acciones)
        if (other != name) anim.ResetTrigger(other);
}

// [SECTION] Movement and poses

void AnimController::Parado() {
    animator->speed = 1.f;
    Trigger("enpose");
}

void AnimController::EC_Parado() {
    Parado();
}

void AnimController::Andar() {
    if (Attacking()) return;
    Trigger("andando");
}

void AnimController::Correr() {
    if (Attacking()) return;
    // Without a GameGestor the difficulty counts as 0, which selects "andando".
    const int difficulty = GameGestor::Instance ? GameGestor::Instance->dificil : 0;
    Trigger(difficulty >= 2 ? "correr" : "andando");
}

// Unlike Correr, this ignores both the difficulty and an attack in progress.
void AnimController::EC_Correr() {
    animator->speed = 1.f;
    Trigger("andando");
}

void AnimController::AndaLord() {
    Trigger("andando");
}

void AnimController::CorreLord() {
    Trigger("correr");
}

void AnimController::Piano() {
    enPiano = true;
    // Uses the facing stored by CogeDelay, so the enemy faces the same way however it walked up.
    Body().SetRotation(rotaInit);
    Trigger("piano");
}

void AnimController::Aturdida() {
    Trigger("aturdida");
}

void AnimController::Pointing() {
    if (visto) return;
    // Set before the timers start, so repeated calls are ignored. Pointing at 10 s brings
    // ComeBackIA at 15 s and VistoFalse at 20 s, when it may fire again.
    visto = true;
    Trigger("pointing");
    Invoke("ComeBackIA", kPointingCall);
}

void AnimController::ComeBackIA() {
    Invoke("VistoFalse", kPointingCool);
    GestorIA::Instance->ComeBackCapitan();
}

void AnimController::VistoFalse() {
    visto = false;
}

// [SECTION] Capture and scene-wired triggers

void AnimController::JumpSCare() {
    Trigger("atacar");
}

void AnimController::JumpSCareStep2() {
    Trigger("atacar2");
}

void AnimController::BreakDoor() {
    Trigger("romper");
}

void AnimController::NewTrigger(const std::string& newTrigg) {
    Trigger(newTrigg);
}

void AnimController::TalkVesk() {
    // Set directly, so a movement trigger already pending survives.
    animator->SetTrigger("Talk");
}

void AnimController::ReduceBurn() {
    animator->SetTrigger("goGood");
}

void AnimController::PlayBurn() {
    engine::Animator& anim = *animator;
    // Old triggers are cleared first, so none can pull the animator out of the state played next.
    // goBad is set last, so this loop cannot clear it even if it is listed.
    for (const std::string& other : acciones)
        if (other != "quemada") anim.ResetTrigger(other);
    anim.Play("Quemada");
    anim.SetTrigger("goBad");
}

void AnimController::AnimCrouch() {
    animator->SetBool("Crouched", true);
}

void AnimController::SimpleJump() {
    animator->Play("SM_JumpscareCut");
}

void AnimController::TurnFront() {
    animator->Play("TurnFront");
}

void AnimController::TurnBack() {
    animator->Play("TurnBack");
}

void AnimController::AnimEscala() {
    animator->Play("Escaleras");
}

// [SECTION] Animation events

void AnimController::SueltaCam() {
    if (JumpScare* jump = mJump.TryGet()) jump->QuitaRigid();
}

void AnimController::Aterriza() {
    // Started on this component, so the sequence belongs to the facade and not to the JumpScare
    // that supplies it.
    if (JumpScare* jump = mJump.TryGet()) StartSequence(jump->SecuenciaAtaque(), "SecuenciaAtaque");
}

void AnimController::AnimaSoundWalk() {
    SoundManager::Instance->SoundSonido3DRepeat(patrol, &object());
}

void AnimController::SonidoPaso() {
    GoulSound("g1paso");
}

void AnimController::GoulSound(const std::string& sonido) {
    audio::PlayAt(world(), sonido, engine::Ref<engine::Object>(&object()), kStepVolume);
}

void AnimController::LenguaSound() {
    audio::PlayFlat(world(), attack, 1.f, 1.f);
}

void AnimController::MeteNegro() {
    Links(world()).FadeBlackIn();
}

// [SECTION] Hacking

void AnimController::HackMe() {
    InvokeRepeating("CheckDistance", kHackCheckPeriod, kHackCheckPeriod);
}

void AnimController::CancelHacks() {
    CancelInvoke();
}

void AnimController::CheckDistance() {
    const OrvPlayer* player = OrvPlayer::instance.TryGet();
    if (player == nullptr) return;
    // Strictly greater and horizontal only: 9 m exactly stays silent, 9.5 m warns, and a
    // difference in height does not count. The hint repeats at each check while the player stays
    // out of range.
    if (GetDistancePlayer(object().Position(), player->object().Position()) > kHackRange)
        Links(world()).SacaTexto("Hint/hackSys1");
}

float AnimController::GetDistancePlayer(const engine::Vec3& a, const engine::Vec3& b) const {
    // Zero reads as in range, so a missing player cannot cause a distance warning.
    if (!OrvPlayer::instance) return 0.f;
    return engine::math::HorizontalDistance(a, b);
}

}  // namespace umbravox
