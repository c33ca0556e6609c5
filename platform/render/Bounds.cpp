/*
 * Keeps a box as a centre and half sizes, and goes through its min and max corners where growing
 * it or testing a point is easier.
 */
#include "platform/render/Bounds.h"

#include <glm/common.hpp>

namespace engine {

Bounds Bounds::FromMinMax(const Vec3& min, const Vec3& max) {
    // The abs keeps the extents non-negative even when the corners arrive swapped on some axis.
    return {(min + max) * 0.5f, glm::abs(max - min) * 0.5f};
}

bool Bounds::Contains(const Vec3& point) const {
    const Vec3 lo = Min();
    const Vec3 hi = Max();
    return point.x >= lo.x && point.x <= hi.x && point.y >= lo.y && point.y <= hi.y && point.z >= lo.z &&
           point.z <= hi.z;
}

bool Bounds::Intersects(const Bounds& other) const {
    const Vec3 d = glm::abs(center - other.center);
    const Vec3 e = extents + other.extents;
    // Boxes that only touch count as intersecting: centres 2 apart with extents 1 and 1 give 2 <=
    // 2.
    return d.x <= e.x && d.y <= e.y && d.z <= e.z;
}

void Bounds::Encapsulate(const Vec3& point) {
    *this = FromMinMax(glm::min(Min(), point), glm::max(Max(), point));
}

Bounds Bounds::Transformed(const glm::mat4& transform) const {
    // Starts inverted, so the first corner replaces both limits.
    Vec3 lo(math::kInfinity);
    Vec3 hi(-math::kInfinity);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner = center + Vec3((i & 1) ? extents.x : -extents.x, (i & 2) ? extents.y : -extents.y,
                                          (i & 4) ? extents.z : -extents.z);
        const Vec3 p = Vec3(transform * Vec4(corner, 1.f));
        lo = glm::min(lo, p);
        hi = glm::max(hi, p);
    }
    return FromMinMax(lo, hi);
}

}  // namespace engine
