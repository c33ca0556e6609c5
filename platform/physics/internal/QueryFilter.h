#pragma once
// Internal to the physics module: what queries and controller sweeps may hit, shared by PhysicsQueries.cpp
// and CharacterMotion.cpp.

#include <optional>

#include "platform/physics/internal/PhysicsWorldImpl.h"

namespace engine::internal {

struct QueryFilter {
    enum class Mode {
        Query,       // game queries: the collider's own layer against `mask`, triggers as asked
        Controller,  // controller sweeps: solid colliders whose contact layer collides with `controllerLayer`
    };
    PhysicsWorldImpl& impl;
    Mode mode = Mode::Query;
    LayerMask mask = kAllLayers;
    QueryTriggers triggers = QueryTriggers::Collide;
    int controllerLayer = 0;
    const btCollisionObject* ignore = nullptr;  // the controller's own object

    // Broadphase test; a body's compound children are judged one by one by Admits(Target).
    [[nodiscard]] bool AdmitsObject(const btCollisionObject* object) const;
    [[nodiscard]] bool Admits(const ColliderRecord& record, const BodyRecord* body) const;
    [[nodiscard]] bool Admits(const Target& target) const;
};

struct SweepHit {
    Target target;
    float fraction = 1.f;  // of the swept distance
    Vec3 point{0.f};       // world
    Vec3 normal{0.f};      // world, from the surface towards the swept shape
};

// The first thing `shape` meets moving `distance` along unit `direction` from `from`. With `skipReceding`,
// surfaces it moves away from or along are passed through, so a shape resting on something can leave it.
std::optional<SweepHit> Sweep(PhysicsWorldImpl& impl, const btConvexShape& shape, const btTransform& from,
                              const Vec3& direction, float distance, const QueryFilter& filter,
                              bool skipReceding);

// The nearest hit of a ray along unit `direction`; the normal faces the origin.
std::optional<PhysicsRayHit> CastRay(PhysicsWorldImpl& impl, const Vec3& origin, const Vec3& direction,
                                     float maxDistance, const QueryFilter& filter);

}  // namespace engine::internal
