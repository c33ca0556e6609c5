#pragma once
// The physics of a World: keeps the simulation (PhysicsWorld) in step with the collider, rigid body and
// character controller components, steps it in the fixed phase, raises trigger and collision callbacks, and
// answers the queries game code asks (directly or through Physics.h).
//
// - Installed by InstallPhysics (PhysicsModule.h); reach it with world.GetSystem<PhysicsSystem>().
// - Each fixed step (Phase::Physics): component fields and transforms are brought into the simulation
//   (static colliders and kinematic bodies follow their objects; a moved dynamic body is teleported), the
//   simulation advances, and dynamic bodies write their pose and velocity back.
// - Phase::PhysicsEvents: OnTrigger* and OnCollision* on every enabled component of both objects (the
//   collider's object, and its rigid body's object when that is another one), each inside World::Guard;
//   the physics components themselves are not called. A body resting on something raises a stay each step.
//   A trigger event needs a rigid body or a character controller on one side, a collision event a
//   non-kinematic rigid body on one side; layers that do not collide raise neither.
// - A collider that is disabled or deactivated ends its contacts: both sides get the exits in the next
//   physics-events phase (only components still enabled hear them). A destroyed collider's contacts end at
//   once: the other side gets its exits while the dying collider can still be looked at.
// - Queries first bring moved objects into the simulation, so they see this frame's transforms and layers
//   (Collider::SetTrigger and SetEnabled take effect at once too). Plain field edits (isTrigger assigned
//   directly, shapes, body settings) are seen from the next fixed step.
// - The layer collision matrix comes from the project settings at install; SetLayersCollide changes it.
// - Limits: a compound body meets others with its Rigidbody object's layer (ray casts use each collider's
//   own layer); a controller never belongs to a body; fast small bodies are not swept (no continuous
//   collision), so one moving farther than its own size in a 0.02 s step can pass through a thin wall.
// - Cost: each query first checks every collider's object for a move (about 1 ns a collider). A fixed step
//   checks a static collider's object only when some object moved or changed layer since the last step
//   (the world's transform stamp); its own fields (isTrigger, shape) are compared every step.

#include <memory>
#include <optional>
#include <span>
#include <vector>

#include "platform/core/World.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class CharacterController;
class Collider;
class PhysicsWorld;
class Rigidbody;
struct ProjectSettings;
struct TypeInfo;

inline constexpr LayerMask DefaultRaycastLayers = kDefaultRaycastLayers;  // every layer but 2
inline constexpr LayerMask AllLayers = kAllLayers;

struct RaycastHit {
    Collider* collider = nullptr;
    Object* object = nullptr;           // the collider's object
    Object* rigidbodyObject = nullptr;  // the object of the collider's rigid body, nullptr when static
    Vec3 point{0.f};                    // world
    Vec3 normal{0.f};                   // of the surface hit, facing the query's origin
    float distance = 0.f;               // m from the origin (sphere casts: how far the sphere travelled)
};

class PhysicsSystem final : public System {
  public:
    explicit PhysicsSystem(World& world);
    ~PhysicsSystem() override;
    PhysicsSystem(const PhysicsSystem&) = delete;  // on purpose: owns the simulation
    PhysicsSystem& operator=(const PhysicsSystem&) = delete;

