/*
 * Zeroes the agent's speed, and its velocity too while the agent is enabled, then hands over to
 * the pointing animation.
 */
#include "ai/PointAction.h"

#include "ai/AnimController.h"
#include "ai/StateController.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

void PointAction::Act(StateController& controller) {
    engine::NavMeshAgent& agent = *controller.agent;
    agent.speed = 0.f;
    if (controller.AgentEnabled()) agent.SetVelocity(engine::Vec3(0.f));
    controller.animCtrl->Pointing();
}

}  // namespace umbravox
