/*
 * Halts the enemy's agent and zeroes its speed; nothing here restores either value.
 */
#include "ai/AttackAction.h"

#include "ai/StateController.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

void AttackAction::Act(StateController& controller) {
    controller.agent->isStopped = true;
    controller.agent->speed = 0.f;
}

}  // namespace umbravox
