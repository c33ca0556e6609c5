/*
 * Runs a small state machine on a repeating timer. Each tick notes where the player is seen, lets
 * Scan pick between chase and patrol, and then carries out a step of the state. SetState applies
 * the entry effects; going to sleep writes currentState directly, and waking re-enters
 * previousState through SetState. The timer drives the decisions alone: turning toward the path is
 * done per frame in OnLateUpdate, whatever the state.
 */
#include "ai/EnemyController.h"

#include "ai/AnimController.h"
#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "core/OrvPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"

namespace umbravox {

namespace {
constexpr const char* kUpdate = "UpdateEnemy";
}  // namespace

void EnemyController::OnEnable() {
    if (OrvPlayer* p = OrvPlayer::instance.TryGet()) player = &p->object();
    navMeshAgent = GetComponent<engine::NavMeshAgent>();
    SetState(EnemyState::Idle);
    // The check keeps a second enabling from starting a second timer, which would double the
    // decision rate.
    if (!IsInvoking(kUpdate)) InvokeRepeating(kUpdate, 0.f, kUpdatePeriod);
}

engine::Object* EnemyController::Player() const {
    return player.TryGet();
}

// Null for an empty list, an index out of range or an unbound entry, so callers test it.
engine::Object* EnemyController::PatrolPoint() const {
    if (currentPatrolPointIndex < 0 || currentPatrolPointIndex >= static_cast<int>(patrolPoints.size()))
        return nullptr;
    return patrolPoints[static_cast<std::size_t>(currentPatrolPointIndex)].TryGet();
}

void EnemyController::UpdateEnemy() {
    // PlayerVisible is false without a player, so Player() can be dereferenced here.
    if (PlayerVisible()) lastKnownPlayerPosition = Player()->Position();
    switch (currentState) {
        case EnemyState::Idle:
            Scan();
            // A scan that changed the state ends the pause at once, and a hidden player within
            // range is enough, as he sends it to Patrol.
            if (currentState != EnemyState::Idle) break;
            idleTime -= world().time().deltaTime;
            myAnim->EC_Parado();
            if (idleTime <= 0.f) SetState(EnemyState::Patrol);
            break;
        case EnemyState::Chase:
            Resume();
            Scan();
            ChaseStep();
            break;
        case EnemyState::Patrol:
            Resume();
            Scan();
            PatrolStep();
            break;
        case EnemyState::Sleep:
            myAnim->EC_Parado();
            break;
        case EnemyState::Dead:
            break;
    }
}

bool EnemyController::PlayerVisible() const {
    const engine::Object* target = Player();
    if (target == nullptr) return false;
    const engine::Vec3 eye = object().Position();
    const engine::Vec3 toPlayer = target->Position() - eye;
    // viewAngle is the full cone, so 90 allows 45 degrees to either side.
    if (engine::math::Angle(toPlayer, object().Forward()) > viewAngle * 0.5f) return false;
    const engine::LayerMask mask =
        engine::kDefaultRaycastLayers & ~static_cast<engine::LayerMask>(myLayerMask);
    auto hit = engine::Physics::Raycast(world(), eye, toPlayer, detectionRange, mask);
    // The hit must be the player himself: anything else the ray meets first hides him.
    return hit && hit->object != nullptr && hit->object->tag() == "Player";
}

void EnemyController::Scan() {
    const engine::Object* target = Player();
    if (target == nullptr) {
        if (!warnedNoPlayer_)
            engine::Log::Warning("EnemyController: '" + object().name() + "' has no player to scan for");
        warnedNoPlayer_ = true;
        return;
    }
    // Out of range the state stays as it is, so a chase carries on toward the last sighting.
    if (glm::distance(target->Position(), object().Position()) > detectionRange) return;
    SetState(PlayerVisible() ? EnemyState::Chase : EnemyState::Patrol);
}

void EnemyController::ChaseStep() {
    // The zero vector stands for no sighting yet.
    if (lastKnownPlayerPosition != engine::Vec3{0.f}) navMeshAgent->SetDestination(lastKnownPlayerPosition);
    const engine::Object* target = Player();
    if (target == nullptr || glm::distance(target->Position(), object().Position()) > attackRange) return;
    SoundManager::Instance->SoundSonido("soloRisa");
    Desactiva();  // first: the enemy is finished whatever the message line does
    GameGestor::Instance->SacaTexto(touchme);
}

void EnemyController::PatrolStep() {
    if (patrolPoints.empty()) return;  // warned on entering Patrol
    engine::NavMeshAgent& agent = *navMeshAgent;
    if (!agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance) {
        // With three points the index runs 0, 1, 2 and back to 0. The next destination is set
        // before the pause, which stops the agent.
        currentPatrolPointIndex = (currentPatrolPointIndex + 1) % static_cast<int>(patrolPoints.size());
        if (engine::Object* next = PatrolPoint()) agent.SetDestination(next->Position());
        SetState(EnemyState::Idle);
    }
    // Tested last, so a visible player overrides the pause just entered on arrival.
    if (PlayerVisible()) SetState(EnemyState::Chase);
}

void EnemyController::Resume() {
    navMeshAgent->isStopped = false;
}

void EnemyController::SetState(EnemyState state) {
    currentState = state;
    switch (state) {
        case EnemyState::Idle:
            idleTime = kIdleBudget;
            myAnim->EC_Parado();
            navMeshAgent->isStopped = true;
            navMeshAgent->SetVelocity(engine::Vec3{0.f});
            break;
        case EnemyState::Chase:
            myAnim->EC_Correr();
            navMeshAgent->speed = chaseSpeed;
            break;
        case EnemyState::Patrol:
            myAnim->EC_Correr();
            navMeshAgent->speed = patrolSpeed;
            if (engine::Object* point = PatrolPoint()) {
                navMeshAgent->SetDestination(point->Position());
            } else if (!warnedNoPoints_) {
                warnedNoPoints_ = true;
                engine::Log::Warning("EnemyController: '" + object().name() + "' has no patrol points");
            }
            break;
        case EnemyState::Sleep:
            break;
        case EnemyState::Dead:
            myAnim->EC_Correr();
            break;
    }
}

void EnemyController::KillMe() {
    Desactiva();
    GameGestor::Instance->SacaTexto(killed);
}

void EnemyController::Desactiva() {
    SoundManager::Instance->SoundSonido("vanish");
    // Both states become Sleep, so coming back on screen re-enters Sleep and not the earlier
    // state.
    previousState = EnemyState::Sleep;
    currentState = EnemyState::Sleep;
    CancelInvoke(kUpdate);
}

void EnemyController::OnBecameInvisible() {
    soyVisible = false;
    previousState = currentState;
    currentState = EnemyState::Sleep;
}

void EnemyController::OnBecameVisible() {
    soyVisible = true;
    SetState(previousState);
}

void EnemyController::OnLateUpdate() {
    engine::NavMeshAgent* agent = navMeshAgent.TryGet();
    if (agent == nullptr || agent->isOnOffMeshLink()) return;
    engine::Vec3 offset = agent->steeringTarget() - object().Position();
    offset.y = 0.f;
    if (offset == engine::Vec3{0.f}) return;
    // At 0.02 s a frame, an angularSpeed of 5 gives 0.1, a tenth of the remaining turn; the clamp
    // keeps a long frame from overshooting.
    const float blend = engine::math::Clamp01(angularSpeed * world().time().deltaTime);
    object().SetRotation(glm::slerp(object().Rotation(), engine::math::LookRotation(offset), blend));
}

}  // namespace umbravox
