#pragma once
// Walking the patrol: keeps the agent going with the walk animation; a waypoint the mesh cannot reach is
// replaced by another drawn at random (the next arrival check sends the enemy there).
//
// - `destPoint` is the asset's memory, shared by every enemy that uses this asset.
// - Destinations come from ActionPatrolDone on arrival and from the controller's set-up.

#include "ai/AiAction.h"

namespace umbravox {

class PatrolAction : public AiAction {
  public:
    int destPoint = 0;  // = 0 // shared: index of the waypoint being walked to

    void Act(StateController& controller) override;
};

}  // namespace umbravox
