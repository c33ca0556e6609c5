#pragma once
// A capsule collider along one of its object's axes. Shorter than its diameter, it is a sphere.

#include "platform/physics/Collider.h"

namespace engine {

class CapsuleCollider : public Collider {
  public:
    Vec3 center{0.f};     // = (0, 0, 0) // m, in the object's frame
    float radius = 0.5f;  // = 0.5 // m before scaling
    float height = 2.f;   // = 2 // m end to end, caps included
    int direction = 1;    // = 1 // axis: 0 = X, 1 = Y, 2 = Z; anything else is taken as Y (warned)

    [[nodiscard]] ColliderShape Shape() const override;
    [[nodiscard]] std::string Problem() const override;

  protected:
    [[nodiscard]] bool ShapeDiffers(const ColliderShape& last) const override;
};

}  // namespace engine
