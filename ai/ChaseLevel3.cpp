/*
 * Sends the agent to the player's current position on each tick that finds it on the mesh with no
 * path pending, seen or not, then lets ChaseAction::PressOn do the rest.
 */
#include "ai/ChaseLevel3.h"

#include "ai/ChaseAction.h"
#include "ai/StateController.h"
#include "core/OrvPlayer.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

void ChaseLevel3::Act(StateController& controller) {
    ChaseAction::SetChaseSpeed(controller);
    engine::NavMeshAgent& agent = *controller.agent;
    const engine::Vec3 player = OrvPlayer::instance->object().Position();
    const bool onMesh = controller.AgentOnMesh();
    if (onMesh && !agent.pathPending()) agent.SetDestination(player);
    if (!agent.pathPending() && agent.pathStatus() != engine::NavPathStatus::PathComplete)
        controller.havePath = false;
    // At the last sighting the destination is renewed even while a path is pending, where the
    // first request above holds back.
    if (onMesh && !controller.playerDetected &&
        engine::math::HorizontalDistance(controller.object().Position(), controller.lstPointSee) <=
            ChaseAction::kLastSeenReach)
        agent.SetDestination(player);
    ChaseAction::PressOn(controller);
}

}  // namespace umbravox
