#pragma once
// A spot in the world the player taps (a part on the robot line): a pointer or touch press on its object's
// collider raises `onPress`, the level's calls for that spot.
//
// - Only while it is enabled and its collider is enabled (a disabled collider is never picked), so a
//   puzzle switches its spots by their colliders.

#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/ui/ColliderPress.h"

namespace umbravox {

class TapEvent : public engine::Component, public engine::IColliderPressHandler {
  public:
    engine::EventList onPress;  // scene: raised on every press

    void OnColliderPress(const engine::ColliderPressData&) override { onPress.Invoke(); }
};

}  // namespace umbravox
