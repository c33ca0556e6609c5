#pragma once
// Internal to the physics module: collider shapes as triangles, placed and scaled the way the simulation
// places and scales them (PhysicsWorld's rules), so navigation walks on what bodies stand on.

#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace engine::internal {

// Appends the surface of `shape` at `pose` in world space. Faces wind counter-clockwise seen from outside
// (the cross product of the first two edges points out). Indices count from the start of `vertices`.
void AppendShapeTriangles(const ColliderShape& shape, const PhysicsPose& pose, std::vector<Vec3>& vertices,
                          std::vector<int>& indices);

// Exact equality of two shapes (kind and every number), for spotting edits.
[[nodiscard]] bool SameShape(const ColliderShape& a, const ColliderShape& b);

}  // namespace engine::internal
