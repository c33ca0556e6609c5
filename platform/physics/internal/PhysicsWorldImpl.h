#pragma once
// Internal to the physics module: the Bullet objects behind PhysicsWorld and what its .cpp files share.
// Game code never includes this (it is the only header of the module that names Bullet types).
//
// How colliders map onto Bullet:
// - A static collider owns a btCollisionObject placed at its pose.
// - A body owns a btRigidBody whose btCompoundShape holds one child per solid, convex collider attached to
//   it (compound child i is `BodyRecord::children[i]`; Bullet reports that index in contact points and hits).
// - Trigger and concave-mesh colliders attached to a body own an object of their own that follows the body
//   ("followers"): a compound cannot mark one child as a trigger, and concave children would hide which
//   child was hit.
// - A controller owns a kinematic btCollisionObject with its capsule.
// - Every btCollisionObject carries its role in its user index and its slot in user index 2. A collider's own
//   object also carries its layer and trigger flag in user index 3 (QueryTag), so that queries can pass over
//   what they do not want without looking anything up.

#include <btBulletDynamicsCommon.h>

#include <array>
#include <cassert>
#include <cstdint>
#include <memory>
#include <vector>

#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/SweptDynamicsWorld.h"

namespace engine::internal {

// [SECTION] Conversions

inline btVector3 ToBt(const Vec3& v) {
    return {v.x, v.y, v.z};
}
inline btQuaternion ToBt(const Quat& q) {
    return {q.x, q.y, q.z, q.w};
}
inline Vec3 ToVec3(const btVector3& v) {
    return {v.x(), v.y(), v.z()};
}
inline Quat ToQuat(const btQuaternion& q) {
    return {q.w(), q.x(), q.y(), q.z()};
}
inline btTransform ToBt(const Vec3& position, const Quat& rotation) {
    return btTransform(ToBt(rotation), ToBt(position));
}

// [SECTION] Slots

// Records addressed by generational handles. Freed slots are reused last-freed first, so the same calls
// always give the same ids.
template <class Record, class Id>
class SlotPool {
  public:
    Id Add(Record record) {
        std::uint32_t index;
        if (!free_.empty()) {
            index = free_.back();
            free_.pop_back();
        } else {
            index = static_cast<std::uint32_t>(slots_.size());
            slots_.emplace_back();
        }
        Slot& slot = slots_[index];
        slot.generation += 1;
        slot.alive = true;
        slot.record = std::move(record);
        return Id{index, slot.generation};
    }
    void Remove(Id id) {
        if (Find(id) == nullptr) return;
        slots_[id.index].alive = false;
        slots_[id.index].record = Record{};
        free_.push_back(id.index);
    }
    [[nodiscard]] Record* Find(Id id) {
        if (!id.IsSet() || id.index >= slots_.size()) return nullptr;
        Slot& slot = slots_[id.index];
        return slot.alive && slot.generation == id.generation ? &slot.record : nullptr;
    }
    [[nodiscard]] const Record* Find(Id id) const { return const_cast<SlotPool*>(this)->Find(id); }
    // The record of an id known to be live (one Add just returned).
    [[nodiscard]] Record& Live(Id id) {
        assert(Find(id) != nullptr && "SlotPool::Live: the id is stale");
        return slots_[id.index].record;
    }
    // The live record in slot `index` and its id, for objects that only know their slot.
    [[nodiscard]] Record* AtSlot(std::uint32_t index) {
        return index < slots_.size() && slots_[index].alive ? &slots_[index].record : nullptr;
    }
    [[nodiscard]] Id IdAtSlot(std::uint32_t index) const {
        return index < slots_.size() && slots_[index].alive ? Id{index, slots_[index].generation} : Id{};
    }
    // Visits live records in slot order. The callback must not add or remove records.
    template <class F>
    void ForEach(F&& visit) {
        for (std::uint32_t i = 0; i < slots_.size(); ++i) {
            if (slots_[i].alive) visit(Id{i, slots_[i].generation}, slots_[i].record);
        }
    }

