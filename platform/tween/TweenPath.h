#pragma once
// A named path in a scene: the waypoints that tweens follow (TweenSystem::MovePath) and that game code
// samples (a camera carriage reads the point at a share of the path).
//
// - Set in scene data: {"type": "TweenPath", "fields": {"pathName": "Parte1", "nodes": [[0,0,0], ...]}}.
// - Nodes are world positions, joined by straight legs. Found by name through TweenSystem::FindPath,
//   whether or not its object is active.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Math.h"
#include "platform/tween/Polyline.h"

namespace engine {

class TweenPath : public Component {
  public:
    std::string pathName;     // = "": what tweens and game code look it up by
    std::vector<Vec3> nodes;  // world positions, in order

    [[nodiscard]] Polyline Line() const { return Polyline(nodes); }
    [[nodiscard]] float Length() const { return Line().Length(); }
    // The point at `fraction` (clamped to [0, 1]) of the path's length; the origin without nodes.
    [[nodiscard]] Vec3 PointAt(float fraction) const { return Line().PointAt(fraction); }
};

}  // namespace engine
