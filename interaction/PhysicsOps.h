#pragma once
// The physics the interaction layer needs, in its own words: the view rays and the hand, throw and storage
// states of a carried object (its rigid body and every collider in its tree).
//
// - Every call does nothing (or answers "nothing hit") when the object has no rigid body or the physics
//   system is not installed; a pickup without a body is reported where it is created.
// - Ray hits name the collider's object and the object of its rigid body, nearest first.

#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace engine {
class Object;
class Rigidbody;
class World;
}  // namespace engine

namespace umbravox {

struct ViewRayHit {
    engine::Object* object = nullptr;      // the collider's object
    engine::Object* bodyObject = nullptr;  // its rigid body's object, nullptr for static colliders
    engine::Vec3 point{0.f};
    float distance = 0.f;  // m from the origin
};

[[nodiscard]] std::optional<ViewRayHit> CastViewRay(engine::World& world, const engine::Vec3& origin,
                                                    const engine::Vec3& direction, float length,
                                                    int layerMask);

// The point on the way from `origin` to `target` that stays `clearance` short of the first solid surface a
// body on `layer` would collide with (triggers let it pass); `target` itself when the way is clear.
[[nodiscard]] engine::Vec3 ClearOfSurfaces(engine::World& world, const engine::Vec3& origin,
                                           const engine::Vec3& target, float clearance, int layer);

[[nodiscard]] engine::Rigidbody* BodyOf(const engine::Object& object);
[[nodiscard]] bool IsKinematic(const engine::Object& object);
void SetKinematic(engine::Object& object, bool kinematic);
void SetUseGravity(engine::Object& object, bool useGravity);
void StopBody(engine::Object& object);  // zero velocity and angular velocity
void AddImpulse(engine::Object& object, const engine::Vec3& impulse);
// Every collider of the object and its children except character controllers.
void SetCollidersTrigger(engine::Object& object, bool isTrigger);
// Gives `to` a trigger copy of the first of `from`'s colliders that is a mesh, sphere, capsule or box, in
// that order of preference. False, with the kind it could not copy in `unhandled`, when there is none.
bool CopyColliderAsTrigger(const engine::Object& from, engine::Object& to, std::string& unhandled);

}  // namespace umbravox
