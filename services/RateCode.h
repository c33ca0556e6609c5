#pragma once
// The rating prompt component on the game manager's object.
//
// - Only the entry the session core calls is here; the prompt comes with the rating work. Virtual so tests
//   can stand in for it.

#include "platform/core/Component.h"

namespace umbravox {

class RateCode : public engine::Component {
  public:
    virtual void Rateanos() {}  // the in-app review prompt
};

}  // namespace umbravox
