#pragma once
// An axis-aligned box in world space: renderer bounds for visibility tests.

#include <glm/mat4x4.hpp>

#include "platform/core/Math.h"

namespace engine {

struct Bounds {
    Vec3 center{0.f};
    Vec3 extents{0.f};  // half the size on each axis, >= 0

    [[nodiscard]] static Bounds FromMinMax(const Vec3& min, const Vec3& max);
    [[nodiscard]] Vec3 Min() const { return center - extents; }
    [[nodiscard]] Vec3 Max() const { return center + extents; }
    [[nodiscard]] Vec3 Size() const { return extents * 2.f; }
    [[nodiscard]] bool Contains(const Vec3& point) const;
    [[nodiscard]] bool Intersects(const Bounds& other) const;
    void Encapsulate(const Vec3& point);
    // The box around this box carried by `transform` (all eight corners).
    [[nodiscard]] Bounds Transformed(const glm::mat4& transform) const;
};

}  // namespace engine
