/*
 * Once an active, on-mesh enemy that is not at a piano has arrived, triggers its pose, draws the
 * next waypoint and sends the agent there.
 */
#include "ai/ActionPatrolDone.h"

#include "ai/AnimController.h"
#include "ai/PatrolPoints.h"
#include "ai/StateController.h"
#include "ai/WayPoint.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

bool ActionPatrolDone::Decide(StateController& controller) {
    if (!controller.aiActive || !controller.AgentOnMesh() || controller.WorkerAtPiano()) return false;
    engine::NavMeshAgent& agent = *controller.agent;
    if (!HasArrived(agent)) return false;
    controller.animCtrl->Parado();
    // Takes the index from before the draw: with destPoint 2 and a draw of 5, nextWayPoint becomes
    // 2 while the agent heads for 5.
    controller.nextWayPoint = destPoint;
    destPoint = DrawWayPoint(controller.world().random(), static_cast<int>(controller.WayPointBase.size()),
                             destPoint);
    // With no object at the drawn index the old pause and destination stay, yet the answer is
    // still yes.
    if (engine::Object* next = controller.WayPointAt(destPoint)) {
        if (auto* point = next->GetComponent<WayPoint>()) controller.waitInPose = point->waitTime;
        agent.SetDestination(next->Position());
    }
    return true;
}

}  // namespace umbravox
