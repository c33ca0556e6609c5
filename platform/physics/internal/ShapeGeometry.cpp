#include "platform/physics/internal/ShapeGeometry.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace engine::internal {
namespace {

// Coarse on purpose: navigation needs the outline, not a smooth surface.
constexpr int kSegments = 12;  // around the axis
constexpr int kRings = 4;      // per hemisphere, pole to equator

int Base(const std::vector<Vec3>& vertices) {
    return static_cast<int>(vertices.size());
}

void AppendBox(const BoxShape& box, const PhysicsPose& pose, std::vector<Vec3>& vertices,
               std::vector<int>& indices) {
    const Vec3 half = glm::abs(box.size) * glm::abs(pose.scale) * 0.5f;
    const Vec3 centre = box.centre * pose.scale;
    const int base = Base(vertices);
    for (int i = 0; i < 8; ++i) {
        const Vec3 corner((i & 1) ? half.x : -half.x, (i & 2) ? half.y : -half.y, (i & 4) ? half.z : -half.z);
        vertices.push_back(pose.position + pose.rotation * (centre + corner));
    }
    // Corner index bits: 1 = +x, 2 = +y, 4 = +z. Two triangles per face, outward.
    static constexpr int kFaces[6][4] = {
        {1, 3, 7, 5},  // +x
        {0, 4, 6, 2},  // -x
        {2, 6, 7, 3},  // +y
        {0, 1, 5, 4},  // -y
        {4, 5, 7, 6},  // +z
        {0, 2, 3, 1},  // -z
    };
    for (const auto& f : kFaces) {
        indices.insert(indices.end(), {base + f[0], base + f[1], base + f[2]});
        indices.insert(indices.end(), {base + f[0], base + f[2], base + f[3]});
    }
}

// A capsule along local `axis` (0, 1, 2) with a straight part of `cylinder` length; a sphere when it is 0.
void AppendRoundShape(const Vec3& centre, float radius, float cylinder, int axis, const PhysicsPose& pose,
                      std::vector<Vec3>& vertices, std::vector<int>& indices) {
    // Build along +Y, then swap Y onto the requested axis keeping the frame right-handed.
    auto place = [&](Vec3 p) {
        Vec3 local = p;
        if (axis == 0) local = Vec3(p.y, -p.x, p.z);
        if (axis == 2) local = Vec3(p.x, -p.z, p.y);
        return pose.position + pose.rotation * (centre + local);
    };
    const int base = Base(vertices);
    const float halfCylinder = cylinder * 0.5f;
    const float pi = std::numbers::pi_v<float>;
    // Rings from the top pole to the bottom pole; each hemisphere keeps its own equator ring.
    std::vector<std::pair<float, float>> rings;  // (height, ring radius)
    for (int r = 0; r <= kRings; ++r) {
        const float a = 0.5f * pi * static_cast<float>(r) / kRings;
        rings.emplace_back(halfCylinder + radius * std::cos(a), radius * std::sin(a));
    }
    for (int r = kRings; r >= 0; --r) {
        const float a = 0.5f * pi * static_cast<float>(r) / kRings;
        rings.emplace_back(-halfCylinder - radius * std::cos(a), radius * std::sin(a));
    }
    for (const auto& [height, ringRadius] : rings) {
        for (int s = 0; s < kSegments; ++s) {
            const float t = 2.f * pi * static_cast<float>(s) / kSegments;
            vertices.push_back(place(Vec3(ringRadius * std::cos(t), height, ringRadius * std::sin(t))));
        }
    }
    const int ringCount = static_cast<int>(rings.size());
    for (int r = 0; r + 1 < ringCount; ++r) {
        for (int s = 0; s < kSegments; ++s) {
            const int a = base + r * kSegments + s;
            const int b = base + r * kSegments + (s + 1) % kSegments;
            const int c = a + kSegments;
            const int d = b + kSegments;
            // Rings run downwards, segments turn from +x to +z: this order faces out.
            indices.insert(indices.end(), {a, b, d});
            indices.insert(indices.end(), {a, d, c});
        }
    }
}

void AppendMesh(const MeshShape& mesh, const PhysicsPose& pose, std::vector<Vec3>& vertices,
                std::vector<int>& indices) {
    const int base = Base(vertices);
    const Vec3 scale = mesh.convex ? glm::abs(pose.scale) : pose.scale;
    for (const Vec3& v : mesh.vertices)
        vertices.push_back(pose.position + pose.rotation * (v * scale));
    // A mirroring scale turns every face inside out; swap two corners to keep them facing out.
    const bool mirrored = scale.x * scale.y * scale.z < 0.f;
    const std::size_t count = mesh.vertices.size();
    for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
        const std::uint32_t a = mesh.indices[i], b = mesh.indices[i + 1], c = mesh.indices[i + 2];
        if (a >= count || b >= count || c >= count) continue;  // the simulation leaves these out too
        const int ia = base + static_cast<int>(a), ib = base + static_cast<int>(b),
                  ic = base + static_cast<int>(c);
        if (mirrored)
            indices.insert(indices.end(), {ia, ic, ib});
        else
            indices.insert(indices.end(), {ia, ib, ic});
    }
}

}  // namespace

bool SameShape(const ColliderShape& a, const ColliderShape& b) {
    if (a.index() != b.index()) return false;
    if (const auto* x = std::get_if<BoxShape>(&a)) {
        const auto& y = std::get<BoxShape>(b);
        return x->centre == y.centre && x->size == y.size;
    }
    if (const auto* x = std::get_if<SphereShape>(&a)) {
        const auto& y = std::get<SphereShape>(b);
        return x->centre == y.centre && x->radius == y.radius;
    }
    if (const auto* x = std::get_if<CapsuleShape>(&a)) {
        const auto& y = std::get<CapsuleShape>(b);
        return x->centre == y.centre && x->radius == y.radius && x->height == y.height && x->axis == y.axis;
    }
    const auto& x = std::get<MeshShape>(a);
    const auto& y = std::get<MeshShape>(b);
    return x.convex == y.convex && x.vertices == y.vertices && x.indices == y.indices;
}

void AppendShapeTriangles(const ColliderShape& shape, const PhysicsPose& pose, std::vector<Vec3>& vertices,
                          std::vector<int>& indices) {
    const Vec3 scale = glm::abs(pose.scale);
    if (const auto* box = std::get_if<BoxShape>(&shape)) {
        AppendBox(*box, pose, vertices, indices);
    } else if (const auto* sphere = std::get_if<SphereShape>(&shape)) {
        const float radius = std::abs(sphere->radius) * std::max({scale.x, scale.y, scale.z});
        AppendRoundShape(sphere->centre * pose.scale, radius, 0.f, 1, pose, vertices, indices);
    } else if (const auto* capsule = std::get_if<CapsuleShape>(&shape)) {
        const int axis = static_cast<int>(capsule->axis);
        const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
        const float radius = std::abs(capsule->radius) * across;
        const float cylinder = std::max(std::abs(capsule->height) * scale[axis] - 2.f * radius, 0.f);
        AppendRoundShape(capsule->centre * pose.scale, radius, cylinder, axis, pose, vertices, indices);
    } else if (const auto* mesh = std::get_if<MeshShape>(&shape)) {
        AppendMesh(*mesh, pose, vertices, indices);
    }
}

}  // namespace engine::internal
