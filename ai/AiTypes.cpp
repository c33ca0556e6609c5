/*
 * Describes the enemy state machine to the engine's registry, so that states, decisions and
 * actions can be put together as data. The first helper declares the asset types: stats, the two
 * base types, states with their transitions, then the concrete decisions and actions. The second
 * declares the components that live in a scene, WayPoint and StateController. Declaration order
 * matters in the first helper, because a type is declared before another one names it. No asset or
 * enemy is created here.
 */
#include "ai/AiTypes.h"

#include "ai/ActionPatrolDone.h"
#include "ai/ActiveStateDecision.h"
#include "ai/AiAction.h"
#include "ai/AnimController.h"
#include "ai/AttackAction.h"
#include "ai/ChaseAction.h"
#include "ai/ChaseLevel3.h"
#include "ai/Decision.h"
#include "ai/DoorAction.h"
#include "ai/EnemyStats.h"
#include "ai/InvesAction.h"
#include "ai/LookChase.h"
#include "ai/LookDecision.h"
#include "ai/PatrolAction.h"
#include "ai/PatrolWriter.h"
#include "ai/PointAction.h"
#include "ai/PoseAction.h"
#include "ai/State.h"
#include "ai/StateController.h"
#include "ai/StuckDecision.h"
#include "ai/Transition.h"
#include "ai/WaitDecision.h"
#include "ai/WayPoint.h"
#include "platform/animation/Animator.h"
#include "platform/core/Reflect.h"
#include "platform/navigation/NavMeshAgent.h"
#include "threats/JumpScare.h"

