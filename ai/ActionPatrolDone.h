#pragma once
// Arrival at a patrol waypoint: picks the next waypoint at random and says yes.
//
// - `destPoint` is the asset's memory, shared by every enemy that uses this asset: two enemies on one
//   asset walk one sequence of indices between them.
// - The pause that follows (`waitInPose`) is the wait of the waypoint about to be walked to.

#include "ai/Decision.h"

namespace umbravox {

class ActionPatrolDone : public Decision {
  public:
    int destPoint = 0;  // = 0 // shared: index of the waypoint being walked to

    [[nodiscard]] bool Decide(StateController& controller) override;
};

}  // namespace umbravox
