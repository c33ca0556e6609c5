#pragma once
// Keeps an object at a fixed world rotation of (-90, 0, 0) degrees: CheckMe starts setting it every second
// from 1 s after the call, CancelMe stops it. Called by scene events.

#include "platform/core/Component.h"

namespace umbravox {

class FixRotation : public engine::Component {
  public:
    static constexpr float kPeriod = 1.f;  // s, also the delay of the first fix

    void CheckMe();
    void CancelMe();
    void Fija();
};

}  // namespace umbravox
