/*
 * Plays an enemy's capture of the player, from loss of control to the death hand-off. The variants
 * share PreJump; all but the cyborg's then fasten the camera to a bone and pull it there in
 * TeleportAnim. Timed calls and clip events carry each variant on to SecuenciaAtaque, which ends
 * every capture the same way. The variants share gameCamera and the pull's progress, so one
 * capture is meant to run at a time.
 */
#include "threats/JumpScare.h"

#include "ai/AnimController.h"
#include "ai/GestorIA.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "player/CamController.h"
#include "player/CameraShake.h"
#include "player/PlayerLinks.h"
#include "threats/CameraPull.h"

namespace umbravox {

namespace {
constexpr const char* kPull = "TeleportAnim";
constexpr const char* kClosing = "SecuenciaAtaque";
}  // namespace

void JumpScare::OnEnable() {
    // The enemy starts animated: its ragdoll bodies follow the skeleton until SetKinematic(false)
    // is called.
    SetKinematic(true);
    gameCamera = CamController::instance;
}

void JumpScare::SetKinematic(bool newValue) {
    for (RagDollElement& element : ragdollJoints)
        if (engine::Rigidbody* body = element.rb.TryGet()) body->isKinematic = newValue;
}

// [SECTION] Capture variants

void JumpScare::PreJump() {
    gameCamera = CamController::instance;
    Links(world()).MuertoQuitaControl();
    gameCamera->PrePreJump();
}

void JumpScare::FastenCamera(engine::Object& bone) {
    gameCamera->object().SetParent(&bone, true);
}

void JumpScare::StartPull(bool special) {
    // A pull still running is stopped first, since two would move the same camera and share
    // elapsedTime.
    StopSequence(kPull);
    StartSequence(TeleportAnim(special), kPull);
}

void JumpScare::Jumpscare1() {
    TakeCamera(*boneCamera, false);
}

void JumpScare::JumpSpecial() {
    TakeCamera(*boneCameraSpecial, true);
}

void JumpScare::TakeCamera(engine::Object& bone, bool special) {
    PreJump();
    FastenCamera(bone);
    StartPull(special);
    PlayerLinks& links = Links(world());
    links.StopSound("iseeyou");
    links.SoundSonido(initJumpScare);
}

void JumpScare::JumpWorker() {
    porra->SetActive(true);
    Jumpscare1();
    // InitPorra runs at 0.65 s and SecondPorra at 1.25 s, well after the 0.35 s pull. The closing
    // sequence starts there, so the death hand-off falls about 4.45 s after the capture begins.
    Invoke("InitPorra", kBatonOpenDelay);
}

void JumpScare::InitPorra() {
    ac_porra->SetTrigger("Open");
    engine::Object& at = *posPorra;
    if (engine::Object* sparks =
            world().Instantiate(chispas, at.Position(), engine::Quat(1.f, 0.f, 0.f, 0.f), &at))
        sparks->SetLocalPosition(engine::Vec3(0.f));
    else
        engine::Log::Warning("JumpScare: '" + object().name() + "' has no spark template in 'chispas'");
    Links(world()).SoundSonido("patrolkidding");
    Invoke("SecondPorra", kBatonSecondDelay);
}

void JumpScare::SecondPorra() {
    if (AnimController* anim = GetComponent<AnimController>())
        anim->JumpSCareStep2();
    else
        engine::Log::Warning("JumpScare: '" + object().name() +
                             "' has no AnimController for the second blow");
    // Only the closing starts here; the camera drop is left to ThirdPorra, unlike in QuitaRigid,
    // which does both.
    StartSequence(SecuenciaAtaque(), kClosing);
}

void JumpScare::JumpCyborg() {
    PreJump();
    HitSound();
    // The closing starts in this same call, so the text at 4 s falls between the death hand-off at
    // 3.1 s and the camera's return at 4.1 s.
    Invoke("LaterCyborg", kCyborgTextDelay);
    camShake->ShakeJump();
    QuitaRigid();
}

void JumpScare::LaterCyborg() {
    Links(world()).SacaTexto("Hint/deadcyborg");
}

// [SECTION] Camera pull

engine::Sequence JumpScare::TeleportAnim(bool special) {
    co_await engine::Wait(kPullStartDelay);
    engine::Object& camera = gameCamera->object();
    co_await PullCameraOntoBone(world(), camera, elapsedTime, waitTime);
    if (!special) {
        if (auto* anim = gameCamera->GetComponent<engine::Animator>())
            anim->SetTrigger("CamJump");
        else
            engine::Log::Warning("JumpScare: the camera rig '" + camera.name() + "' has no Animator");
        // The standard and baton pulls end here without starting the closing, which comes from a
        // clip event or from SecondPorra.
        co_return;
    }
    camShake->ShakeJump();
    PartxEyes->SetActive(true);
    Links(world()).SoundSonido("hypnofx");
    // The pull ends at about 0.36 s, so the drop comes near 1.86 s and the death hand-off near
    // 4.96 s.
    Invoke("QuitaRigid", kSpecialDropDelay);
}

// [SECTION] The drop and the closing sequence

void JumpScare::QuitaRigid() {
    gameCamera = CamController::instance;
    gameCamera->PrevJump();
    StartSequence(SecuenciaAtaque(), kClosing);
}

void JumpScare::ThirdPorra() {
    Links(world()).SoundSonido("porraGolpe");
    CamController::instance->PrevJump();
}

void JumpScare::HitSound() {
    Links(world()).SoundSonido(QuitRigidSound);
}

engine::Sequence JumpScare::SecuenciaAtaque() {
    co_await engine::Wait(1.1f);
    Links(world()).FadeBlackIn();
    co_await engine::Wait(1.f);
    // The eye particles go out at 2.1 s, one second after the black cover began to fade in, and
    // the baton closes at 2.9 s.
    if (specialBoss) PartxEyes->SetActive(false);
    co_await engine::Wait(0.8f);
    if (worker) ac_porra->SetTrigger("Close");
    co_await engine::Wait(0.2f);
    if (worker) {
        // The guards are reset and sent back 0.1 s apart, both before Muerto.
        GestorIA::Instance->ResetCapi();
        co_await engine::Wait(0.1f);
        GestorIA::Instance->ComeBackCapitan();
    }
    Links(world()).Muerto();
    co_await engine::Wait(1.f);
    GiveCameraBack();
}

}  // namespace umbravox
