#include "platform/physics/MeshCollider.h"

#include <algorithm>

namespace engine {

ColliderShape MeshCollider::Shape() const {
    MeshShape mesh;
    mesh.vertices = vertices;
    mesh.indices.reserve(triangles.size());
    // A negative index cannot name a vertex; past-the-end makes the simulation leave the triangle out.
    for (int i : triangles)
        mesh.indices.push_back(i >= 0 ? static_cast<std::uint32_t>(i) : ~std::uint32_t{0});
    mesh.convex = convex;
    return mesh;
}

bool MeshCollider::ShapeDiffers(const ColliderShape& last) const {
    const auto* mesh = std::get_if<MeshShape>(&last);
    if (mesh == nullptr || mesh->convex != convex || mesh->vertices != vertices) return true;
    return !std::equal(
        triangles.begin(), triangles.end(), mesh->indices.begin(), mesh->indices.end(),
        [](int i, std::uint32_t j) { return i >= 0 ? static_cast<std::uint32_t>(i) == j : j == ~0u; });
}

}  // namespace engine
