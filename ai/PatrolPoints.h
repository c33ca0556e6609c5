#pragma once
// Small rules the patrol blocks share: the random waypoint choice and "the agent has arrived".

namespace engine {
class NavMeshAgent;
class Random;
}  // namespace engine

namespace umbravox {

// A waypoint index in [0, count) other than `current`, drawn from `random`. With fewer than two waypoints
// there is nothing else to choose: 0.
[[nodiscard]] int DrawWayPoint(engine::Random& random, int count, int current);

// The agent stands within its stopping distance of the path's end and no path is pending.
[[nodiscard]] bool HasArrived(const engine::NavMeshAgent& agent);

}  // namespace umbravox
