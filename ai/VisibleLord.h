#pragma once
// The out-of-sight pull of the girl on the lowest difficulty, where she cannot see: once her body has been
// out of every camera's view for 20 s while she patrols, she walks to where the player is then.
//
// - A scene component on the girl's rendered body (beside its Renderer, whose visibility events drive it).
// - Becoming visible again cancels a pending pull.

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace umbravox {

class VisibleLord : public engine::Component {
  public:
    static constexpr float kPullDelay = 20.f;  // s out of view before the pull

    bool buscoPlayer = false;  // = false // a pull is pending

    void OnBecameInvisible() override;
    void OnBecameVisible() override;

  private:
    engine::Sequence Pull();
};

}  // namespace umbravox
