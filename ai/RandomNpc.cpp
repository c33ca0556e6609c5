/*
 * Sends the agent to one randomly drawn point at start and draws again each time the path has
 * nearly run out.
 */
#include "ai/RandomNpc.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

void RandomNpc::OnStart() {
    agent = GetComponent<engine::NavMeshAgent>();
    if (patrolPoints.empty()) {
        engine::Log::Warning("RandomNpc: '" + object().name() + "' has no patrol points; it stands still");
        SetEnabled(false);
        return;
    }
    GoToRandomPoint();
}

void RandomNpc::OnUpdate() {
    const engine::NavMeshAgent& a = *agent;
    // While a path is pending, the remaining distance does not yet describe the new destination.
    if (!a.pathPending() && a.remainingDistance() < kArrivalDistance) GoToRandomPoint();
}

void RandomNpc::GoToRandomPoint() {
    // The same point can be drawn twice running; the next arrival check then draws again.
    currentPatrolIndex = world().random().Range(0, static_cast<int>(patrolPoints.size()));
    agent->SetDestination(patrolPoints[static_cast<std::size_t>(currentPatrolIndex)]->Position());
}

}  // namespace umbravox
