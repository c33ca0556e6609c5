#pragma once
// The relentless chase: always heads for the player object itself and keeps going when the mesh cannot
// reach him (it only notes it), then ends like ChaseAction (capture in range, re-aim).

#include "ai/AiAction.h"

namespace umbravox {

class ChaseLevel3 : public AiAction {
  public:
    void Act(StateController& controller) override;
};

}  // namespace umbravox
