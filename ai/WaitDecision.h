#pragma once
// A timed pause: holds the agent and says yes once the state has lasted the controller's `waitInPose`.
//
// - Advances the controller's shared state timer, so two timed decisions in one state run it twice as fast.
// - A worker leaves its piano when the pause ends.

#include "ai/Decision.h"

namespace umbravox {

class WaitDecision : public Decision {
  public:
    [[nodiscard]] bool Decide(StateController& controller) override;
};

}  // namespace umbravox
