#pragma once
// The physics simulation of one scene: colliders, rigid bodies, character controllers, a layer collision
// matrix, a fixed step with contact events, and ray and shape queries. A thin layer over Bullet.
//
// - Who calls it: the scene's physics system (creates and moves things from components, steps it in the
//   fixed phase, dispatches its events) and the Physics queries game code uses. Nothing here knows objects;
//   each collider and body carries a `userValue` the scene layer maps back to its own.
// - Static colliders (no body) and kinematic bodies are placed by the caller (SetColliderPose,
//   SetBodyPose); dynamic bodies are moved by Step and read back with BodyPose.
// - Events: Step(dt) replaces the list Events() returns. A trigger event needs a body (kinematic or not) or a
//   controller on one side; a collision event needs a dynamic body on one side; pairs whose layers do not
//   collide produce neither. Disabling or destroying a collider (or disabling its body) ends its contacts:
//   their exits come first in the next step's events, with the user values the colliders had. TakeContacts
//   ends them at once and silently, for callers that report the exits themselves.
// - Misuse (stale handle, bad value) is logged and ignored; queries then answer "nothing".
// - Deterministic: the same calls in the same order give the same results. Not thread-safe.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/physics/PhysicsTypes.h"

namespace engine {

namespace internal {
struct PhysicsWorldImpl;
struct PhysicsWorldAccess;
}  // namespace internal

struct PhysicsSettings {
    Vec3 gravity{0.f, -9.81f, 0.f};  // m/s²
};

// What a controller's last Move did.
struct ControllerState {
    CollisionFlags flags = CollisionFlags::None;
    bool isGrounded = false;  // the last Move touched something below
    Vec3 velocity{0.f};       // achieved displacement / deltaTime of the last Move, m/s
};

class PhysicsWorld {
  public:
    explicit PhysicsWorld(const PhysicsSettings& settings = {});
    ~PhysicsWorld();
    PhysicsWorld(const PhysicsWorld&) = delete;  // on purpose: owns the simulation
    PhysicsWorld& operator=(const PhysicsWorld&) = delete;

    // [SECTION] World

    void SetGravity(const Vec3& gravity);
    [[nodiscard]] Vec3 Gravity() const;

    // Symmetric: setting (a, b) sets (b, a). Everything collides by default. Takes effect for existing
    // contacts at the next step.
    void SetLayersCollide(int layerA, int layerB, bool collide);
    [[nodiscard]] bool LayersCollide(int layerA, int layerB) const;
    // rows[a] bit b = layers a and b collide. Made symmetric: a pair collides only if both rows say so.
    void SetLayerMatrix(std::span<const LayerMask, kPhysicsLayerCount> rows);

    // Advances dynamic bodies by `deltaTime` seconds (> 0) and rebuilds the event list.
    void Step(float deltaTime);
    // Contact events of the last step, exits after enters and stays, each pair in a stable order.
    [[nodiscard]] std::span<const ContactEvent> Events() const;

    // [SECTION] Colliders (controllers included where it makes sense)

    [[nodiscard]] ColliderId CreateCollider(const ColliderDesc& desc);
    void DestroyCollider(ColliderId collider);  // controllers too
    [[nodiscard]] bool IsAlive(ColliderId collider) const;
    // Ends every contact of `collider` now, those already ended and not yet reported included, without exit
    // events, and says what they were (the other side of each).
    [[nodiscard]] std::vector<ContactPair> TakeContacts(ColliderId collider);

    void SetColliderEnabled(ColliderId collider, bool enabled);
    void SetColliderTrigger(ColliderId collider, bool isTrigger);
    void SetColliderLayer(ColliderId collider, int layer);
    void SetColliderShape(ColliderId collider, const ColliderShape& shape);
    // World pose of a static collider (a teleport), or the pose relative to its body when attached.
    void SetColliderPose(ColliderId collider, const PhysicsPose& pose);
    // Moves with `body` from now on, `localPose` relative to it. A none body makes it static where it is.
    void AttachCollider(ColliderId collider, BodyId body, const PhysicsPose& localPose);

    [[nodiscard]] bool ColliderEnabled(ColliderId collider) const;
    [[nodiscard]] bool ColliderIsTrigger(ColliderId collider) const;
    [[nodiscard]] int ColliderLayer(ColliderId collider) const;
    [[nodiscard]] PhysicsPose ColliderWorldPose(ColliderId collider) const;
    [[nodiscard]] BodyId ColliderBody(ColliderId collider) const;
    [[nodiscard]] std::uint64_t ColliderUser(ColliderId collider) const;
    [[nodiscard]] bool IsController(ColliderId collider) const;

    // [SECTION] Rigid bodies

    [[nodiscard]] BodyId CreateBody(const BodyDesc& desc);
    // Its colliders stay, as static colliders where they are.
    void DestroyBody(BodyId body);
    [[nodiscard]] bool IsAlive(BodyId body) const;

    // Kinematic bodies move there over the next step (they get the velocity that takes them there);
    // dynamic bodies are teleported and keep their velocity.
    void SetBodyPose(BodyId body, const Vec3& position, const Quat& rotation);
    [[nodiscard]] Vec3 BodyPosition(BodyId body) const;
    [[nodiscard]] Quat BodyRotation(BodyId body) const;

