#pragma once
// A box collider: an axis-aligned box in its object's frame, turned and scaled with the object.

#include "platform/physics/Collider.h"

namespace engine {

class BoxCollider : public Collider {
  public:
    Vec3 center{0.f};  // = (0, 0, 0) // m, in the object's frame
    Vec3 size{1.f};    // = (1, 1, 1) // m, full edge lengths before scaling

    [[nodiscard]] ColliderShape Shape() const override { return BoxShape{center, size}; }

  protected:
    [[nodiscard]] bool ShapeDiffers(const ColliderShape& last) const override {
        const auto* b = std::get_if<BoxShape>(&last);
        return b == nullptr || b->centre != center || b->size != size;
    }
};

}  // namespace engine
