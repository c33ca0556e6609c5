/*
 * Turns the signed triangle list of the data into the unsigned shape the simulation takes,
 * describes faults in it and detects edits. Shape() and ShapeDiffers() must map indices alike, or
 * an unchanged mesh could look edited.
 */
#include "platform/physics/MeshCollider.h"

#include <algorithm>
#include <string>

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

std::string MeshCollider::Problem() const {
    // The hull needs vertices only, so the triangle list is not checked here.
    if (convex) {
        return vertices.size() < 4 ? "a convex mesh needs at least 4 vertices, it has " +
                                         std::to_string(vertices.size()) + "; it collides with nothing"
                                   : std::string();
    }
    if (triangles.size() % 3 != 0)
        return std::to_string(triangles.size()) +
               " triangle indices is not a multiple of 3; the rest is left out";
    const auto bad = std::find_if(triangles.begin(), triangles.end(), [&](int i) {
        return i < 0 || static_cast<std::size_t>(i) >= vertices.size();
    });
    // The position counts indices, not triangles: position 7 lies in triangle 7 / 3 = 2, counted
    // from 0.
    if (bad != triangles.end()) {
        return "triangle index " + std::to_string(*bad) + " at " + std::to_string(bad - triangles.begin()) +
               " names no vertex (there are " + std::to_string(vertices.size()) +
               "); its triangle is left out";
    }
    if (triangles.empty()) return "no triangles; it collides with nothing";
    return {};
}

bool MeshCollider::ShapeDiffers(const ColliderShape& last) const {
    const auto* mesh = std::get_if<MeshShape>(&last);
    if (mesh == nullptr || mesh->convex != convex || mesh->vertices != vertices) return true;
    // Passing both ends compares lengths too, so an added or removed index counts as a difference.
    // A negative index matches the all-ones value that Shape() stored for it.
    return !std::equal(
        triangles.begin(), triangles.end(), mesh->indices.begin(), mesh->indices.end(),
        [](int i, std::uint32_t j) { return i >= 0 ? static_cast<std::uint32_t>(i) == j : j == ~0u; });
}

}  // namespace engine