namespace umbravox {

namespace {

// Assets are shared data, so a field listed here belongs to the asset and not to one enemy. A
// value that must differ between enemies belongs on StateController instead.
void RegisterStateMachineAssets() {
    // Tuning numbers only, with no Op. StateController lists several stats fields, so one enemy
    // can refer to more than one of these assets.
    engine::DeclareAsset<EnemyStats>("EnemyStats")
        .Field("attackRange", &EnemyStats::attackRange)
        .Field("lookRange", &EnemyStats::lookRange)
        .Field("fieldOfViewRange", &EnemyStats::fieldOfViewRange)
        .Field("searchDuration", &EnemyStats::searchDuration)
        .Field("timeRevive", &EnemyStats::timeRevive)
        .Field("timeStun", &EnemyStats::timeStun)
        .Field("walkSpeed", &EnemyStats::walkSpeed)
        .Field("runSpeed", &EnemyStats::runSpeed);
    // The base types come before the concrete ones, which name them through Base. They list no
    // fields, so whatever a concrete decision or action exposes is listed in its own chain.
    engine::DeclareAsset<Decision>("Decision");
    // Act is pure virtual, so no plain AiAction can be created; the entry is there for the
    // concrete actions to build on.
    engine::DeclareAsset<AiAction>("AiAction");
    engine::DeclareAsset<State>("State");  // first, so Transition can name it
    // State and Transition refer to each other: a state holds transitions, and a transition holds
    // two states. The bare State entry above breaks that circle. Transition is a record, not an
    // asset, because it is a part of the state that lists it.
    engine::DeclareRecord<Transition>("Transition")
        .Field("decision", &Transition::decision)
        .Field("trueState", &Transition::trueState)
        .Field("falseState", &Transition::falseState);
    // Second call for the same name: it adds the fields that could not be listed until Transition
    // was known. Moving them up to the first call would name Transition too early.
    engine::DeclareAsset<State>("State")
        .Field("actions", &State::actions)
        .Field("transitions", &State::transitions)
        .Field("sceneGizmoColor", &State::sceneGizmoColor);

    // Base ties the entry to Decision. A concrete decision declared without it would not be known
    // to the registry as one, even though the C++ class derives from it.
    engine::DeclareAsset<LookDecision>("LookDecision")
        .Base<Decision>()
        .Field("layerPlayer", &LookDecision::layerPlayer)
        .Field("myLayerMask", &LookDecision::myLayerMask)
        .Field("seeFoot", &LookDecision::seeFoot)
        .Field("seeHead", &LookDecision::seeHead);
    // Besides the layer mask this lists isInFov, playerSee, canSee and namehit. Like the other
    // fields here they sit on the asset, so enemies using the same LookChase asset share them.
    engine::DeclareAsset<LookChase>("LookChase")
        .Base<Decision>()
        .Field("myLayerMask", &LookChase::myLayerMask)
        .Field("isInFov", &LookChase::isInFov)
        .Field("playerSee", &LookChase::playerSee)
        .Field("canSee", &LookChase::canSee)
        .Field("namehit", &LookChase::namehit);
    // destPoint is both the starting index and working memory: Decide overwrites it at each
    // arrival, so a value given in data holds only until the first one.
    engine::DeclareAsset<ActionPatrolDone>("ActionPatrolDone")
        .Base<Decision>()
        .Field("destPoint", &ActionPatrolDone::destPoint);
    // No field to list, as Decide returns true without using any data. The entry still matters,
    // since it lets a transition name this decision.
    engine::DeclareAsset<ActiveStateDecision>("ActiveStateDecision").Base<Decision>();
    engine::DeclareAsset<StuckDecision>("StuckDecision").Base<Decision>();
    engine::DeclareAsset<WaitDecision>("WaitDecision").Base<Decision>();

    // AttackAction keeps nothing of its own and works on the controller it is given, so one asset
    // can serve any number of enemies.
    engine::DeclareAsset<AttackAction>("AttackAction").Base<AiAction>();
    engine::DeclareAsset<ChaseAction>("ChaseAction").Base<AiAction>();
    engine::DeclareAsset<ChaseLevel3>("ChaseLevel3").Base<AiAction>();
    engine::DeclareAsset<DoorAction>("DoorAction")
        .Base<AiAction>()
        .Field("myLayerMask", &DoorAction::myLayerMask);
    engine::DeclareAsset<InvesAction>("InvesAction").Base<AiAction>();
    // Registered separately from the destPoint of ActionPatrolDone: a draw made there changes that
    // decision's own asset and does not move this index.
    engine::DeclareAsset<PatrolAction>("PatrolAction")
        .Base<AiAction>()
        .Field("destPoint", &PatrolAction::destPoint);
    engine::DeclareAsset<PatrolWriter>("PatrolWriter")
        .Base<AiAction>()
        .Field("destPoint", &PatrolWriter::destPoint);
    engine::DeclareAsset<PointAction>("PointAction").Base<AiAction>();
    // nextAnima is stored on the asset, so enemies whose states name the same PoseAction asset see
    // the same value.
    engine::DeclareAsset<PoseAction>("PoseAction")
        .Base<AiAction>()
        .Field("nextAnima", &PoseAction::nextAnima);
}

void RegisterStateController() {
    // ActionPatrolDone copies waitTime into the controller's waitInPose when it picks this
    // waypoint: a waitTime of 4 gives a pause value of 4. An object without a WayPoint can still
    // be walked to, but leaves the earlier pause in place.
    engine::DeclareComponent<WayPoint>("WayPoint")
        .Field("waitTime", &WayPoint::waitTime)
        .Field("custom", &WayPoint::custom)
        .Field("checkPuzz", &WayPoint::checkPuzz)
        .Field("estadoDestino", &WayPoint::estadoDestino)
        .Field("animaPose", &WayPoint::animaPose);

    using SC = StateController;
    // Strings such as extremetStat and speedAboidWall are keys exactly as spelled; tidying one up
    // breaks data that uses it. Several fields steer other classes: aiActive gates
    // ActionPatrolDone, atacando makes AnimController ignore Andar and Correr, and imBoss decides
    // whether it looks up a JumpScare. NoUpdate and NOStart differ in their capitals, so copy the
    // names with care.
    engine::DeclareComponent<SC>("StateController")
        .Field("enemyStats", &SC::enemyStats)
        .Field("ghostStat", &SC::ghostStat)
        .Field("easyStat", &SC::easyStat)
        .Field("normalStat", &SC::normalStat)
        .Field("extremetStat", &SC::extremetStat)
        .Field("canDebug", &SC::canDebug)
        .Field("eyes", &SC::eyes)
        .Field("lookRange", &SC::lookRange)
        .Field("cintura", &SC::cintura)
        .Field("cuello", &SC::cuello)
        .Field("agent", &SC::agent)
        .Field("WayPointBase", &SC::WayPointBase)
        .Field("puntoCinema", &SC::puntoCinema)
        .Field("waitInPose", &SC::waitInPose)
        .Field("pointInvest", &SC::pointInvest)
        .Field("nextWayPoint", &SC::nextWayPoint)
        .Field("lstPointSee", &SC::lstPointSee)
        .Field("stateTimeElapsed", &SC::stateTimeElapsed)
        .Field("currentState", &SC::currentState)
        .Field("remainState", &SC::remainState)
        .Field("prevState", &SC::prevState)
        .Field("StAttack", &SC::StAttack)
        .Field("StInvest", &SC::StInvest)
        .Field("StChase", &SC::StChase)
        .Field("StPatrol", &SC::StPatrol)
        .Field("StCinema", &SC::StCinema)
        .Field("StPose", &SC::StPose)
        .Field("golpeando", &SC::golpeando)
        .Field("atacando", &SC::atacando)
        .Field("gameCamera", &SC::gameCamera)
        .Field("puertaVista", &SC::puertaVista)
        .Field("isOpening", &SC::isOpening)
        .Field("aiActive", &SC::aiActive)
        .Field("hasFiredOne", &SC::hasFiredOne)
        .Field("playerDetected", &SC::playerDetected)
        .Field("mJump", &SC::mJump)
        .Field("mAnim", &SC::mAnim)
        .Field("animCtrl", &SC::animCtrl)
        .Field("angularSpeed", &SC::angularSpeed)
        .Field("realTimeStun", &SC::realTimeStun)
        .Field("imBoss", &SC::imBoss)
        .Field("imWorker", &SC::imWorker)
        .Field("imCyborg", &SC::imCyborg)
        .Field("LayerWalls", &SC::LayerWalls)
        .Field("speedAboidWall", &SC::speedAboidWall)
        .Field("useSpecialSkin", &SC::useSpecialSkin)
        .Field("cyborgIniciado", &SC::cyborgIniciado)
        .Field("mLookDeci", &SC::mLookDeci)
        .Field("havePath", &SC::havePath)
        .Op("NoUpdate", &SC::NoUpdate)
        .Op("NOStart", &SC::NOStart)
        .Op("WaitAgentWarp", &SC::WaitAgentWarp)
        .Op("SigoMirando", &SC::SigoMirando)
        .Op("SetStats", &SC::SetStats)
        .Op("SetupAI", &SC::SetupAI)
        .Op("SetupCyborg", &SC::SetupCyborg)
        .Op("SetCapitan", &SC::SetCapitan)
        .Op("SoloCinematico", &SC::SoloCinematico)
        .Op("Cinematica", &SC::Cinematica)
        .Op("FinCinematica", &SC::FinCinematica)
        .Op("Investiga", &SC::Investiga)
        .Op("ToComer", &SC::ToComer)
        .Op("DaleKill", &SC::DaleKill)
        .Op("AbrePuerta", &SC::AbrePuerta)
        .Op("PasaDelPlayer", &SC::PasaDelPlayer)
        .Op("FinPoseMuevete", &SC::FinPoseMuevete)
        .Op("Aturdida", &SC::Aturdida)
        .Op("Disparado", &SC::Disparado)
        .Op("WaitAturdida", &SC::WaitAturdida)
        .Op("ReanudaStun", &SC::ReanudaStun)
        .Op("Revivido", &SC::Revivido)
        .Op("ResetSee", &SC::ResetSee)
        .Op("DetenteAgent", &SC::DetenteAgent)
        .Op("Stunned", &SC::Stunned);
}

}  // namespace

void RegisterAiTypes() {
    // Assets come first because StateController has fields for states and stats, which are
    // declared there.
    RegisterStateMachineAssets();
    RegisterStateController();
}

}  // namespace umbravox
