#pragma once
// The rating prompt on the game manager's object: asks the platform's in-app review service for its prompt.
//
// - Who calls it: GameGestor.Rateanos, which the rate buttons reach through MenuHUD.RateME.
// - Each call runs its own sequence (two calls in a row run two): one frame after the call the review
//   information is requested; when it comes, the prompt is launched with it. A failed step is logged ("error
//   solcitando", "lanzado da error") and ends the sequence; whether the prompt shows is the platform's
//   decision, and the game learns nothing of the rating. Frame waits, so it runs in a paused menu too.
// - Virtual so the session core's tests can stand in for it.

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace umbravox {

class RateCode : public engine::Component {
  public:
    virtual void Rateanos();  // the in-app review prompt

    [[nodiscard]] int requestsMade() const { return requestsMade_; }

  private:
    engine::Sequence RateRun();

    int requestsMade_ = 0;  // = 0 // review managers made (one per call)
};

}  // namespace umbravox
