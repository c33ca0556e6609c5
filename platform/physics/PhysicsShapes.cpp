// PhysicsWorld's shapes: a collider's shape as the Bullet shape that collides, scaled and centred.
//
// [SECTION] Shapes   — boxes, spheres, capsules, convex hulls and triangle meshes
//
// Records, linking and the public calls live in PhysicsWorld.cpp.

#include <BulletCollision/CollisionShapes/btScaledBvhTriangleMeshShape.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "platform/core/Log.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

namespace engine::internal {
namespace {

// Box corners are rounded by Bullet's margin; keep it small against small boxes.
constexpr float kBoxMargin = 0.04f;
// Bullet adds the margin around a hull's points, so this is how much the hull grows on every side.
constexpr float kHullMargin = 0.01f;
// Floor for box half sizes and for radii: a flat or zero-scaled shape keeps a little thickness
// instead of degenerating.
constexpr float kMinDimension = 1e-4f;

// Merges one lambda per shape type into a single visitor; std::visit does not compile if a type in
// the variant has no lambda to take it.
template <class... F>
struct Overloaded : F... {
    using F::operator()...;
};
template <class... F>
Overloaded(F...) -> Overloaded<F...>;

}  // namespace

// [SECTION] Shapes

void PhysicsWorldImpl::BuildShape(ColliderRecord& collider) {
    // Released from user to used: the scaled shape points at meshShape, which points at the
    // triangles. A shape that turns out unusable leaves btShape null.
    collider.btShape.reset();
    collider.meshShape.reset();
    collider.triangles.reset();
    // Mesh shapes keep this identity, as their vertices already carry their position.
    collider.shapeOffset.setIdentity();

    // Sizes ignore mirroring; the centres below use the signed scale, so they change sides with
    // the object.
    const Vec3 scale = glm::abs(collider.pose.scale);
    std::visit(
        Overloaded{
            [&](const BoxShape& box) {
                // A box of size (2, 4, 0) at scale 1 gets half sizes (1, 2, 0.0001).
                const Vec3 half = glm::max(glm::abs(box.size) * scale * 0.5f, Vec3{kMinDimension});
                auto shape = std::make_unique<btBoxShape>(ToBt(half));
                // With a smallest half size of 1 the margin is 0.04; with 0.05 it drops to 0.01.
                // Bullet's box takes the margin out of its inner size, so the outer size stays the
                // same.
                shape->setMargin(std::min(kBoxMargin, 0.2f * std::min({half.x, half.y, half.z})));
                collider.btShape = std::move(shape);
                collider.shapeOffset.setOrigin(ToBt(box.centre * collider.pose.scale));
            },
            [&](const SphereShape& sphere) {
                // A sphere can't be stretched, so the largest axis decides: radius 0.5 at scale
                // (1, 3, 2) becomes 1.5.
                const float radius =
                    std::max(std::abs(sphere.radius) * std::max({scale.x, scale.y, scale.z}), kMinDimension);
                collider.btShape = std::make_unique<btSphereShape>(radius);
                collider.shapeOffset.setOrigin(ToBt(sphere.centre * collider.pose.scale));
            },
            [&](const CapsuleShape& capsule) {
                const int axis = static_cast<int>(capsule.axis);  // X, Y, Z = 0, 1, 2
                const float along = scale[axis];
                // The remainder picks the two axes other than the capsule's own: for Y (1) these
                // are Z (2) and X (0).
                const float across = std::max(scale[(axis + 1) % 3], scale[(axis + 2) % 3]);
                const float radius = std::max(std::abs(capsule.radius) * across, kMinDimension);
                // The height includes both caps, while Bullet wants only the part between them:
                // height 2 with radius 0.5 gives 1. A capsule shorter than its caps is clamped to
                // 0 and becomes a sphere.
                const float cylinder = std::max(std::abs(capsule.height) * along - 2.f * radius, 0.f);
                switch (capsule.axis) {
                    case CapsuleAxis::X:
                        collider.btShape = std::make_unique<btCapsuleShapeX>(radius, cylinder);
                        break;
                    case CapsuleAxis::Y:
                        collider.btShape = std::make_unique<btCapsuleShape>(radius, cylinder);
                        break;
                    case CapsuleAxis::Z:
                        collider.btShape = std::make_unique<btCapsuleShapeZ>(radius, cylinder);
                        break;
                }
                collider.shapeOffset.setOrigin(ToBt(capsule.centre * collider.pose.scale));
            },
            [&](const MeshShape& mesh) {
                if (mesh.convex) {
                    // Fewer than four points cannot enclose a volume.
                    if (mesh.vertices.size() < 4) {
                        Log::Warning(
                            "PhysicsWorld: a convex mesh collider needs at least 4 vertices; it collides "
                            "with nothing");
                        return;
                    }
                    auto hull = std::make_unique<btConvexHullShape>();
                    // Passing false puts off the bounds update, which then runs once after the
                    // loop instead of once per vertex.
                    for (const Vec3& v : mesh.vertices)
                        hull->addPoint(ToBt(v), false);
                    hull->recalcLocalAabb();
                    hull->setLocalScaling(ToBt(scale));
                    hull->setMargin(kHullMargin);
                    collider.btShape = std::move(hull);
                    return;
                }
                // The flags ask for 32-bit indices, so meshes beyond 65535 vertices work, and for
                // three-component vertices.
                auto triangles = std::make_unique<btTriangleMesh>(true, false);
                const std::size_t vertexCount = mesh.vertices.size();
                std::size_t skipped = 0;
                // One or two leftover indices are never read: with 7, the loop takes 0 and 3 and
                // stops at 6. Adding to i, rather than subtracting from the unsigned size, keeps
                // an empty list from wrapping around.
                for (std::size_t i = 0; i + 2 < mesh.indices.size(); i += 3) {
                    const std::uint32_t i0 = mesh.indices[i], i1 = mesh.indices[i + 1],
                                        i2 = mesh.indices[i + 2];
                    // One bad index drops its whole triangle; the others are still used.
                    if (i0 >= vertexCount || i1 >= vertexCount || i2 >= vertexCount) {
                        ++skipped;
                        continue;
                    }
                    triangles->addTriangle(ToBt(mesh.vertices[i0]), ToBt(mesh.vertices[i1]),
                                           ToBt(mesh.vertices[i2]));
                }
                if (skipped > 0 || mesh.indices.size() % 3 != 0) {
                    Log::Warning(
                        "PhysicsWorld: a mesh collider has " + std::to_string(skipped) +
                        " triangles with indices past its " + std::to_string(vertexCount) +
                        " vertices (or an index count that is not a multiple of 3); those are left out");
                }
                // Checked before the tree is built, and also reached when every triangle was
                // skipped above.
                if (triangles->getNumTriangles() == 0) {
                    Log::Warning("PhysicsWorld: a mesh collider has no triangles; it collides with nothing");
                    return;
                }
                // The tree is built over the unscaled mesh, with quantized bounds to save memory;
                // the wrapper below applies the scale.
                collider.meshShape = std::make_unique<btBvhTriangleMeshShape>(triangles.get(), true);
                collider.btShape = std::make_unique<btScaledBvhTriangleMeshShape>(collider.meshShape.get(),
                                                                                  ToBt(collider.pose.scale));
                // Bullet's shape holds only a raw pointer to the triangles, so the collider must
                // own them for as long as the shape. Moving the unique_ptr leaves them at the same
                // address.
                collider.triangles = std::move(triangles);
            },
        },
        collider.shape);
}

}  // namespace engine::internal
