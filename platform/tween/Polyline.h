#pragma once
// A path of straight legs through points, measured along its length.
//
// - Points are world positions. Repeated points add no length and are skipped when walking.
// - PointAtDistance and DirectionAtDistance clamp the distance to [0, Length()]. A path of one point is
//   that point everywhere with no direction; an empty path is the origin.

#include <span>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Polyline {
  public:
    Polyline() = default;
    explicit Polyline(std::vector<Vec3> points);

    [[nodiscard]] const std::vector<Vec3>& Points() const { return points_; }
    [[nodiscard]] float Length() const { return cumulative_.empty() ? 0.f : cumulative_.back(); }
    [[nodiscard]] Vec3 PointAtDistance(float distance) const;
    // The unit direction of the leg at `distance` (the leg that ends there, at a corner); zero when the
    // path has no length.
    [[nodiscard]] Vec3 DirectionAtDistance(float distance) const;
    // The same by share of the length, 0..1.
    [[nodiscard]] Vec3 PointAt(float fraction) const { return PointAtDistance(fraction * Length()); }

  private:
    // Index of the leg holding `distance`: points_[i] .. points_[i + 1].
    [[nodiscard]] std::size_t LegAt(float distance) const;

    std::vector<Vec3> points_;
    std::vector<float> cumulative_;  // m; length from the first point to each point
};

}  // namespace engine
