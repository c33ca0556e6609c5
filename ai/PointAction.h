#pragma once
// The guard points at the player: it stops dead and plays the pointing reaction (which calls both guards
// back to their pianos a little later).

#include "ai/AiAction.h"

namespace umbravox {

class PointAction : public AiAction {
  public:
    void Act(StateController& controller) override;
};

}  // namespace umbravox
