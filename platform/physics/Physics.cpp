/*
 * Forwards each query to the world's PhysicsSystem and gives an empty result when there is none.
 * The queries look the system up afresh through SystemOf, so no pointer is kept between calls.
 * LayerMaskOf takes another path: it reads the project settings in the world's data and needs no
 * system.
 */
#include "platform/physics/Physics.h"

#include "platform/core/DataStore.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

// May return null after the warning, so each caller tests the pointer before using it.
PhysicsSystem* SystemOf(const World& world) {
    auto* system = world.GetSystem<PhysicsSystem>();
    if (system == nullptr) Log::Warning("Physics: no physics system is installed; queries find nothing");
    return system;
}

}  // namespace

std::optional<RaycastHit> Physics::Raycast(World& world, const Vec3& origin, const Vec3& direction,
                                           float maxDistance, LayerMask layerMask, QueryTriggers triggers) {
    PhysicsSystem* system = SystemOf(world);
    // With no system the caller gets the same empty optional as for a ray that hit nothing; only
    // the log tells the two apart.
    return system != nullptr ? system->Raycast(origin, direction, maxDistance, layerMask, triggers)
                             : std::nullopt;
}

std::optional<RaycastHit> Physics::Linecast(World& world, const Vec3& from, const Vec3& to,
                                            LayerMask layerMask, QueryTriggers triggers) {
    PhysicsSystem* system = SystemOf(world);
    return system != nullptr ? system->Linecast(from, to, layerMask, triggers) : std::nullopt;
}

std::vector<RaycastHit> Physics::RaycastAll(World& world, const Vec3& origin, const Vec3& direction,
                                            float maxDistance, LayerMask layerMask, QueryTriggers triggers) {
    PhysicsSystem* system = SystemOf(world);
    // The vector type is spelled out because a bare {} cannot be an operand of ?:.
    return system != nullptr ? system->RaycastAll(origin, direction, maxDistance, layerMask, triggers)
                             : std::vector<RaycastHit>{};
}

std::optional<RaycastHit> Physics::SphereCast(World& world, const Vec3& origin, float radius,
                                              const Vec3& direction, float maxDistance, LayerMask layerMask,
                                              QueryTriggers triggers) {
    PhysicsSystem* system = SystemOf(world);
    return system != nullptr ? system->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers)
                             : std::nullopt;
}

std::vector<Collider*> Physics::OverlapSphere(World& world, const Vec3& centre, float radius,
                                              LayerMask layerMask, QueryTriggers triggers) {
    PhysicsSystem* system = SystemOf(world);
    return system != nullptr ? system->OverlapSphere(centre, radius, layerMask, triggers)
                             : std::vector<Collider*>{};
}

LayerMask Physics::LayerMaskOf(const World& world, const std::vector<std::string>& names) {
    // Must come before data(), which the names are looked up through. The 0 returned has no layer
    // bit set: it stands for no layer, not for the default ones.
    if (!world.HasData()) {
        Log::Warning("Physics: no project settings to name layers with");
        return 0;
    }
    return world.data().Project().Mask(names);
}

}  // namespace engine
