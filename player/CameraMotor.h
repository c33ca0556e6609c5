#pragma once
// An animated prop that tells its animator whether any camera sees it: trigger "NoVisible" when it leaves
// every camera's view, "Visible" when it comes back.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Animator;
}

namespace umbravox {

class CameraMotor : public engine::Component {
  public:
    engine::Ref<engine::Animator> anim;  // its animator, found at creation

    void OnCreate() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;
};

}  // namespace umbravox
