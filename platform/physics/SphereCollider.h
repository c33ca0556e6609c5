#pragma once
// A sphere collider. A non-uniform scale takes its largest component for the radius.

#include "platform/physics/Collider.h"

namespace engine {

class SphereCollider : public Collider {
  public:
    Vec3 center{0.f};     // = (0, 0, 0) // m, in the object's frame
    float radius = 0.5f;  // = 0.5 // m before scaling

    [[nodiscard]] ColliderShape Shape() const override { return SphereShape{center, radius}; }

  protected:
    [[nodiscard]] bool ShapeDiffers(const ColliderShape& last) const override {
        const auto* b = std::get_if<SphereShape>(&last);
        return b == nullptr || b->centre != center || b->radius != radius;
    }
};

}  // namespace engine
