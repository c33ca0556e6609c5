/*
 * Drives one tick of a chase: it sets the speed, gives up on a player whose path is incomplete,
 * ends the chase at the last sighting when he is out of sight, and otherwise hands over to
 * PressOn. PressOn is static and shared with ChaseLevel3, so a change there alters both chases.
 */
#include "ai/ChaseAction.h"

#include "ai/EnemyStats.h"
#include "ai/GestorIA.h"
#include "ai/State.h"
#include "ai/StateController.h"
#include "audio/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

namespace {

// A pending path is not judged, because its status does not yet describe the new route.
bool Unreachable(const engine::NavMeshAgent& agent) {
    return !agent.pathPending() && agent.pathStatus() != engine::NavPathStatus::PathComplete;
}

void CalmMusic() {
    if (SoundManager::Instance) SoundManager::Instance->CambioSeguro(false);
}

}  // namespace

void ChaseAction::SetChaseSpeed(StateController& controller) {
    controller.agent->speed = controller.Difficulty() >= 2 ? controller.RunSpeed() : controller.WalkSpeed();
}

void ChaseAction::Act(StateController& controller) {
    SetChaseSpeed(controller);
    engine::NavMeshAgent& agent = *controller.agent;
    if (controller.AgentOnMesh() && Unreachable(agent)) {
        controller.TransitionToState(controller.StPose.TryGet());
        controller.havePath = false;
        controller.PasaDelPlayer();
        CalmMusic();
    }
    // Out of sight it returns before PressOn, so neither capture nor re-aim happens until he is
    // detected again.
    if (!controller.playerDetected) {
        if (engine::math::HorizontalDistance(controller.object().Position(), controller.lstPointSee) <
            kLastSeenReach) {
            controller.waitInPose = StateController::kRecoveryPoseWait;
            if (engine::Object* back = controller.WayPointAt(1); back != nullptr && controller.AgentOnMesh())
                agent.SetDestination(back->Position());
            controller.TransitionToState(controller.StPatrol.TryGet());
            CalmMusic();
        }
        return;
    }
    PressOn(controller);
}

void ChaseAction::PressOn(StateController& controller) {
    engine::NavMeshAgent& agent = *controller.agent;
    if (agent.pathPending()) return;
    agent.isStopped = false;
    const engine::Vec3 aim = GestorIA::Instance->posPlayerCintura->Position();
    const float distance = controller.GetDistancePlayer(controller.object().Position(), aim);
    if (distance <= controller.enemyStats->attackRange) {
        controller.atacando = true;
        GestorIA::Instance->CheckPlayerDock();
    }
    // With the player 5 m off and 1 m of path left a new path is requested; at 1.5 m off the
    // current one is kept.
    if (distance > kReaimDistance && agent.remainingDistance() < kReaimRemaining && !agent.pathPending())
        controller.CalculatePath(aim);
}

}  // namespace umbravox
