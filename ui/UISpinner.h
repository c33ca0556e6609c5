#pragma once
// A busy indicator: turns its own widget about Z at `_rotateSpeed` on scaled time, so it stands still
// while the game is paused.

#include "platform/core/Component.h"

namespace umbravox {

class UISpinner : public engine::Component {
  public:
    float _rotateSpeed = -150.f;  // = -150 degrees per second

  protected:
    void OnUpdate() override;
};

}  // namespace umbravox
