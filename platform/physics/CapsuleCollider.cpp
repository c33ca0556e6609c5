/*
 * Turns the capsule's fields into a shape value, compares them with an earlier shape, and words
 * the message for a bad direction.
 */
#include "platform/physics/CapsuleCollider.h"

#include <string>

namespace engine {

ColliderShape CapsuleCollider::Shape() const {
    const CapsuleAxis axis = direction == 0   ? CapsuleAxis::X
                             : direction == 2 ? CapsuleAxis::Z
                                              : CapsuleAxis::Y;
    return CapsuleShape{center, radius, height, axis};
}

bool CapsuleCollider::ShapeDiffers(const ColliderShape& last) const {
    const auto* c = std::get_if<CapsuleShape>(&last);
    // Compares the resolved axis, not `direction`: going from 1 to 7 gives Y both times, so that
    // change alone makes no difference.
    return c == nullptr || c->centre != center || c->radius != radius || c->height != height ||
           c->axis != std::get<CapsuleShape>(Shape()).axis;
}

std::string CapsuleCollider::Problem() const {
    if (direction >= 0 && direction <= 2) return {};
    return "direction " + std::to_string(direction) + " is not 0, 1 or 2; using 1 (Y)";
}

}  // namespace engine
