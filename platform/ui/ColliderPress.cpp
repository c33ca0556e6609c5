/*
 * Carries a screen press into the 3D world: PickCollider casts a ray through the main camera, and
 * PressColliderAt passes the hit to the handlers on that object. Parents of the hit object are not
 * asked.
 */
#include "platform/ui/ColliderPress.h"

#include <utility>
#include <vector>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/render/Camera.h"

namespace engine {

std::optional<RaycastHit> PickCollider(World& world, const Vec2& screenPoint, LayerMask layerMask) {
    if (world.GetSystem<PhysicsSystem>() == nullptr) return std::nullopt;
    const Camera* camera = Camera::Main(world);
    if (camera == nullptr) return std::nullopt;
    const Ray ray = camera->ScreenPointToRay(Vec3(screenPoint, 0.f));
    // The far clip plane bounds the ray, so colliders beyond what the camera draws are not picked.
    return Physics::Raycast(world, ray.origin, ray.direction, camera->farClipPlane, layerMask);
}

bool PressColliderAt(World& world, int pointerId, const Vec2& screenPoint) {
    const std::optional<RaycastHit> hit = PickCollider(world, screenPoint);
    if (!hit || hit->object == nullptr) return false;
    const ColliderPressData press{pointerId, screenPoint, hit->collider, hit->point};
    // Handlers are collected first: one may add or remove components.
    std::vector<std::pair<Component*, IColliderPressHandler*>> receivers;
    for (const auto& c : hit->object->components())
        if (c->IsActiveAndEnabled())
            if (auto* handler = dynamic_cast<IColliderPressHandler*>(c.get()))
                receivers.emplace_back(c.get(), handler);
    for (const auto& [component, handler] : receivers)
        world.Guard(component, "OnColliderPress", [&, h = handler] { h->OnColliderPress(press); });
    // True means that something was hit, even if no component on it handles presses.
    return true;
}

}  // namespace engine
