/*
 * Runs the boss as a timed state machine. A delayed start finds the player and the camera and then
 * opens the per-frame update, which takes him through idle, run, attack and reload; collisions and
 * clip calls break into that cycle with hits, shots and the capture. The timed states share
 * `stateTimer`, so the steps that change state set it back to 0. JumpScare has no step of its own:
 * once in it, he stays there until UseIdle is called. The blinking, the camera pull and the
 * capture's end run as named sequences beside the update.
 */
#include "threats/CustomLord.h"

#include <algorithm>
#include <limits>

#include "ai/GestorIA.h"
#include "audio/SoundManager.h"
#include "core/GestorVagon.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "player/CamController.h"
#include "player/CameraShake.h"
#include "player/PlayerLinks.h"
#include "player/Salud.h"
#include "threats/CameraPull.h"

namespace umbravox {

namespace {
// The names the sequences run under, so that StopSequence can end an earlier run before a new one
// starts.
constexpr const char* kBlink = "Blink";
constexpr const char* kPull = "CameraPull";
constexpr const char* kClosing = "SecuenciaAtaque";
}  // namespace

// [SECTION] Start of the fight

void CustomLord::OnStart() {
    Invoke("DelayStart", kStartDelay);
}

void CustomLord::DelayStart() {
    GestorIA::Instance->HideAllController();
    gameCamera = CamController::instance;
    // A shake set in the scene is kept; the rig's is only the fallback.
    if (!camShake) camShake = gameCamera->GetComponent<CameraShake>();
    playeruco = &Links(world()).PlayerObject();
    playerSalud = playeruco->GetComponent<Salud>();
    UseIdle();
    PlayerLinks& links = Links(world());
    links.SoundSonido("Itstime");
    links.SacaTexto("Cutscene/misXTop1");
    // Comes after the links are found: OnUpdate does nothing until this is set, and its steps use
    // the player and his health without testing them.
    actived = true;
    SoundManager::Instance->SigueFinal();
}

// After a capture the agent is still stopped at this point; ResumeAgent frees it once Patrol
// begins.
void CustomLord::UseIdle() {
    currentState = EnemyState::Idle;
    mAnim->CrossFade("enpose", kFade);
}

// [SECTION] Every frame

void CustomLord::OnUpdate() {
    if (!actived) return;
    switch (currentState) {
        case EnemyState::Idle:
            IdleStep();
            CatchCheck();
            break;
        case EnemyState::Patrol:
            ResumeAgent();
            PatrolStep();
            CatchCheck();
            break;
        case EnemyState::Attack:
            ResumeAgent();
            FacePlayer();
            CatchCheck();
            // CatchCheck may just have switched to JumpScare; AttackStep could then overwrite that
            // with Reload in the middle of the capture.
            if (currentState == EnemyState::Attack) AttackStep();
            break;
        // There is no CatchCheck here or in Damaged, so the player can come close in these two
        // states without being caught.
        case EnemyState::Reload:
            ReloadStep();
            break;
        case EnemyState::Damaged:
            DamagedStep();
            break;
        case EnemyState::JumpScare:
            break;
    }
}

void CustomLord::ResumeAgent() {
    mAgent->isStopped = false;
}

void CustomLord::SetLook(const engine::Color& color) {
    mSkin->SetColor("_Color", color);
    mSkinHand->SetColor("_Color", color);
}

void CustomLord::IdleStep() {
    // Repeated each idle frame, because the blinking ends on red and a hit can also stop it on
    // red.
    SetLook(matNormal);
    stateTimer += world().time().deltaTime;
    if (stateTimer < idleTime) return;
    nextPatrol = FindClosest();
    if (nextPatrol) mAgent->SetDestination(nextPatrol->Position());
    mAnim->CrossFade("Run", kFade);
    stateTimer = 0.f;
    currentState = EnemyState::Patrol;
}

void CustomLord::CatchCheck() {
    // A player who is already dying must not be caught again.
    if (playerSalud->muriendo) return;
    // Written on every check, since Capture sets the agent's speed to 0. The value comes from the
    // stats asset, not from his own field of the same name.
    mAgent->speed = lordStats->patrolSpeed;
    if (glm::distance(object().Position(), playeruco->Position()) < distaJump) Capture();
}

void CustomLord::PatrolStep() {
    engine::Object& point = *nextPatrol;
    mAgent->SetDestination(point.Position());  // a partial or invalid path leaves him where he runs
    if (glm::distance(object().Position(), point.Position()) >= kArrival) return;
    // The attack is timed from his arrival: he starts facing the player at 0.5 s and reloads at
    // `attackTime`.
    stateTimer = 0.f;
    currentState = EnemyState::Attack;
    mAnim->CrossFade("launch", kFade);
}

void CustomLord::FacePlayer() {
    if (stateTimer < kFacingDelay) return;
    const engine::Vec3 me = object().Position();
    const engine::Vec3 player = playeruco->Position();
    // The player's height is replaced by his own, so he turns about the vertical axis and does not
    // tilt.
    object().LookAt(engine::Vec3(player.x, me.y, player.z));
}

void CustomLord::AttackStep() {
    stateTimer += world().time().deltaTime;
    if (stateTimer < attackTime) return;
    ReloadFx->SetActive(true);
    currentState = EnemyState::Reload;
    mAnim->CrossFade("reload", kFade);
    stateTimer = 0.f;
    // A blink left over from an earlier reload would otherwise set colours alongside the new one.
    StopSequence(kBlink);
    StartSequence(Blink(), kBlink);
}

engine::Sequence CustomLord::Blink() {
    // With the defaults 4 / 0.25 gives 16 changes, i = 0 to 15: even ones are normal, odd ones
    // red, so the last change, at 3.75 s, leaves him red.
    const int changes = static_cast<int>(reloadTime / kBlinkStep);
    for (int i = 0; i < changes; ++i) {
        SetLook(i % 2 == 0 ? matNormal : matRojo);
        co_await engine::Wait(kBlinkStep);
    }
}

void CustomLord::ReloadStep() {
    stateTimer += world().time().deltaTime;
    // `attackTime` sets the length of this state; `reloadTime` sets only how long he blinks.
    if (stateTimer < attackTime) return;
    ReloadFx->SetActive(false);
    currentState = EnemyState::Idle;
    mAnim->CrossFade("enpose", kFade);
    stateTimer = 0.f;
}

void CustomLord::DamagedStep() {
    stateTimer += world().time().deltaTime;
    if (stateTimer < attackTime) return;
    currentState = EnemyState::Idle;
    mAnim->CrossFade("enpose", kFade);
    stateTimer = 0.f;
}

void CustomLord::OnLateUpdate() {
    // In Attack, FacePlayer sets the rotation; turning him along his path as well would work
    // against it.
    if (currentState == EnemyState::Attack) return;
    engine::NavMeshAgent* agent = mAgent.TryGet();
    if (agent == nullptr) return;
    engine::Vec3 offset = agent->steeringTarget() - object().Position();
    offset.y = 0.f;
    // A zero offset gives no direction to look in.
    if (glm::length(offset) <= 0.f) return;
    // At 60 frames per second this is 12 / 60 = 0.2 of the remaining turn per frame. The cap takes
    // effect on frames longer than 1/12 s, where the turn would otherwise overshoot.
    const float fraction = std::min(1.f, kTurnRate * world().time().deltaTime);
    object().SetRotation(glm::slerp(object().Rotation(), engine::math::LookRotation(offset), fraction));
}

// Empty links are skipped; if no usable point is left, the result is null.
engine::Object* CustomLord::FindClosest() const {
    engine::Object* best = nullptr;
    float bestDistance = std::numeric_limits<float>::max();
    const engine::Vec3 player = playeruco->Position();
    for (const engine::Ref<engine::Object>& ref : patrolPoints) {
        engine::Object* point = ref.TryGet();
        if (point == nullptr) continue;
        const float d = glm::distance(point->Position(), player);
        if (d < bestDistance) {  // strict: on equal distances the earlier point stays
            best = point;
            bestDistance = d;
        }
    }
    return best;
}

// [SECTION] Shots and hits

void CustomLord::Shoot() {
    // The projectile appears at the hand but takes the boss's rotation and flies along his forward
    // direction, so the hand's own rotation does not affect the aim.
    engine::Object& hand = *handPos;
    engine::Object* shot = projectilePrefab
                               ? world().Instantiate(projectilePrefab, hand.Position(), object().Rotation())
                               : nullptr;
    if (shot == nullptr) {
        engine::Log::Warning("CustomLord: '" + object().name() + "' has no template in 'projectilePrefab'");
        return;
    }
    if (auto* body = shot->GetComponent<engine::Rigidbody>())
        body->velocity = object().Forward() * shootSpeed;
}

void CustomLord::OnCollisionEnter(const engine::CollisionContact& contact) {
    if (contact.other != nullptr && contact.other->CompareTag(hitTag)) TakeDamage();
}

void CustomLord::TakeDamage() {
    SoundManager& sound = *SoundManager::Instance;
    if (currentState != EnemyState::Reload) {
        Links(world()).SacaTexto("Cutscene/misXDmg");
        sound.SoundSonido3DRepeat("Hahaha", &object());
        sound.SoundSonido3DRepeat("miss", &object());
        FXImmo->Play();
        return;
    }
    // Ends the blinking early, so it cannot go on changing his colour while he is in Damaged.
    StopSequence(kBlink);
    ReloadFx->SetActive(false);
    FXHit->Play();
    mAnim->CrossFade("Damaged", kHitFade);
    sound.SoundSonido3DRepeat("damage", &object());
    sound.SoundSonido3DRepeat("Hit", &object());
    stateTimer = 0.f;
    currentState = EnemyState::Damaged;
    // Read before the count goes up: the first four hits see 0 to 3, the fifth sees 4 and is the
    // last.
    const bool last = hitsReceived >= kLastHit;
    ++hitsReceived;
    if (!last) return;
    // Replaces Damaged, whose step would send him back to Idle after `attackTime`.
    currentState = EnemyState::JumpScare;
    hitsReceived = 0;
    GestorVagon::instance->FinLordDead();
}

// [SECTION] His capture

void CustomLord::Capture() {
    SoundManager::Instance->SoundSonido3DRepeat("ComeHere", &object());
    currentState = EnemyState::JumpScare;
    engine::NavMeshAgent& agent = *mAgent;
    agent.isStopped = true;
    agent.speed = 0.f;
    agent.SetVelocity(engine::Vec3(0.f));
    mAnim->CrossFade("Susto2", kFade);
    PlayerLinks& links = Links(world());
    links.MuertoQuitaControl();
    gameCamera->PrePreJump();
    // From here the camera's local pose is its offset from the bone, which is what the pull brings
    // to zero.
    gameCamera->object().SetParent(boneCamera.Get(), true);
    links.SacaTexto("Cutscene/misXTop2");
    StopSequence(kPull);
    StartSequence(CameraPull(), kPull);
}

engine::Sequence CustomLord::CameraPull() {
    co_await engine::Wait(kPullStartDelay);
    co_await PullCameraOntoBone(world(), gameCamera->object(), elapsedTime, waitTime);
}

void CustomLord::QuitaRigid() {
    Links(world()).SoundSonido("Golpe");
    camShake->ShakeJump();
    gameCamera->PrevJump();
    StopSequence(kClosing);
    StartSequence(SecuenciaAtaque(), kClosing);
}

engine::Sequence CustomLord::SecuenciaAtaque() {
    // The player's own closing of a blow: the black cover at 1.1 s, the death rule at 2.3 s, then 1 s more.
    co_await playerSalud->SecuenciaAtaque();
    // Runs only when the player's sequence has finished, so the camera stays fastened to the bone
    // until then.
    GiveCameraBack();
}

}  // namespace umbravox
