/*
 * Keeps the agent walking each time it acts, and moves the waypoint choice on when the current
 * path is partial or invalid.
 */
#include "ai/PatrolAction.h"

#include "ai/AnimController.h"
#include "ai/PatrolPoints.h"
#include "ai/StateController.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

void PatrolAction::Act(StateController& controller) {
    if (!controller.AgentOnMesh()) return;
    engine::NavMeshAgent& agent = *controller.agent;
    if (!agent.pathPending() && agent.pathStatus() != engine::NavPathStatus::PathComplete) {
        // The index drawn earlier is handed over before a new draw: with destPoint 2, nextWayPoint
        // becomes 2 and destPoint another index.
        controller.nextWayPoint = destPoint;
        destPoint = DrawWayPoint(controller.world().random(),
                                 static_cast<int>(controller.WayPointBase.size()), destPoint);
    }
    if (controller.imWorker) controller.animCtrl->enPiano = false;
    agent.isStopped = false;
    controller.animCtrl->Andar();
}

}  // namespace umbravox
