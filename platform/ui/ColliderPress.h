#pragma once
// Presses on things in the world: a pointer press that no widget takes goes through the main camera to the
// first collider under it, and that collider's object hears of it.
//
// - Who calls it: the EventSystem, for every press (touch or mouse) it routes, when no widget under the
//   pointer takes a press or a click. A look zone that only takes drags does not shield the world.
// - The pick follows the main camera (Camera::Main) through the screen point, with the default ray mask
//   (layer 2 left out) and trigger colliders included; disabled colliders are never hit. No main camera or
//   no physics: nothing is picked.
// - Delivery: every enabled component on the hit collider's object that implements IColliderPressHandler,
//   each as its own dispatch boundary.

#include <optional>

#include "platform/core/Math.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {

class World;

struct ColliderPressData {
    int pointerId = 0;
    Vec2 position{0.f};            // px, screen
    Collider* collider = nullptr;  // the collider that was hit
    Vec3 point{0.f};               // world, where the ray met it
};

class IColliderPressHandler {
  public:
    virtual ~IColliderPressHandler() = default;
    virtual void OnColliderPress(const ColliderPressData& press) = 0;
};

// The first collider under a screen point seen through the main camera; nullopt when there is none.
[[nodiscard]] std::optional<RaycastHit> PickCollider(World& world, const Vec2& screenPoint,
                                                     LayerMask layerMask = DefaultRaycastLayers);

// Picks at the point and tells the hit object's press handlers; false when nothing was hit.
bool PressColliderAt(World& world, int pointerId, const Vec2& screenPoint);

}  // namespace engine
