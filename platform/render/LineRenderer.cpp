/*
 * Keeps the points of a line and turns them into a world-space box for visibility. The setters
 * change only the stored list, and WorldBounds works the box out afresh from it on each call, so
 * there is no cached box to keep in step.
 */
#include "platform/render/LineRenderer.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Reflect.h"

namespace engine {

void LineRenderer::SetPositionCount(int count) {
    // Shrinking drops points from the end and growing keeps those already there: going from 3 to 5
    // leaves points 0 to 2 untouched.
    positions_.resize(static_cast<std::size_t>(std::max(0, count)), Vec3(0.f));
}

void LineRenderer::SetPosition(int index, const Vec3& position) {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer: SetPosition(" + std::to_string(index) + ") on '" + object().name() +
                     "' with " + std::to_string(positionCount()) + " points; ignored");
        return;
    }
    positions_[static_cast<std::size_t>(index)] = position;
}

Vec3 LineRenderer::GetPosition(int index) const {
    if (index < 0 || index >= positionCount()) {
        Log::Warning("LineRenderer: GetPosition(" + std::to_string(index) + ") on '" + object().name() +
                     "' with " + std::to_string(positionCount()) + " points");
        return Vec3(0.f);
    }
    return positions_[static_cast<std::size_t>(index)];
}

void LineRenderer::SetPositions(std::vector<Vec3> positions) {
    positions_ = std::move(positions);
}

std::optional<Bounds> LineRenderer::WorldBounds() const {
    if (positions_.empty()) return std::nullopt;
    auto place = [&](const Vec3& p) { return useWorldSpace ? p : object().TransformPoint(p); };
    // Starting from the first point with no size keeps the world origin out of the box unless the
    // line passes there.
    Bounds b{place(positions_.front()), Vec3(0.f)};
    for (const Vec3& p : positions_)
        b.Encapsulate(place(p));
    // Widths 0.1 and 0.3 add 0.15 on every axis; fabs keeps a negative width from shrinking the
    // box. The width is added after the points are placed, so the object's scale does not affect
    // it.
    b.extents += Vec3(std::max(std::fabs(startWidth), std::fabs(endWidth)) * 0.5f);
    return b;
}

void LineRenderer::DeclareType() {
    DeclareComponent<LineRenderer>("LineRenderer")
        .Base<Renderer>()
        .Field("positions", &LineRenderer::positions_)
        .Field("useWorldSpace", &LineRenderer::useWorldSpace)
        .Field("loop", &LineRenderer::loop)
        .Field("startWidth", &LineRenderer::startWidth)
        .Field("endWidth", &LineRenderer::endWidth)
        .Field("startColor", &LineRenderer::startColor)
        .Field("endColor", &LineRenderer::endColor);
}

}  // namespace engine
