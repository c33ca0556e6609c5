/*
 * Checks standing, timer and exclusions in that order, then performs the recovery itself, so
 * asking the question already changes the state, animation, destination and waypoint index.
 */
#include "ai/StuckDecision.h"

#include "ai/AnimController.h"
#include "ai/State.h"
#include "ai/StateController.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

bool StuckDecision::Decide(StateController& controller) {
    engine::NavMeshAgent& agent = *controller.agent;
    // Standing means no measurable movement: braking leaves no exact zero to wait for.
    if (!engine::math::Approximately(agent.velocity(), engine::Vec3(0.f), kStillSpeed) || agent.pathPending())
        return false;
    // Comes after the stillness test because asking also advances the timer.
    if (!controller.CheckIfCountDownElapsed(kStuckTime)) return false;
    if (controller.isOpening || controller.hasFiredOne || controller.WorkerAtPiano()) return false;
    controller.TransitionToState(controller.StPose.TryGet());
    controller.animCtrl->Parado();
    if (engine::Object* next = controller.WayPointAt(controller.nextWayPoint);
        next != nullptr && controller.AgentOnMesh())
        agent.SetDestination(next->Position());
    const int count = static_cast<int>(controller.WayPointBase.size());
    // Wraps at the end: with 3 points, index 2 becomes (2 + 1) % 3 = 0. An empty list gives 0 and
    // avoids a modulo by zero.
    controller.nextWayPoint = count > 0 ? (controller.nextWayPoint + 1) % count : 0;
    return true;
}

}  // namespace umbravox
