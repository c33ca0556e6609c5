#pragma once
// A prop that keeps turning by a fixed number of degrees every frame (so its spin follows the frame rate),
// about its own axes or the world's.
//
// - A scene component on the prop; it runs on its own from the first frame.

#include "platform/core/Component.h"

namespace umbravox {

class Rotation : public engine::Component {
  public:
    float xForceDirection = 0.f;  // = 0 degrees a frame about x
    float yForceDirection = 0.f;  // = 0 degrees a frame about y
    float zForceDirection = 0.f;  // = 0 degrees a frame about z
    float speedMultiplier = 1.f;  // = 1 // scale of all three
    bool worldPivote = false;     // = false // turn about the world's axes instead of its own

    void OnUpdate() override;
};

}  // namespace umbravox
