#pragma once
// A decision that always says yes: a transition that fires every tick.

#include "ai/Decision.h"

namespace umbravox {

class ActiveStateDecision : public Decision {
  public:
    [[nodiscard]] bool Decide(StateController& controller) override;
};

}  // namespace umbravox
