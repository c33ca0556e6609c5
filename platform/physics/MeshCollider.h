#pragma once
// A mesh collider from a triangle list in data.
//
// - A concave mesh (convex = false) collides only while static or kinematic; on a dynamic body it follows
//   the body without pushing anything (with a warning). `convex` uses the hull of the vertices instead and
//   works everywhere.
// - Edits to `vertices` or `triangles` are picked up at the next fixed step (the tree is rebuilt then).

#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

class MeshCollider : public Collider {
  public:
    std::vector<Vec3> vertices;  // m, in the object's frame
    std::vector<int> triangles;  // three vertex indices per triangle, counter-clockwise seen from outside
    bool convex = false;         // = false // use the convex hull of the vertices

    [[nodiscard]] ColliderShape Shape() const override;
    [[nodiscard]] std::string Problem() const override;

  protected:
    [[nodiscard]] bool ShapeDiffers(const ColliderShape& last) const override;
};

}  // namespace engine
