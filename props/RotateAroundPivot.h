#pragma once
// A prop that spins about a point off its centre (a fan blade about its hub, a door about its hinge) at a
// steady rate on the physics clock.
//
// - A scene component on the prop. Every fixed step it moves by +`Pivot` along its own axes, turns by
//   `speedRotador` x step about each enabled own axis (x, then y, then z), and moves back by -`Pivot` along
//   its new axes: the pivot point stays where it is.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace umbravox {

class RotateAroundPivot : public engine::Component {
  public:
    engine::Vec3 Pivot{0.f};    // scene, m // the pivot point in the prop's own axes
    bool DebugInfo = true;      // = true // development rays only; nothing headless
    bool RotateX = false;       // = false
    bool RotateY = true;        // = true
    bool RotateZ = false;       // = false
    float speedRotador = 45.f;  // = 45 degrees a second

    void OnFixedUpdate() override;
};

}  // namespace umbravox
