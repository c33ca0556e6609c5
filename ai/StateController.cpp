/*
 * Drives one enemy: a repeating tick runs the current state, and a step after each frame turns the
 * body. Start-up goes in delayed steps from NOStart through SetupAI to WaitAgentWarp, which
 * switches aiActive on and picks the first state. Captures, stuns, shots and cinematics take
 * control by clearing aiActive, with StCinema as the holding state; GetUp or a release method
 * hands control back. The flags atacando, golpeando and hasFiredOne tell these interruptions
 * apart, so a new one must set and clear them consistently.
 */
#include "ai/StateController.h"

// [SECTION] Index
// - Listeners
// - The state machine: transition rule, entry effects, tick
// - Start-up and holds
// - Moving and perceiving
// - Capture, doors, stun and knock-out
// - After the frame
// - Lookups

#include <algorithm>
#include <map>
#include <utility>

#include "ai/AnimController.h"
#include "ai/EnemyStats.h"
#include "ai/GestorIA.h"
#include "ai/LookDecision.h"
#include "ai/State.h"
#include "ai/WayPoint.h"
#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "core/LateCall.h"
#include "core/OrvPlayer.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/physics/Physics.h"
#include "player/CamController.h"
#include "threats/JumpScare.h"

namespace umbravox {

namespace {

constexpr const char* kStunSequence = "ReStunned";
constexpr const char* kReviveSequence = "Revivir";
constexpr const char* kDoorSequence = "Door";

// The function-local static is built on first use, so registration works however early it happens.
// One map serves all controllers, and its ordering by id means listeners are told in the order
// they were added.
std::map<int, StateController::StateListener>& Listeners() {
    static std::map<int, StateController::StateListener> listeners;
    return listeners;
}

}  // namespace

// [SECTION] Listeners

int StateController::AddStateListener(StateListener listener) {
    // Ids start at 1 and only grow, so removing an old id twice cannot drop a newer listener.
    static int nextId = 0;
    Listeners().emplace(++nextId, std::move(listener));
    return nextId;
}

void StateController::RemoveStateListener(int id) {
    Listeners().erase(id);
}

void StateController::SetStateWithoutEntry(State* state) {
    if (state == nullptr || state == currentState.TryGet()) return;
    const State* from = currentState.TryGet();
    // Set before the listeners are called, so one that reads currentState already sees the new
    // state; the old one reaches them as an argument.
    currentState = state;
    if (canDebug)
        engine::Log::Info("StateController: " + object().name() + " " + State::NameOf(from) + " -> " +
                          state->Path());
    for (const auto& [id, listener] : Listeners())
        listener(*this, from, state);
}

// [SECTION] The state machine

void StateController::TransitionToState(State* nextState) {
    // An empty target (a transition left open, a restore with nothing stored) means "stay" too.
    if (nextState == nullptr || nextState == remainState.TryGet() || nextState == currentState.TryGet())
        return;
    // Listeners hear of the change before its entry effects run. The timer is reset last, so a
    // timed state counts from 0.
    SetStateWithoutEntry(nextState);
    EnterEffects(*nextState);
    stateTimeElapsed = 0.f;
}

// The entered state is matched by address against this enemy's own state slots. A state that sits
// in none of the slots tested here gets no entry effects, so a new kind of state needs its own
// branch.
void StateController::EnterEffects(const State& entered) {
    if (&entered == StChase.TryGet()) {
        // With enPiano left set, OnLateUpdate would not turn the running body, and PoseOrPiano
        // would later sit the worker back at the piano.
        if (imWorker) animCtrl->enPiano = false;
        animCtrl->Correr();
        if (SoundManager::Instance) SoundManager::Instance->CambioAudio(true);
        agent->isStopped = false;
    } else if (&entered == StPatrol.TryGet()) {
        animCtrl->Andar();
        if (AgentOnMesh()) agent->isStopped = false;
        agent->speed = WalkSpeed();
    } else if (&entered == StPose.TryGet()) {
        PoseOrPiano();
        agent->speed = 0.f;
        if (AgentOnMesh()) agent->isStopped = false;  // it stands because its speed is 0
    } else if (&entered == StInvest.TryGet()) {
        if (!AgentEnabled()) aiActive = true;
        agent->isStopped = false;
        agent->speed = WalkSpeed();
        animCtrl->Andar();
    } else if (&entered == StCinema.TryGet()) {
        if (WorkerAtPiano()) animCtrl->Piano();
        if (AgentEnabled()) HaltAgent();
    }
}

bool StateController::CheckIfCountDownElapsed(float duration) {
    // Each call adds a whole frame, so a state should ask once per tick: two timed decisions in
    // the same state would run this one timer at double speed. At 0.02 s a frame, a duration of 2
    // is reached after about 100 calls.
    stateTimeElapsed += world().time().deltaTime;
    return stateTimeElapsed >= duration;
}

void StateController::NoUpdate() {
    // A range reached while another enemy captured is stale once that capture's flag clears: drop it, or
    // this enemy would capture from wherever it stands.
    if (atacando && !golpeando && GestorIA::Instance && GestorIA::Instance->playerCaught) atacando = false;
    // golpeando marks a capture already begun, so a range reached starts it once. The enemy is
    // held in StCinema first, and with aiActive off the rest of this tick is skipped.
    if (atacando && !golpeando) {
        aiActive = false;
        TransitionToState(StCinema.TryGet());
        DaleKill();
    }
    if (!aiActive) return;
    // The state taken here keeps its transitions for the whole tick, whatever its actions change.
    if (State* state = currentState.TryGet()) state->UpdateState(*this);
}

// [SECTION] Start-up and holds

void StateController::OnCreate() {
    agent = GetComponent<engine::NavMeshAgent>();
}

void StateController::OnStart() {
    // NOStart comes at 0.25 s and, for a non-boss, WaitAgentWarp at about 0.45 s. Both precede the
    // first tick at 1 s, so the first state and the stats are in place when ticking begins.
    Invoke("NOStart", kStartDelay);
    InvokeRepeating("NoUpdate", kTickFirstDelay, kTickPeriod);
}

void StateController::NOStart() {
    if (CamController::instance) gameCamera = &CamController::instance->object();
    agent->updateRotation = false;  // the after-frame step turns the body
    agent->autoTraverseOffMeshLink = false;
    agent->agentTypeID = 0;
    GestorIA::Instance->mePuedoEsconde = true;
    // A boss gets only the agent settings here; its ticks do nothing until a later call sets
    // aiActive.
    if (!imBoss) SetupAI();
}

void StateController::SetStats() {
    // A difficulty outside 0 to 3 keeps the stats already assigned. Some stats must be assigned in
    // either case, because the sight range is read from them untested.
    switch (Difficulty()) {
        case 0:
            enemyStats = ghostStat;
            break;
        case 1:
            enemyStats = easyStat;
            break;
        case 2:
            enemyStats = normalStat;
            break;
        case 3:
            enemyStats = extremetStat;
            break;
        default:
            break;
    }
    // A per-enemy copy: PasaDelPlayer can blind this enemy by zeroing it without touching the
    // shared stats asset.
    lookRange = enemyStats->lookRange;
}

void StateController::SetupAI() {
    mJump->SetKinematic(true);
    if (imBoss) ForgetSightings();
    PlaceAgent(puntoCinema->Position());
    waitInPose = kSetupPoseWait;
    // Path, flags and first state wait until the agent has settled at the new spot.
    Invoke("WaitAgentWarp", kWarpSettleDelay);
}

void StateController::WaitAgentWarp() {
    if (AgentEnabled()) agent->ResetPath();
    // A worker holds its pose for 120 s. Others take the wait of waypoint 0, or keep the 120 s
    // from SetupAI when that waypoint is missing or has no WayPoint component.
    if (imWorker) {
        waitInPose = kSetupPoseWait;
    } else if (engine::Object* home = WayPointAt(0)) {
        if (auto* point = home->GetComponent<WayPoint>()) waitInPose = point->waitTime;
    }
    playerDetected = golpeando = atacando = false;
    aiActive = true;
    // Enabled before the placement below, since PlaceAgent warps only an enabled agent that is on
    // the mesh.
    agent->SetEnabled(true);
    agent->isStopped = false;
    lstPointSee = agent->destination();
    // Workers remain at the start point where SetupAI put them. The others are moved home and sent
    // toward waypoint 1; with no such waypoint they get a logged warning and no destination.
    if (!imWorker) {
        if (engine::Object* home = WayPointAt(0)) PlaceAgent(home->Position());
        if (engine::Object* first = WayPointAt(1); first != nullptr && AgentOnMesh())
            agent->SetDestination(first->Position());
    }
    TransitionToState(imBoss || imWorker ? StPose.TryGet() : StPatrol.TryGet());
    if (OrvPlayer::instance) OrvPlayer::instance->object().SetLayer(OrvPlayer::kLayerVisible);
    SetStats();
}

void StateController::SetupCyborg() {
    // A repeated trigger would otherwise throw a cyborg already in play back to its start point.
    if (cyborgIniciado) return;
    cyborgIniciado = true;
    SetEnabled(true);
    mAnim->SetEnabled(true);
    // The object is moved while the agent may still be off, because an agent joins the mesh where
    // its object stands when enabled.
    PlaceAgent(puntoCinema->Position());
    agent->SetEnabled(true);
    SetupAI();
}

void StateController::SetCapitan() {
    aiActive = true;
    TransitionToState(StPatrol.TryGet());
    agent->SetEnabled(true);
}

void StateController::SoloCinematico() {
    // The transition must precede Parado: entering StCinema starts the piano for a worker at it,
    // and the standing idle has to replace that.
    TransitionToState(StCinema.TryGet());
    aiActive = false;
    animCtrl->Parado();
    // Delayed calls still pending on the animation facade would otherwise change the animation
    // during the hold.
    animCtrl->CancelInvoke();
}

void StateController::Cinematica() {
    aiActive = false;
    PlaceAgent(puntoCinema->Position());
    TransitionToState(StCinema.TryGet());
}

void StateController::FinCinematica() {
    aiActive = true;
    if (AgentEnabled()) {
        if (engine::Object* back = WayPointAt(1)) PlaceAgent(back->Position());
        agent->ResetPath();
    }
    // A stunned or shot enemy is not sent on patrol; the end of its own sequence, GetUp, chooses
    // the state.
    if (!hasFiredOne) TransitionToState(StPatrol.TryGet());
}

void StateController::FinPoseMuevete() {
    aiActive = true;
    if (AgentEnabled()) {
        agent->speed = WalkSpeed();
        agent->isStopped = false;
    }
    animCtrl->Andar();
}

void StateController::Stunned() {}

// [SECTION] Moving and perceiving

void StateController::Investiga(engine::Object* punto) {
    if (playerDetected) return;
    ToComer(punto);
}

void StateController::ToComer(engine::Object* punto) {
    if (punto == nullptr) {
        engine::Log::Warning("StateController::ToComer: no point given on " + object().name());
        return;
    }
    InvestigaPoint(punto->Position());
}

void StateController::InvestigaPoint(const engine::Vec3& punto) {
    pointInvest = punto;
    if (AgentOnMesh()) agent->SetDestination(punto);
    lstPointSee = punto;
    // If the enemy is already investigating, this changes nothing: the agent is merely redirected,
    // with no entry effects and no timer reset.
    TransitionToState(StInvest.TryGet());
}

engine::NavPath StateController::CalculatePath(const engine::Vec3& targetPosition) {
    if (!AgentOnMesh()) return {};
    agent->SetDestination(targetPosition);
    auto* navigation = world().GetSystem<engine::NavigationSystem>();
    if (navigation == nullptr) return {};
    // The returned path is a separate query that ends at the mesh edge nearest the target, while
    // the agent keeps the target itself as destination. Off the mesh, or without a navigation
    // system or an edge, the path is empty.
    if (auto edge = navigation->FindClosestEdge(targetPosition))
        return navigation->CalculatePath(agent->nextPosition(), edge->position);
    agent->SetDestination(targetPosition);
    return {};
}

float StateController::GetDistancePlayer(const engine::Vec3& a, const engine::Vec3& b) const {
    if (!OrvPlayer::instance) return 0.f;
    return engine::math::HorizontalDistance(a, b);
}

void StateController::DetenteAgent() {
    if (AgentEnabled()) {
        agent->ResetPath();
        HaltAgent();
    }
    if (imBoss) ForgetSightings();
}

void StateController::ResetSee() {
    if (imBoss) ForgetSightings();
}

void StateController::PasaDelPlayer() {
    // havePath is the lock for the whole blind period: further calls during those 5 s neither
    // extend it nor queue a second SigoMirando.
    if (havePath) return;
    havePath = true;
    lookRange = 0;
    playerDetected = false;
    waitInPose = kRecoveryPoseWait;
    PoseOrPiano();
    TransitionToState(StPose.TryGet());
    Invoke("SigoMirando", kGiveUpBlind);
}

void StateController::SigoMirando() {
    havePath = false;
    lookRange = enemyStats->lookRange;
}

// [SECTION] Capture, doors, stun and knock-out

void StateController::DaleKill() {
    GestorIA& director = *GestorIA::Instance;
    // playerCaught is shared through the director, so when several enemies reach the player the
    // first one captures and the others return here.
    if (golpeando || director.playerCaught) return;
    director.playerCaught = true;
    // A player who slipped into a hiding place since the range was reached is pulled out all the same.
    director.CheckPlayerDock();
    OrvPlayer::instance->HidePlayer(true);
    golpeando = true;
    if (AgentEnabled()) agent->isStopped = true;
    agent->speed = 0.f;
    if (AgentEnabled()) agent->SetVelocity(engine::Vec3(0.f));
    if (CamController::instance) CamController::instance->canLook = false;
    if (mAnim) mAnim->speed = 1.f;
    if (imBoss) {
        if (useSpecialSkin) {
            mJump->JumpSpecial();
            animCtrl->Parado();
            mJump->specialBoss = true;
        } else {
            animCtrl->JumpSCare();
            mJump->Jumpscare1();
        }
    }
    // An enemy of no kind would take the player with no scare to end the capture, leaving him frozen for
    // good: it takes him as a worker does.
    const bool noKind = !imBoss && !imWorker && !imCyborg;
    if (noKind)
        engine::Log::Warning("StateController: '" + object().name() +
                             "' is of no kind; it captures as a worker");
    if (imWorker || noKind) {
        animCtrl->JumpSCare();
        mJump->JumpWorker();
    }
    if (imCyborg) {
        animCtrl->Parado();
        mJump->JumpCyborg();
    }
    // While this stays off, OnLateUpdate keeps the enemy in StCinema; a set-up, a release or GetUp
    // switches it on again.
    aiActive = false;
}

void StateController::AbrePuerta() {
    // A second call during the wait would store StPose as prevState, and the enemy would then
    // resume posing instead of what it was doing before the door.
    if (isOpening) return;
    isOpening = true;
    HaltAgent();
    engine::Animator& door = *puertaVista;
    door.SetTrigger("Open");
    CallByName(door.object(), "CheckDoor", "NowCheckDoor");
    prevState = currentState;
    TransitionToState(StPose.TryGet());
    StopSequence(kDoorSequence);
    StartSequence(DoorSequence(), kDoorSequence);
}

engine::Sequence StateController::DoorSequence() {
    co_await engine::Wait(kDoorWait);
    // A cinematic or capture may have taken the enemy during the wait; its state and speed are
    // then left alone. isOpening is cleared either way, so the next door can be opened.
    if (currentState.TryGet() != StCinema.TryGet()) {
        agent->isStopped = false;
        agent->speed = WalkSpeed();
        TransitionToState(prevState.TryGet());  // a none stored state keeps the current one
        animCtrl->Andar();
    }
    isOpening = false;
}

void StateController::Aturdida() {
    // Refused during a cinematic or a capture, when already down, and while inactive. An accepted
    // stun sets hasFiredOne, which blocks further stones and shots until the enemy gets up.
    if (currentState.TryGet() == StCinema.TryGet() || atacando || golpeando || hasFiredOne || !aiActive)
        return;
    hasFiredOne = true;
    StopSequence(kStunSequence);
    aiActive = false;
    DetenteAgent();
    animCtrl->Aturdida();
    StartSequence(StunSequence(), kStunSequence);
}

engine::Sequence StateController::StunSequence() {
    EstaKo();
    // With the default 10 s stun, the countdown appears 1 s in and the enemy is up after 11 s.
    co_await engine::Wait(kStunLead);
    ShowKnockOutTime(realTimeStun);
    co_await engine::Wait(static_cast<float>(realTimeStun));
    GetUp();
    hasFiredOne = false;
}

void StateController::ShowKnockOutTime(int seconds) {
    // The countdown is a side-show: a HUD that cannot show it must not keep the enemy down for good.
    world().Guard(this, "ShowKnockOutTime", [seconds] { GameGestor::Instance->TimeKO(seconds); });
}

void StateController::WaitAturdida() {
    // This only removes the wake-up: aiActive stays off and hasFiredOne stays set, so the enemy
    // remains down. No remaining time is kept, and ReanudaStun runs the full length again even if
    // 2 s were left.
    StopSequence(kStunSequence);
}

void StateController::ReanudaStun() {
    StopSequence(kStunSequence);
    StartSequence(StunSequence(), kStunSequence);
}

void StateController::Disparado() {
    // A stun sets hasFiredOne as well, so a shot at a stunned enemy is ignored.
    if (hasFiredOne || atacando) return;
    hasFiredOne = true;
    // Has to come before the agent is disabled, because resetting the path and halting are skipped
    // for a disabled agent.
    DetenteAgent();
    aiActive = false;
    StopSequence(kReviveSequence);
    // A running animator would keep writing the bones and fight the physics that lets the body
    // fall.
    mAnim->SetEnabled(false);
    agent->SetEnabled(false);
    mJump->SetKinematic(false);
    TransitionToState(StCinema.TryGet());
    SetStateWithoutEntry(StCinema.TryGet());
    StartSequence(ReviveSequence(), kReviveSequence);
}

engine::Sequence StateController::ReviveSequence() {
    if (GestorIA::Instance->finalFight) co_return;  // shot in the final fight: down for good
    EstaKo();
    ShowKnockOutTime(enemyStats->timeRevive);
    co_await engine::Wait(static_cast<float>(enemyStats->timeRevive));
    GetUp();
}

void StateController::Revivido() {
    // Called from outside (the director's attempt start): a stun or revive still running would otherwise
    // get the enemy up again in the middle of the next attempt.
    StopSequence(kStunSequence);
    StopSequence(kReviveSequence);
    GetUp();
}

void StateController::GetUp() {
    // The order matters. ResetComun enables the agent so that the placement can warp it, the waist
    // is read while the body still lies there, and KeepPatrol turns the animator on last, once the
    // body is kinematic again.
    ResetComun();
    PlaceAgent(cintura->Position());  // where the ragdoll's waist lies, not where it fell from
    mJump->SetKinematic(true);
    KeepPatrol();
}

void StateController::EstaKo() {
    if (imBoss) ForgetSightings();
    if (SoundManager::Instance) SoundManager::Instance->CambioSeguro(false);
    if (mAnim) mAnim->SetBool("Crouched", false);
    GestorIA::Instance->mePuedoEsconde = true;
}

void StateController::ResetComun() {
    aiActive = true;
    isOpening = false;
    agent->SetEnabled(true);
    agent->isStopped = false;
    // Entering StPose silently means the later transition in KeepPatrol finds it current and does
    // nothing, so the walk speed set below is not zeroed by the StPose entry effects.
    SetStateWithoutEntry(StPose.TryGet());
    golpeando = atacando = hasFiredOne = playerDetected = false;
    PoseOrPiano();
    agent->speed = WalkSpeed();
    agent->updatePosition = true;
    waitInPose = kRecoveryPoseWait;
}

void StateController::KeepPatrol() {
    mAnim->SetEnabled(true);
    PoseOrPiano();
    agent->speed = WalkSpeed();
    TransitionToState(StPose.TryGet());
}

// [SECTION] After the frame

void StateController::OnLateUpdate() {
    const float dt = world().time().deltaTime;
    engine::Object& body = object();
    if (atacando && cintura) {
        // The reach grows with the body: a height scale of 1 gives 2.5 m.
        const float length = body.LossyScale().y + kWallRayExtra;
        // Inverted, so the ray passes through the layers in LayerWalls and can hit the rest; of
        // those, only the two wall layers turn the body.
        const engine::LayerMask mask = ~static_cast<engine::LayerMask>(LayerWalls);
        if (auto hit = engine::Physics::Raycast(world(), cintura->Position(), body.Forward(), length, mask)) {
            const int layer = hit->object->layer();
            // The turn repeats each frame while a wall is ahead: at 200 degrees per second, a 0.02
            // s frame gives 4 degrees about the vertical.
            if (layer == kWallLayerA || layer == kWallLayerB)
                body.SetRotation(engine::math::AngleAxis(speedAboidWall * dt, engine::math::Up()) *
                                 body.Rotation());
        }
    }
    // Catches methods that clear aiActive without choosing a state, such as Aturdida: the enemy
    // enters StCinema by the end of the frame, entry effects included.
    if (!aiActive && currentState.TryGet() != StCinema.TryGet()) TransitionToState(StCinema.TryGet());

    // The lunge steers itself above, and an inactive, off-mesh or link-crossing enemy has no
    // steering direction to follow here.
    if (!AgentOnMesh() || agent->isOnOffMeshLink() || atacando || !aiActive) return;
    if (animCtrl && animCtrl->enPiano) return;
    engine::Vec3 offset = agent->steeringTarget() - body.Position();
    // Height is dropped so the body stays upright on slopes and stairs.
    offset.y = 0.f;
    // A zero offset gives LookRotation no direction to face.
    if (engine::math::Approximately(offset, engine::Vec3(0.f))) return;
    const engine::Quat facing = engine::math::LookRotation(offset);
    // At angularSpeed 5 and a 0.02 s frame, the body covers a tenth of the remaining angle. The
    // clamp stops it from overshooting on frames longer than 0.2 s.
    body.SetRotation(glm::slerp(body.Rotation(), facing, engine::math::Clamp01(angularSpeed * dt)));
}

// [SECTION] Lookups

int StateController::Difficulty() const {
    // Without a game manager this is 0, so SetStats picks ghostStat.
    return GameGestor::Instance ? GameGestor::Instance->dificil : 0;
}

bool StateController::AgentEnabled() const {
    return agent && agent->enabled();
}

bool StateController::AgentOnMesh() const {
    return AgentEnabled() && agent->isOnNavMesh();
}

bool StateController::WorkerAtPiano() const {
    return imWorker && animCtrl && animCtrl->enPiano;
}

engine::Object* StateController::WayPointAt(int index) const {
    // An empty slot inside the list counts as missing too, so callers have to test the result for
    // null instead of comparing with the list size.
    if (index < 0 || index >= static_cast<int>(WayPointBase.size()) ||
        !WayPointBase[static_cast<size_t>(index)]) {
        engine::Log::Warning("StateController: " + object().name() + " has no waypoint " +
                             std::to_string(index) + " (it has " + std::to_string(WayPointBase.size()) + ")");
        return nullptr;
    }
    return WayPointBase[static_cast<size_t>(index)].TryGet();
}

float StateController::WalkSpeed() const {
    // Looked up on every call, so stats replaced by SetStats count from the next time a speed is
    // set.
    const EnemyStats* stats = enemyStats.TryGet();
    return stats != nullptr ? stats->walkSpeed : 2.f;
}

float StateController::RunSpeed() const {
    const EnemyStats* stats = enemyStats.TryGet();
    return stats != nullptr ? stats->runSpeed : 4.f;
}

void StateController::PoseOrPiano() {
    if (WorkerAtPiano()) {
        animCtrl->Piano();
    } else {
        animCtrl->Parado();
    }
}

void StateController::HaltAgent() {
    // The path is kept: clearing isStopped and restoring the speed lets the agent walk on.
    // DetenteAgent resets the path first for a full stop.
    if (!AgentEnabled()) return;
    agent->speed = 0.f;
    agent->isStopped = true;
    agent->SetVelocity(engine::Vec3(0.f));
}

void StateController::PlaceAgent(const engine::Vec3& position) {
    // A warp needs the agent on the mesh; a disabled agent is placed where its object stands when enabled.
    if (AgentOnMesh()) {
        agent->Warp(position);
    } else {
        object().SetPosition(position);
    }
}

void StateController::ForgetSightings() {
    // The memory lives in the asset, not in this enemy, so clearing it affects whoever shares that
    // asset; the callers here do so only for a boss.
    if (LookDecision* look = mLookDeci.TryGet()) look->seeFoot = look->seeHead = false;
}

}  // namespace umbravox
