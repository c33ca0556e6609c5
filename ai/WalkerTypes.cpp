/*
 * Builds the reflection entries for the walkers' components: each block ties a type name to a
 * class, and strings to its data members and methods, so code holding just a name can reach them.
 * Each chain adds to the declaration begun by its `DeclareComponent` call. The strings are
 * separate from the C++ identifiers: renaming a member breaks the build here, while changing a
 * string still compiles and alters the name that lookups by text must use.
 */
#include "ai/WalkerTypes.h"

#include "ai/AgentManager.h"
#include "ai/AnimController.h"
#include "ai/ChasePlayer.h"
#include "ai/EnemyController.h"
#include "ai/GestorNPC.h"
#include "ai/Patrol.h"
#include "ai/RandomNpc.h"
#include "ai/RandomPose.h"
#include "ai/VisibleMesh.h"
#include "platform/animation/Animator.h"
#include "platform/core/Reflect.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"

namespace umbravox {

// Has to run before anything looks these types up by name. Taking a member's address needs the
// full class and access to the member, so the class headers are included above.
void RegisterWalkerTypes() {
    using E = EnemyController;
    // `Field` takes a data member and `Op` a method; the alias `E` just shortens the member
    // pointers.
    engine::DeclareComponent<E>("EnemyController")
        .Field("detectionRange", &E::detectionRange)
        .Field("attackRange", &E::attackRange)
        .Field("chaseSpeed", &E::chaseSpeed)
        .Field("patrolSpeed", &E::patrolSpeed)
        .Field("stoppingDistance", &E::stoppingDistance)
        .Field("patrolPoints", &E::patrolPoints)
        .Field("myAnim", &E::myAnim)
        .Field("previousState", &E::previousState)
        .Field("currentState", &E::currentState)
        .Field("player", &E::player)
        .Field("navMeshAgent", &E::navMeshAgent)
        .Field("currentPatrolPointIndex", &E::currentPatrolPointIndex)
        .Field("idleTime", &E::idleTime)
        .Field("lastKnownPlayerPosition", &E::lastKnownPlayerPosition)
        .Field("touchme", &E::touchme)
        .Field("killed", &E::killed)
        .Field("angularSpeed", &E::angularSpeed)
        .Field("viewAngle", &E::viewAngle)
        .Field("myLayerMask", &E::myLayerMask)
        .Field("soyVisible", &E::soyVisible)
        .Op("UpdateEnemy", &E::UpdateEnemy)
        .Op("KillMe", &E::KillMe)
        .Op("Desactiva", &E::Desactiva);
    // `agent` and `canPatrol` are field names of `GestorNPC` too. Fields belong to their own
    // type's entry, so the same text can serve in both.
    engine::DeclareComponent<Patrol>("Patrol")
        .Field("points", &Patrol::points)
        .Field("destPoint", &Patrol::destPoint)
        .Field("agent", &Patrol::agent)
        .Field("mAnim", &Patrol::mAnim)
        .Field("canPatrol", &Patrol::canPatrol)
        .Field("trWalk", &Patrol::trWalk)
        .Field("trPose", &Patrol::trPose)
        .Op("Mueve", &Patrol::Mueve)
        .Op("Tekepor", &Patrol::Tekepor);
    // Without an `Op`, this type offers its data by name but no callable method.
    engine::DeclareComponent<RandomNpc>("RandomNpc")
        .Field("patrolPoints", &RandomNpc::patrolPoints)
        .Field("agent", &RandomNpc::agent)
        .Field("currentPatrolIndex", &RandomNpc::currentPatrolIndex);
    engine::DeclareComponent<AgentManager>("AgentManager")
        .Field("agentPrefabReference", &AgentManager::agentPrefabReference)
        .Field("spawnPoints", &AgentManager::spawnPoints)
        .Field("patrolPointsArray", &AgentManager::patrolPointsArray)
        .Field("numberOfAgents", &AgentManager::numberOfAgents)
        .Field("spawnedAgents", &AgentManager::spawnedAgents)
        .Op("NoStart", &AgentManager::NoStart)
        .Op("ReleaseAgentInstances", &AgentManager::ReleaseAgentInstances);
    engine::DeclareComponent<GestorNPC>("GestorNPC")
        .Field("anim", &GestorNPC::anim)
        .Field("miBox", &GestorNPC::miBox)
        .Field("animIdle", &GestorNPC::animIdle)
        .Field("animWalk", &GestorNPC::animWalk)
        .Field("agent", &GestorNPC::agent)
        .Field("mPatrol", &GestorNPC::mPatrol)
        .Field("canPatrol", &GestorNPC::canPatrol)
        .Op("SoloPista", &GestorNPC::SoloPista)
        .Op("FinPista", &GestorNPC::FinPista);
    engine::DeclareComponent<ChasePlayer>("ChasePlayer")
        .Field("player", &ChasePlayer::player)
        .Field("offSet", &ChasePlayer::offSet)
        .Field("canChase", &ChasePlayer::canChase)
        .Op("Toggle", &ChasePlayer::Toggle);
    // `Show` is private and stays out, so callers by name switch body and eyes through the two
    // public methods.
    engine::DeclareComponent<VisibleMesh>("VisibleMesh")
        .Field("trajes", &VisibleMesh::trajes)
        .Field("ojos", &VisibleMesh::ojos)
        .Op("Quitalos", &VisibleMesh::Quitalos)
        .Op("Activalos", &VisibleMesh::Activalos);
    // The strings keep the members' own spelling, prefix included: the key is `m_parameterName`,
    // not `parameterName`.
    engine::DeclareComponent<RandomPose>("RandomPose")
        .Field("m_parameterName", &RandomPose::m_parameterName)
        .Field("m_stateIDArray", &RandomPose::m_stateIDArray)
        .Field("stateTag", &RandomPose::stateTag);
}

}  // namespace umbravox
