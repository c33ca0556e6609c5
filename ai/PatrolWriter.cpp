#include "ai/PatrolWriter.h"

#include "ai/PatrolPoints.h"
#include "ai/StateController.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

void PatrolWriter::Act(StateController& controller) {
    // Always home, whatever the index held: an index past a short list would name no waypoint.
    controller.nextWayPoint = 0;
    if (!controller.AgentOnMesh()) return;
    engine::NavMeshAgent& agent = *controller.agent;
    if (engine::Object* home = controller.WayPointAt(0)) agent.SetDestination(home->Position());
    agent.isStopped = false;
    if (HasArrived(agent)) {
        controller.nextWayPoint = destPoint;
        destPoint = DrawWayPoint(controller.world().random(),
                                 static_cast<int>(controller.WayPointBase.size()), destPoint);
    }
}

}  // namespace umbravox
