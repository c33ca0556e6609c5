#pragma once
// Shorthand for the queries of a world's PhysicsSystem, for game code:
//
//     if (auto hit = Physics::Raycast(world(), eyes->Position(), eyes->Forward(), 5.f)) { ... hit->object ...
//     }
//
// - Same rules as the PhysicsSystem methods (see PhysicsSystem.h). Without an installed system every query
//   finds nothing and says so in the log.

#include <optional>
#include <vector>

#include "platform/physics/PhysicsSystem.h"

namespace engine {

class Physics {
  public:
    Physics() = delete;  // on purpose: only static calls

    static constexpr int IgnoreRaycastLayer = kIgnoreRaycastLayer;
    static constexpr LayerMask DefaultRaycastLayers = engine::DefaultRaycastLayers;
    static constexpr LayerMask AllLayers = engine::AllLayers;

    [[nodiscard]] static std::optional<RaycastHit> Raycast(World& world, const Vec3& origin,
                                                           const Vec3& direction,
                                                           float maxDistance = math::kInfinity,
                                                           LayerMask layerMask = DefaultRaycastLayers,
                                                           QueryTriggers triggers = QueryTriggers::Collide);
    [[nodiscard]] static std::optional<RaycastHit> Linecast(World& world, const Vec3& from, const Vec3& to,
                                                            LayerMask layerMask = DefaultRaycastLayers,
                                                            QueryTriggers triggers = QueryTriggers::Collide);
    [[nodiscard]] static std::vector<RaycastHit> RaycastAll(World& world, const Vec3& origin,
                                                            const Vec3& direction,
                                                            float maxDistance = math::kInfinity,
                                                            LayerMask layerMask = DefaultRaycastLayers,
                                                            QueryTriggers triggers = QueryTriggers::Collide);
    [[nodiscard]] static std::optional<RaycastHit> SphereCast(
        World& world, const Vec3& origin, float radius, const Vec3& direction,
        float maxDistance = math::kInfinity, LayerMask layerMask = DefaultRaycastLayers,
        QueryTriggers triggers = QueryTriggers::Collide);
    [[nodiscard]] static std::vector<Collider*> OverlapSphere(
        World& world, const Vec3& centre, float radius, LayerMask layerMask = AllLayers,
        QueryTriggers triggers = QueryTriggers::Collide);

    // Bit mask of the named layers from the project settings; unknown names are skipped with a warning.
    [[nodiscard]] static LayerMask LayerMaskOf(const World& world, const std::vector<std::string>& names);
};

}  // namespace engine