  private:
    struct Slot {
        std::uint32_t generation = 0;
        bool alive = false;
        Record record{};
    };
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> free_;
};

// [SECTION] Records

enum class ObjectRole : int { None = 0, Collider = 1, Body = 2 };

inline constexpr int kQueryTagTrigger = 1 << 5;  // above the five bits of the layer
[[nodiscard]] constexpr int QueryTag(int layer, bool isTrigger) {
    return (layer & 31) | (isTrigger ? kQueryTagTrigger : 0);
}

// How something takes part in contacts.
enum class Mobility { Static, Kinematic, Dynamic, Controller };

struct ControllerData {
    ControllerCapsule capsule;
    Vec3 position{0.f};
    ControllerState state;
    std::vector<ControllerHit> hits;
};

struct ColliderRecord {
    ColliderShape shape;
    PhysicsPose pose;  // world pose, or relative to the body when attached; controllers use `controller`
    int layer = 0;
    bool isTrigger = false;
    bool enabled = true;
    std::uint64_t userValue = 0;
    BodyId body;

    std::unique_ptr<btTriangleMesh> triangles;             // concave meshes: the triangle data
    std::unique_ptr<btBvhTriangleMeshShape> meshShape;     // concave meshes: unscaled tree over `triangles`
    std::unique_ptr<btCollisionShape> btShape;             // what collides, scaled; null if the data was bad
    btTransform shapeOffset = btTransform::getIdentity();  // the shape's centre in the collider's frame
    std::unique_ptr<btCollisionObject> object;             // static colliders, followers and controllers
    bool inWorld = false;                                  // `object` is in the Bullet world
    int childIndex = -1;                                   // in the body's compound, -1 when not a child
    std::unique_ptr<ControllerData> controller;
};

struct BodyRecord {
    BodyDesc desc;  // properties; pose and velocities live in `rigid`
    std::unique_ptr<btCompoundShape> compound;
    std::unique_ptr<btRigidBody> rigid;
    std::vector<ColliderId> colliders;  // attached, in attach order
    std::vector<ColliderId> children;   // compound child i is children[i]
    bool inWorld = false;
    Vec3 velocityBeforeStep{0.f};
};

// One pair in contact, a < b.
struct PairKey {
    ColliderId a;
    ColliderId b;
    bool trigger = false;
    friend auto operator<=>(const PairKey&, const PairKey&) = default;
    friend bool operator==(const PairKey&, const PairKey&) = default;
};

struct PhysicsWorldImpl;

// Decides which pairs Bullet looks at: layers, triggers and the "needs a body" rules.
struct PairFilter final : btOverlapFilterCallback {
    explicit PairFilter(PhysicsWorldImpl& owner) : impl(owner) {}
    bool needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const override;
    PhysicsWorldImpl& impl;
};

// What a Bullet object (and, for a body, one compound child) stands for.
struct Target {
    ColliderId collider;
    ColliderRecord* record = nullptr;
    BodyId body;
    BodyRecord* bodyRecord = nullptr;
    explicit operator bool() const { return record != nullptr; }
};

// [SECTION] The world

struct PhysicsWorldImpl {
    explicit PhysicsWorldImpl(const PhysicsSettings& settings);
    ~PhysicsWorldImpl();
    PhysicsWorldImpl(const PhysicsWorldImpl&) = delete;
    PhysicsWorldImpl& operator=(const PhysicsWorldImpl&) = delete;

    // Bullet, in construction order.
    btDefaultCollisionConfiguration configuration;
    btCollisionDispatcher dispatcher{&configuration};
    btDbvtBroadphase broadphase;
    btSequentialImpulseConstraintSolver solver;
    SweptDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
    PairFilter pairFilter{*this};

