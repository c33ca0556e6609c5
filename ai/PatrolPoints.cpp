#include "ai/PatrolPoints.h"

#include "platform/core/Random.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

int DrawWayPoint(engine::Random& random, int count, int current) {
    if (count < 2) return 0;  // the draw below would never find another index
    int drawn = current;
    // With count 3 and current 1, a drawn 1 is thrown back until 0 or 2 comes up.
    while (drawn == current) {
        drawn = random.Range(0, count);
        // Keeps a draw equal to count inside the list by wrapping it to 0.
        if (drawn >= count) drawn = 0;
    }
    return drawn;
}

bool HasArrived(const engine::NavMeshAgent& agent) {
    return !agent.pathPending() && agent.remainingDistance() <= agent.stoppingDistance;
}

}  // namespace umbravox
