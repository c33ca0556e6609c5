#pragma once
// Recovery of an enemy that stopped moving: after 4 s standing with no path pending it is sent to its pose
// state and given the next waypoint in list order.
//
// - The timer is the controller's state timer and only runs while the agent stands still.
// - Never fires while a door opens, while stunned or knocked out, or for a worker at its piano.

#include "ai/Decision.h"

namespace umbravox {

class StuckDecision : public Decision {
  public:
    static constexpr float kStuckTime = 4.f;     // s standing before the recovery
    static constexpr float kStillSpeed = 1e-3f;  // m/s: slower than this is standing

    [[nodiscard]] bool Decide(StateController& controller) override;
};

}  // namespace umbravox