    std::array<LayerMask, kPhysicsLayerCount> layerRows{};
    SlotPool<ColliderRecord, ColliderId> colliders;
    SlotPool<BodyRecord, BodyId> bodies;

    // A pair ended by a disable or a destroy, reported as exits at the next step; what the events need is
    // kept here because the colliders may be gone by then.
    struct EndedPair {
        PairKey key;
        std::uint64_t userA = 0;
        std::uint64_t userB = 0;
        BodyId bodyA;
        BodyId bodyB;
    };
    std::vector<PairKey> livePairs;  // sorted, in contact after the last step
    std::vector<EndedPair> endedPairs;
    std::vector<ContactEvent> events;
    std::vector<ContactSample> eventPoints;

    // Lookups that log a stale or wrong handle under `operation`'s name.
    ColliderRecord* Collider(ColliderId id, const char* operation);
    ColliderRecord* Controller(ColliderId id, const char* operation);
    BodyRecord* Body(BodyId id, const char* operation);

    [[nodiscard]] bool LayersCollide(int a, int b) const {
        return a >= 0 && a < kPhysicsLayerCount && b >= 0 && b < kPhysicsLayerCount &&
               (layerRows[a] & LayerBit(b)) != 0;
    }

    // What `object` stands for; `childIndex` picks the compound child of a body (ignored otherwise).
    Target Resolve(const btCollisionObject* object, int childIndex);
    // The layer and mobility an object uses in contacts.
    int ContactLayer(const btCollisionObject* object);
    Mobility MobilityOf(const btCollisionObject* object);
    bool IsTriggerObject(const btCollisionObject* object);
    Vec3 VelocityOf(const ColliderRecord& collider);

    // Linking records to Bullet.
    void BuildShape(ColliderRecord& collider);
    void Relink(ColliderId id, ColliderRecord& collider);  // re-creates its Bullet presence from its fields
    void RebuildBody(BodyId id, BodyRecord& body);         // compound, followers, mass; re-adds to the world
    void UpdateMassProperties(BodyRecord& body);
    void AddBodyToWorld(BodyRecord& body);
    void RemoveBodyFromWorld(BodyRecord& body);
    void RemoveObjectFromWorld(ColliderRecord& collider);
    void TagForQueries(ColliderRecord& collider);  // its object's QueryTag from its fields
    void PlaceFollowers(BodyRecord& body);         // moves followers to the body's current pose
    void PlaceObject(ColliderRecord& collider);
    [[nodiscard]] btTransform ObjectTransform(const ColliderRecord& collider);
    void ForgetContacts(ColliderId id);                    // ends them; exits follow at the next step
    std::vector<ContactPair> TakeContacts(ColliderId id);  // ends them without exits
    void WakeTouching(ColliderId id);                      // dynamic bodies in contact with it
    void ReadmitAllPairs();                                // after the layer matrix changed

    // Steps.
    void ApplyDrag(float deltaTime);
    void BuildEvents();

    // Character controllers.
    CollisionFlags MoveController(ColliderId id, ColliderRecord& collider, const Vec3& displacement,
                                  float deltaTime);

    // Scratch kept between steps to avoid allocations.
    struct Touch {
        PairKey key;
        ContactSample point;  // normal from b towards a
    };
    std::vector<Touch> touches;
    std::vector<PairKey> nextPairs;
    std::vector<PairKey> seenKeys;

    // The Bullet object that carries `collider` (its own, or its body's for a compound child), if in the
    // world.
    btCollisionObject* BulletObjectOf(const ColliderRecord& collider);
    // Adds the touches Bullet finds between the pair's colliders right now, for a pair without a manifold.
    void AppendDirectTouches(const PairKey& key);
};

// Benchmarks and internal tests reach the Bullet world through this.
struct PhysicsWorldAccess {
    static btDiscreteDynamicsWorld& Native(PhysicsWorld& world) { return world.impl_->world; }
};

}  // namespace engine::internal