    // --- Queries ---
    // `direction` need not be unit length; a zero one finds nothing. `maxDistance` may be math::kInfinity
    // (cut to kMaxQueryDistance). A ray starting inside a collider does not hit that collider. Trigger
    // colliders are hit unless `triggers` is Ignore. Each collider is tested with its own object's layer.
    [[nodiscard]] std::optional<RaycastHit> Raycast(const Vec3& origin, const Vec3& direction,
                                                    float maxDistance = math::kInfinity,
                                                    LayerMask layerMask = DefaultRaycastLayers,
                                                    QueryTriggers triggers = QueryTriggers::Collide);
    [[nodiscard]] std::optional<RaycastHit> Linecast(const Vec3& from, const Vec3& to,
                                                     LayerMask layerMask = DefaultRaycastLayers,
                                                     QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider along the ray, nearest first, each once.
    [[nodiscard]] std::vector<RaycastHit> RaycastAll(const Vec3& origin, const Vec3& direction,
                                                     float maxDistance = math::kInfinity,
                                                     LayerMask layerMask = DefaultRaycastLayers,
                                                     QueryTriggers triggers = QueryTriggers::Collide);
    // A sphere swept along the ray; what it overlaps at the start is not reported.
    [[nodiscard]] std::optional<RaycastHit> SphereCast(const Vec3& origin, float radius,
                                                       const Vec3& direction,
                                                       float maxDistance = math::kInfinity,
                                                       LayerMask layerMask = DefaultRaycastLayers,
                                                       QueryTriggers triggers = QueryTriggers::Collide);
    // Every collider overlapping the sphere, in the order they were first enabled.
    [[nodiscard]] std::vector<Collider*> OverlapSphere(const Vec3& centre, float radius,
                                                       LayerMask layerMask = AllLayers,
                                                       QueryTriggers triggers = QueryTriggers::Collide);

    // --- Settings ---
    void SetGravity(const Vec3& gravity);  // m/s², = (0, -9.81, 0)
    [[nodiscard]] Vec3 Gravity() const;
    // Symmetric. Pairs already touching end (with exits) at the next step when they no longer collide.
    void SetLayersCollide(int layerA, int layerB, bool collide);
    [[nodiscard]] bool LayersCollide(int layerA, int layerB) const;
    void ApplyLayerMatrix(const ProjectSettings& project);

    // --- The frame (the installed hooks call these; tests and tools may too) ---
    void Simulate(float deltaTime);  // brings components in, steps, writes dynamic bodies back
    void DispatchEvents();           // the callbacks of the last Simulate
    // Brings moved objects (transforms, layers) into the simulation.
    void SyncTransforms();

    // The simulation itself, for benchmarks and tools. Game code uses the components and the queries.
    [[nodiscard]] PhysicsWorld& Simulation() { return *simulation_; }

  private:
    friend class Collider;
    friend class Rigidbody;
    friend class CharacterController;
    struct ColliderSlot;
    struct BodySlot;

    // Components tell the system about themselves.
    void ColliderEnabled(Collider& collider);
    void ColliderTriggerChanged(Collider& collider);
    void ColliderDisabled(Collider& collider);
    void ColliderDestroyed(Collider& collider);
    void BodyEnabled(Rigidbody& body);
    void BodyDisabled(Rigidbody& body);
    void BodyDestroyed(Rigidbody& body);

    // Rigidbody and CharacterController calls.
    [[nodiscard]] BodySlot* SimulatedBody(const Rigidbody& body, const char* operation);
    void AddForce(Rigidbody& body, const Vec3& force, ForceMode mode);
    void AddTorque(Rigidbody& body, const Vec3& torque, ForceMode mode);
    void AddExplosionForce(Rigidbody& body, float force, const Vec3& position, float radius, float upwards,
                           ForceMode mode);
    void MovePosition(Rigidbody& body, const Vec3& position);
    void MoveRotation(Rigidbody& body, const Quat& rotation);
    void SetSleeping(Rigidbody& body, bool sleeping);
    [[nodiscard]] bool IsSleeping(const Rigidbody& body) const;
    CollisionFlags MoveController(CharacterController& controller, const Vec3& motion);

    // Keeping the simulation in step.
    void SyncBody(BodySlot& slot, bool fields);
    void SyncCollider(ColliderSlot& slot, bool fields);
    void SyncColliderFields(ColliderSlot& slot);  // isTrigger and the shape
    void SyncController(ColliderSlot& slot, bool fields);
    void RebuildWatch();
    void PushVelocities(BodySlot& slot);  // field writes since the last read, into the simulation
    void PullVelocities(BodySlot& slot);  // the simulation's, into the fields
    void WriteBack(BodySlot& slot);       // dynamic pose into the object
    void CreateInSimulation(ColliderSlot& slot);
    void Attach(ColliderSlot& slot, BodySlot* body);
    [[nodiscard]] BodySlot* BodyFor(const Collider& collider);
    [[nodiscard]] PhysicsPose LocalPose(const ColliderSlot& slot, const BodySlot* body) const;

    // Events.
    void Deliver(ContactKind kind, Collider& self, Collider& other, const Vec3& relativeVelocity,
                 std::span<const ContactSample> points);
    void EndContactsNow(ColliderSlot& dying);
    [[nodiscard]] bool Hears(const Component& c) const;  // enabled, and not one of the physics components
    [[nodiscard]] Collider* ColliderByKey(std::uint64_t key) const;
    [[nodiscard]] RaycastHit ToHit(const PhysicsRayHit& hit) const;

    World& world_;
    std::unique_ptr<PhysicsWorld> simulation_;
    const TypeInfo* colliderType_ = nullptr;  // declared by RegisterPhysicsTypes
    const TypeInfo* bodyType_ = nullptr;
    std::vector<std::unique_ptr<ColliderSlot>> colliders_;  // by key - 1; never reused
    std::vector<std::unique_ptr<BodySlot>> bodies_;         // by key - 1; never reused
    std::vector<std::uint32_t> liveColliders_;              // keys in the simulation, in key order
    std::vector<std::uint32_t> liveBodies_;                 // keys in the simulation, in key order
    // What queries compare objects against, packed so that checking every collider stays cheap. A copy of
    // the slots' state, rebuilt from them after anything else changed the slots: it may only lag behind.
    struct ColliderWatch {
        const Object* object;
        std::uint32_t key;
        unsigned version;
        int layer;
    };
    std::vector<ColliderWatch> colliderWatch_;
    bool watchStale_ = true;
    std::uint64_t watchStamp_ = 0;       // World::TransformStamp at the last pass over the watch
    std::uint64_t staticStamp_ = ~0ull;  // World::TransformStamp when every static collider last caught up
    std::vector<ContactEvent> events_;   // of the last Simulate, points copied below
    std::vector<ContactSample> eventPoints_;
    int physicsHook_ = 0;
    int eventsHook_ = 0;
};

}  // namespace engine
