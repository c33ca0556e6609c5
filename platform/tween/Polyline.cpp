#include "platform/tween/Polyline.h"

#include <algorithm>

namespace engine {

Polyline::Polyline(std::vector<Vec3> points) : points_(std::move(points)) {
    cumulative_.reserve(points_.size());
    float total = 0.f;
    for (std::size_t i = 0; i < points_.size(); ++i) {
        if (i > 0) total += glm::length(points_[i] - points_[i - 1]);
        cumulative_.push_back(total);
    }
}

std::size_t Polyline::LegAt(float distance) const {
    // The first leg with length whose end is at or beyond `distance`.
    for (std::size_t i = 0; i + 1 < points_.size(); ++i)
        if (cumulative_[i + 1] > cumulative_[i] && cumulative_[i + 1] >= distance) return i;
    // Past the end (or no leg has length): the last leg with length.
    for (std::size_t i = points_.size() - 1; i-- > 0;)
        if (cumulative_[i + 1] > cumulative_[i]) return i;
    return 0;
}

Vec3 Polyline::PointAtDistance(float distance) const {
    if (points_.empty()) return Vec3(0.f);
    if (points_.size() == 1 || Length() <= 0.f) return points_.front();
    distance = std::clamp(distance, 0.f, Length());
    if (distance >= Length()) return points_.back();  // exact end, not a sum of rounded legs
    std::size_t i = LegAt(distance);
    float legLength = cumulative_[i + 1] - cumulative_[i];
    float t = (distance - cumulative_[i]) / legLength;
    return points_[i] + (points_[i + 1] - points_[i]) * t;
}

Vec3 Polyline::DirectionAtDistance(float distance) const {
    if (points_.size() < 2 || Length() <= 0.f) return Vec3(0.f);
    std::size_t i = LegAt(std::clamp(distance, 0.f, Length()));
    return math::SafeNormalize(points_[i + 1] - points_[i]);
}

}  // namespace engine
