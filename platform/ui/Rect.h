#pragma once
// A 2D axis-aligned rectangle: a widget's extent in its own units, or an area of the screen in pixels.

#include "platform/core/Math.h"

namespace engine {

struct Rect {
    Vec2 min{0.f};
    Vec2 size{0.f};  // >= 0 on each axis for a proper rectangle

    [[nodiscard]] Vec2 Max() const { return min + size; }
    [[nodiscard]] Vec2 Center() const { return min + size * 0.5f; }
    [[nodiscard]] bool Contains(const Vec2& p) const {
        return p.x >= min.x && p.y >= min.y && p.x <= min.x + size.x && p.y <= min.y + size.y;
    }
};

}  // namespace engine
