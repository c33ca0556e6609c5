#pragma once
// A patrol that keeps returning to the first waypoint: the enemy walks to its home point and stays there.
//
// - `destPoint` is the asset's memory; it still advances on every arrival, but the index walked to is
//   always 0.

#include "ai/AiAction.h"

namespace umbravox {

class PatrolWriter : public AiAction {
  public:
    int destPoint = 0;  // = 0 // shared: drawn on arrival

    void Act(StateController& controller) override;
};

}  // namespace umbravox