    void SetBodyEnabled(BodyId body, bool enabled);
    void SetKinematic(BodyId body, bool isKinematic);
    void SetUseGravity(BodyId body, bool useGravity);
    void SetMass(BodyId body, float mass);
    void SetDrag(BodyId body, float drag);
    void SetAngularDrag(BodyId body, float angularDrag);
    void SetBodyLayer(BodyId body, int layer);
    void SetVelocity(BodyId body, const Vec3& velocity);
    void SetAngularVelocity(BodyId body, const Vec3& angularVelocity);
    void SetFreeze(BodyId body, const Vec3& linearFactor, const Vec3& angularFactor);  // see BodyDesc
    void AddForce(BodyId body, const Vec3& force, ForceMode mode = ForceMode::Force);
    // Force: N·m over the next step; Acceleration: rad/s² whatever the inertia; Impulse: N·m·s at once;
    // VelocityChange: rad/s at once.
    void AddTorque(BodyId body, const Vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `position` that fades linearly to nothing at `radius` (0 = no fading), applied at the
    // point of the body's bounds nearest to `position`. `upwardsModifier` lowers the centre for the direction
    // only, which lifts bodies. Bodies farther than `radius` are untouched.
    void AddExplosionForce(BodyId body, float force, const Vec3& position, float radius,
                           float upwardsModifier = 0.f, ForceMode mode = ForceMode::Force);
    void WakeUp(BodyId body);
    void Sleep(BodyId body);

    [[nodiscard]] bool BodyEnabled(BodyId body) const;
    [[nodiscard]] bool IsKinematic(BodyId body) const;
    [[nodiscard]] bool UsesGravity(BodyId body) const;
    [[nodiscard]] float Mass(BodyId body) const;
    [[nodiscard]] float Drag(BodyId body) const;
    [[nodiscard]] float AngularDrag(BodyId body) const;
    [[nodiscard]] Vec3 Velocity(BodyId body) const;
    [[nodiscard]] Vec3 AngularVelocity(BodyId body) const;
    [[nodiscard]] bool IsSleeping(BodyId body) const;
    [[nodiscard]] std::uint64_t BodyUser(BodyId body) const;
    [[nodiscard]] std::vector<ColliderId> BodyColliders(BodyId body) const;

    // [SECTION] Character controllers
    //
    // - A controller is a collider (its id works with the collider calls above): triggers see it, ray casts
    //   hit it on its layer, dynamic bodies bounce off it. It never pushes bodies; Move reports what it
    //   touched and the game applies forces itself.
    // - Move slides along walls, climbs ledges up to the step offset while grounded, does not walk up ground
    //   steeper than the slope limit and keeps `skinWidth` away from what it touches.

    [[nodiscard]] ColliderId CreateController(const ControllerDesc& desc);
    // `deltaTime` (s) only turns the achieved displacement into ControllerState::velocity.
    CollisionFlags Move(ColliderId controller, const Vec3& displacement, float deltaTime);
    void SetControllerPosition(ColliderId controller, const Vec3& position);  // a teleport
    void SetControllerCapsule(ColliderId controller, const ControllerCapsule& capsule);
    [[nodiscard]] Vec3 ControllerPosition(ColliderId controller) const;
    [[nodiscard]] ControllerCapsule ControllerCapsuleOf(ColliderId controller) const;
    [[nodiscard]] ControllerState ControllerStateOf(ColliderId controller) const;
    // Contacts of the last Move, in the order they happened; valid until the next Move of this controller.
    [[nodiscard]] std::span<const ControllerHit> ControllerHits(ColliderId controller) const;

    // [SECTION] Queries
    //
    // - `direction` need not be unit length; a zero direction finds nothing. `maxDistance` may be
    //   math::kInfinity. A ray that starts inside a collider does not hit that collider.
    // - An origin, centre or radius that is not finite finds nothing, with a warning.
    // - Colliders attached to bodies are tested against `layerMask` with their own layer.

    [[nodiscard]] std::optional<PhysicsRayHit> Raycast(const Vec3& origin, const Vec3& direction,
                                                       float maxDistance = math::kInfinity,
                                                       LayerMask layerMask = kDefaultRaycastLayers,
                                                       QueryTriggers triggers = QueryTriggers::Collide) const;
    [[nodiscard]] std::optional<PhysicsRayHit> Linecast(
        const Vec3& from, const Vec3& to, LayerMask layerMask = kDefaultRaycastLayers,
        QueryTriggers triggers = QueryTriggers::Collide) const;
    // Every hit along the ray, nearest first, at most one per collider.
    [[nodiscard]] std::vector<PhysicsRayHit> RaycastAll(
        const Vec3& origin, const Vec3& direction, float maxDistance = math::kInfinity,
        LayerMask layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide) const;
    // A sphere swept from `origin`; the first collider it touches. Colliders it already overlaps at the
    // start are not reported.
    [[nodiscard]] std::optional<PhysicsRayHit> SphereCast(
        const Vec3& origin, float radius, const Vec3& direction, float maxDistance = math::kInfinity,
        LayerMask layerMask = kDefaultRaycastLayers, QueryTriggers triggers = QueryTriggers::Collide) const;
    // Every collider overlapping the sphere, in id order.
    [[nodiscard]] std::vector<ColliderId> OverlapSphere(
        const Vec3& centre, float radius, LayerMask layerMask = kAllLayers,
        QueryTriggers triggers = QueryTriggers::Collide) const;

  private:
    friend struct internal::PhysicsWorldAccess;  // benchmarks reach the Bullet world through it

    std::unique_ptr<internal::PhysicsWorldImpl> impl_;
};

}  // namespace engine
