// PhysicsWorld: records and their Bullet objects, the world's settings, colliders and bodies.
//
// [SECTION] Records and linking   — lookups, what a Bullet object stands for, compounds and followers
// [SECTION] World                 — gravity, layers, step, events
// [SECTION] Colliders
// [SECTION] Bodies
//
// Shapes live in PhysicsShapes.cpp, pairs and contact events in PhysicsContacts.cpp, queries in
// PhysicsQueries.cpp, the character controller in CharacterMotion.cpp.

#include "platform/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <type_traits>

#include "platform/core/Log.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"

namespace engine {
namespace internal {
namespace {

// The answer picks the path in RebuildBody: a concave mesh on a body becomes a follower with its
// own collision object instead of a compound child. A MeshShape with `convex` set, and the other
// shape kinds, give false.
bool IsConcaveMesh(const ColliderShape& shape) {
    const auto* mesh = std::get_if<MeshShape>(&shape);
    return mesh != nullptr && !mesh->convex;
}

// Guards the shifts and the `layerRows` index below, so a layer such as -1 or 32 has to be turned
// away before it is stored.
bool ValidLayer(int layer) {
    return layer >= 0 && layer < kPhysicsLayerCount;
}

void Warn(const char* operation, const std::string& what) {
    Log::Warning(std::string("PhysicsWorld::") + operation + ": " + what);
}

}  // namespace

// [SECTION] Records and linking

PhysicsWorldImpl::PhysicsWorldImpl(const PhysicsSettings& settings) {
    // Every layer pair collides until SetLayersCollide or SetLayerMatrix clears bits.
    layerRows.fill(kAllLayers);
    world.setGravity(ToBt(settings.gravity));
    // Bullet asks this callback in place of its own group and mask test, so the groups that
    // addRigidBody and addCollisionObject assign by default do not decide which pairs exist. The
    // world keeps a raw pointer to the filter, which therefore has to outlive it.
    world.getPairCache()->setOverlapFilterCallback(&pairFilter);
    // Only moving objects refresh their bounds each step; teleports refresh theirs at once.
    world.setForceUpdateAllAabbs(false);
    // Same pair order whatever the history of insertions and removals.
    world.getDispatchInfo().m_deterministicOverlappingPairs = true;
}

// Counts down because each removal shrinks Bullet's array: entry i is the last one every time, so
// none is skipped. The world holds plain pointers only; the objects themselves belong to the
// collider and body records.
PhysicsWorldImpl::~PhysicsWorldImpl() {
    // Bullet's world destructor touches its objects, so take them all out first.
    for (int i = world.getNumCollisionObjects() - 1; i >= 0; --i) {
        world.removeCollisionObject(world.getCollisionObjectArray()[i]);
    }
}

// Lookup for calls that change something or act on a collider: a stale or unset handle logs a
// warning naming the caller's operation and gives null, and the caller then returns without
// effect. The plain getters use `colliders.Find` instead and stay silent.
ColliderRecord* PhysicsWorldImpl::Collider(ColliderId id, const char* operation) {
    ColliderRecord* record = colliders.Find(id);
    if (record == nullptr) Warn(operation, "the collider does not exist (destroyed or never created)");
    return record;
}

// Adds to Collider the demand that the record has controller state. Null therefore means either a
// dead handle or a collider of another kind, and one of two warnings has already said which.
ColliderRecord* PhysicsWorldImpl::Controller(ColliderId id, const char* operation) {
    ColliderRecord* record = Collider(id, operation);
    if (record != nullptr && !record->controller) {
        Warn(operation, "the collider is not a character controller");
        return nullptr;
    }
    return record;
}

// The counterpart of Collider for bodies; callers rely on the warning having been logged and
// simply return on null.
BodyRecord* PhysicsWorldImpl::Body(BodyId id, const char* operation) {
    BodyRecord* record = bodies.Find(id);
    if (record == nullptr) Warn(operation, "the body does not exist (destroyed or never created)");
    return record;
}

// Maps a Bullet object back to the records. User index 1 holds the role and user index 2 the slot,
// as Relink and RebuildBody set them. A collider's own object leads straight to its record, while
// a body's compound needs `childIndex` to tell which collider was touched. An object with no role,
// or a child index outside the list, gives a target without a record.
Target PhysicsWorldImpl::Resolve(const btCollisionObject* object, int childIndex) {
    Target target;
    const auto slot = static_cast<std::uint32_t>(object->getUserIndex2());
    switch (static_cast<ObjectRole>(object->getUserIndex())) {
        case ObjectRole::Collider:
            target.collider = colliders.IdAtSlot(slot);
            target.record = colliders.AtSlot(slot);
            break;
        case ObjectRole::Body: {
            BodyRecord* body = bodies.AtSlot(slot);
            if (body == nullptr || childIndex < 0 || childIndex >= static_cast<int>(body->children.size())) {
                // Covers callers that have no child to name, such as an index of -1, and a body
                // whose compound is empty.
                return target;
            }
            // Valid because RebuildBody appends to `children` and to the compound in the same
            // step, so both lists share their indices.
            target.collider = body->children[childIndex];
            target.record = colliders.Find(target.collider);
            break;
        }
        case ObjectRole::None:
            return target;
    }
    // A follower is reported with its body as well, although it is a separate Bullet object.
    if (target.record != nullptr && target.record->body.IsSet()) {
        target.body = target.record->body;
        target.bodyRecord = bodies.Find(target.body);
    }
    return target;
}

// The body's layer wins over the collider's own: a collider on layer 5 attached to a body on layer
// 3 meets others as layer 3. This holds for compound children and followers alike, so the parts of
// one body obey the same row of the matrix. An empty slot counts as layer 0.
int PhysicsWorldImpl::ContactLayer(const btCollisionObject* object) {
    const auto slot = static_cast<std::uint32_t>(object->getUserIndex2());
    if (static_cast<ObjectRole>(object->getUserIndex()) == ObjectRole::Body) {
        const BodyRecord* body = bodies.AtSlot(slot);
        return body != nullptr ? body->desc.layer : 0;
    }
    const ColliderRecord* collider = colliders.AtSlot(slot);
    if (collider == nullptr) return 0;
    if (const BodyRecord* body = bodies.Find(collider->body)) return body->desc.layer;
    return collider->layer;
}

// Classifies by the records and not by Bullet's flags, which differ for followers: a trigger on a
// dynamic body is a kinematic object to Bullet but counts as Dynamic here. A collider without a
// body, or a slot that is empty, counts as Static.
Mobility PhysicsWorldImpl::MobilityOf(const btCollisionObject* object) {
    const auto slot = static_cast<std::uint32_t>(object->getUserIndex2());
    const BodyRecord* body = nullptr;
    if (static_cast<ObjectRole>(object->getUserIndex()) == ObjectRole::Body) {
        body = bodies.AtSlot(slot);
    } else if (const ColliderRecord* collider = colliders.AtSlot(slot)) {
        if (collider->controller) return Mobility::Controller;
        body = bodies.Find(collider->body);
    }
    if (body == nullptr) return Mobility::Static;
    return body->desc.isKinematic ? Mobility::Kinematic : Mobility::Dynamic;
}

// An object with the Body role can be answered at once, because RebuildBody keeps triggers out of
// the compound.
bool PhysicsWorldImpl::IsTriggerObject(const btCollisionObject* object) {
    if (static_cast<ObjectRole>(object->getUserIndex()) != ObjectRole::Collider) return false;
    const ColliderRecord* collider = colliders.AtSlot(static_cast<std::uint32_t>(object->getUserIndex2()));
    return collider != nullptr && collider->isTrigger;
}

// A controller moves by its own state and not through the solver, so its speed is read from there.
// A static collider has zero velocity.
Vec3 PhysicsWorldImpl::VelocityOf(const ColliderRecord& collider) {
    if (collider.controller) return collider.controller->state.velocity;
    const BodyRecord* body = bodies.Find(collider.body);
    if (body == nullptr) return Vec3{0.f};
    // Kinematic bodies got their velocity from this step's motion; dynamic ones are taken before the solver
    // changed it, so an enter event carries the impact speed.
    if (body->desc.isKinematic) return ToVec3(body->rigid->getLinearVelocity());
    return body->velocityBeforeStep;
}

// World transform for a collider's own object. The factors apply right to left: the shape's offset
// in the collider's frame, then the collider's pose, then the body. Without rotations, an offset
// of (0, 0.5, 0), a pose at (0, 1, 0) and a body at (10, 0, 0) give (10, 1.5, 0). The scale is not
// part of it; a change of scale goes through BuildShape.
btTransform PhysicsWorldImpl::ObjectTransform(const ColliderRecord& collider) {
    if (collider.controller) {
        // The capsule stays upright, so the rotation is the identity and the centre can simply be
        // added.
        return btTransform(btQuaternion::getIdentity(),
                           ToBt(collider.controller->position + collider.controller->capsule.centre));
    }
    const btTransform frame = ToBt(collider.pose.position, collider.pose.rotation);
    if (const BodyRecord* body = bodies.Find(collider.body)) {
        return body->rigid->getWorldTransform() * frame * collider.shapeOffset;
    }
    return frame * collider.shapeOffset;
}

// A compound child has no object of its own and is left alone. The interpolation transform is set
// to the same value so that Bullet sees a jump and not a motion between two poses.
void PhysicsWorldImpl::PlaceObject(ColliderRecord& collider) {
    if (!collider.object) return;
    collider.object->setWorldTransform(ObjectTransform(collider));
    collider.object->setInterpolationWorldTransform(collider.object->getWorldTransform());
    // Static objects are kept asleep and the world does not refresh the bounds of inactive
    // objects, so without this call the broadphase would go on finding the collider at its old
    // place. An object outside the world has no broadphase entry to refresh.
    if (collider.inWorld) world.updateSingleAabb(collider.object.get());
}

// Moves the trigger and concave mesh colliders, which Bullet does not know to belong to the body.
// It has to run after each change of the body's transform: Step calls it for dynamic bodies and
// SetBodyPose for both sorts.
void PhysicsWorldImpl::PlaceFollowers(BodyRecord& body) {
    for (ColliderId id : body.colliders) {
        if (ColliderRecord* collider = colliders.Find(id); collider != nullptr && collider->object) {
            PlaceObject(*collider);
        }
    }
}

// Packs layer and trigger state into user index 3 of the collider's own object. It must be
// repeated when either value changes; compound children have no object to carry the tag.
void PhysicsWorldImpl::TagForQueries(ColliderRecord& collider) {
    if (collider.object) collider.object->setUserIndex3(QueryTag(collider.layer, collider.isTrigger));
}

// Can be called in any state: `inWorld` makes a second call do nothing. The object itself is kept,
// so it can be added again later.
void PhysicsWorldImpl::RemoveObjectFromWorld(ColliderRecord& collider) {
    if (collider.inWorld) world.removeCollisionObject(collider.object.get());
    collider.inWorld = false;
}

// Brings Bullet in line with a record after its shape, trigger state, layer, body or enabled state
// has changed. The object leaves the world and is added again, which drops its old pairs and makes
// the filter judge new ones. The id is passed along because the slot number goes into the object's
// user index.
void PhysicsWorldImpl::Relink(ColliderId id, ColliderRecord& collider) {
    // Its manifolds go with it, and bodies asleep against it would not look again.
    WakeTouching(id);
    RemoveObjectFromWorld(collider);
    if (BodyRecord* body = bodies.Find(collider.body)) {
        RebuildBody(collider.body, *body);  // the body decides between compound child and follower
        return;
    }
    // Static collider or controller: always its own object.
    collider.childIndex = -1;
    if (!collider.object) collider.object = std::make_unique<btCollisionObject>();
    btCollisionObject& object = *collider.object;
    object.setUserIndex(static_cast<int>(ObjectRole::Collider));
    object.setUserIndex2(static_cast<int>(id.index));
    TagForQueries(collider);
    object.setCollisionShape(collider.btShape.get());
    int flags = collider.controller
                    ? btCollisionObject::CF_KINEMATIC_OBJECT | btCollisionObject::CF_CHARACTER_OBJECT
                    : btCollisionObject::CF_STATIC_OBJECT;
    // A trigger still produces overlaps, but the solver does not push anything apart because of
    // it.
    if (collider.isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
    object.setCollisionFlags(flags);
    if (collider.controller) {
        object.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        // Static objects never wake; pairs with sleeping bodies then cost nothing.
        object.forceActivationState(ISLAND_SLEEPING);
    }
    PlaceObject(collider);
    // A disabled collider, or one for which no Bullet shape exists, keeps its prepared object but
    // stays out of the world until a later Relink.
    if (collider.enabled && collider.btShape) {
        world.addCollisionObject(&object);
        collider.inWorld = true;
    }
}

// Builds the body's shape from its collider list and puts the body back into the world. Solid
// colliders become children of one compound; triggers and concave meshes become followers with
// their own objects. With a solid box A, a trigger B and a solid sphere C, `children` is {A, C}
// and the child indices are 0, -1 and 1. The rigid body is created on the first call and reused
// afterwards, so its pose and velocity survive a rebuild.
void PhysicsWorldImpl::RebuildBody(BodyId id, BodyRecord& body) {
    // Must come first: the world holds raw pointers to the objects and shapes that are replaced or
    // freed below.
    RemoveBodyFromWorld(body);

    // The rigid body still points to the former compound until setCollisionShape further down, so
    // nothing in between may ask it for its shape.
    body.compound = std::make_unique<btCompoundShape>(true, static_cast<int>(body.colliders.size()));
    body.children.clear();
    for (ColliderId colliderId : body.colliders) {
        ColliderRecord* collider = colliders.Find(colliderId);
        if (collider == nullptr) continue;
        collider->childIndex = -1;
        // The no-response flag belongs to a whole Bullet object, so one child of a compound could
        // not be a trigger by itself. Triangle meshes of the concave kind are not usable as the
        // shape of a moving dynamic body.
        const bool follower = collider->isTrigger || IsConcaveMesh(collider->shape);
        if (!follower) {
            // A collider that was a follower or static before gives up its own object; otherwise
            // it would exist twice, once alone and once in the compound.
            collider->object.reset();
            // Disabled colliders are left out of both lists, which keeps `children` and the
            // compound at equal indices. The compound stores a plain pointer to the shape, which
            // the collider record goes on owning.
            if (collider->enabled && collider->btShape) {
                collider->childIndex = static_cast<int>(body.children.size());
                body.children.push_back(colliderId);
                body.compound->addChildShape(
                    ToBt(collider->pose.position, collider->pose.rotation) * collider->shapeOffset,
                    collider->btShape.get());
            }
            continue;
        }
        if (!collider->isTrigger && !body.desc.isKinematic) {
            Warn("AttachCollider",
                 "a concave mesh collider does not move its dynamic body; it follows it like a kinematic one "
                 "(use a convex mesh)");
        }
        // The follower is only prepared here. AddBodyToWorld places it and adds it, and does so
        // only when the body itself is enabled.
        if (!collider->object) collider->object = std::make_unique<btCollisionObject>();
        btCollisionObject& object = *collider->object;
        object.setUserIndex(static_cast<int>(ObjectRole::Collider));
        object.setUserIndex2(static_cast<int>(colliderId.index));
        TagForQueries(*collider);
        object.setCollisionShape(collider->btShape.get());
        int flags = btCollisionObject::CF_KINEMATIC_OBJECT;
        if (collider->isTrigger) flags |= btCollisionObject::CF_NO_CONTACT_RESPONSE;
        object.setCollisionFlags(flags);
        object.forceActivationState(DISABLE_DEACTIVATION);
    }
    // The start values in `desc` are used this once. Later calls such as SetBodyPose and
    // SetVelocity change the rigid body and not `desc.position` or `desc.velocity`, so the current
    // motion has to be read from `rigid`.
    if (!body.rigid) {
        btRigidBody::btRigidBodyConstructionInfo info(body.desc.mass, nullptr, body.compound.get());
        info.m_linearDamping = 0.f;  // drag is applied by ApplyDrag with the engine's rule
        info.m_angularDamping = 0.f;
        info.m_startWorldTransform = ToBt(body.desc.position, body.desc.rotation);
        body.rigid = std::make_unique<btRigidBody>(info);
        body.rigid->setLinearVelocity(ToBt(body.desc.velocity));
        body.rigid->setAngularVelocity(ToBt(body.desc.angularVelocity));
        body.rigid->setLinearFactor(ToBt(body.desc.linearFactor));
        body.rigid->setAngularFactor(ToBt(body.desc.angularFactor));
        body.rigid->setCcdMotionThreshold(body.desc.ccdMotionThreshold);
        body.rigid->setCcdSweptSphereRadius(body.desc.ccdSweptSphereRadius);
        body.rigid->setUserIndex(static_cast<int>(ObjectRole::Body));
        body.rigid->setUserIndex2(static_cast<int>(id.index));
    }
    // Has to happen before the body is added, since the broadphase bounds are computed from this
    // shape.
    body.rigid->setCollisionShape(body.compound.get());
    UpdateMassProperties(body);
    AddBodyToWorld(body);
}

// Derives Bullet's mass, inertia, flags and gravity from `desc` and the current compound. Call it
// after a change to any of these. For a dynamic body it also has the effect of waking it, as the
// activation state is forced to active and the sleep timer restarts.
void PhysicsWorldImpl::UpdateMassProperties(BodyRecord& body) {
    btRigidBody& rigid = *body.rigid;
    if (body.desc.isKinematic) {
        rigid.setMassProps(0.f, btVector3(0.f, 0.f, 0.f));  // also marks it static for Bullet
        rigid.setCollisionFlags(rigid.getCollisionFlags() | btCollisionObject::CF_KINEMATIC_OBJECT);
        // Bullet derives a kinematic body's velocity from its motion in each step, but skips
        // sleeping ones, so it must not fall asleep.
        rigid.forceActivationState(DISABLE_DEACTIVATION);
    } else {
        btVector3 inertia(0.f, 0.f, 0.f);
        if (body.compound->getNumChildShapes() > 0) {
            // Bullet estimates this from the box around all children. The centre of mass stays at
            // the body's origin, wherever the colliders sit.
            body.compound->calculateLocalInertia(body.desc.mass, inertia);
        } else {
            // No solid collider: spin like a small ball rather than not at all.
            inertia.setValue(0.1f, 0.1f, 0.1f);
            // A body of 2 kg without solid colliders gets 0.2 about each axis. Zero inertia would
            // mean to Bullet that it cannot turn.
            inertia *= body.desc.mass;
        }
        // A mass above zero also clears the static flag that the kinematic branch set, so a body
        // can return to dynamic.
        rigid.setMassProps(body.desc.mass, inertia);
        rigid.setCollisionFlags(rigid.getCollisionFlags() & ~btCollisionObject::CF_KINEMATIC_OBJECT);
        rigid.forceActivationState(ACTIVE_TAG);
        rigid.setDeactivationTime(0.f);
    }
    // Refreshes the world-space inverse inertia now, so that a torque applied before the next step
    // already uses the new values.
    rigid.updateInertiaTensor();
    if (body.desc.useGravity && !body.desc.isKinematic) {
        rigid.setFlags(rigid.getFlags() & ~BT_DISABLE_WORLD_GRAVITY);
        // Comes after setMassProps because Bullet stores gravity as a force, multiplied by the
        // mass it has at this moment.
        rigid.setGravity(world.getGravity());
    } else {
        rigid.setFlags(rigid.getFlags() | BT_DISABLE_WORLD_GRAVITY);
        rigid.setGravity(btVector3(0.f, 0.f, 0.f));
    }
}

// Needs a rigid body and a compound that are up to date, as RebuildBody leaves them. A disabled
// body is silently left out, and the `inWorld` test prevents adding it twice. The body goes in
// first, then the followers that are enabled and have a shape.
void PhysicsWorldImpl::AddBodyToWorld(BodyRecord& body) {
    if (!body.desc.enabled || body.inWorld) return;
    world.addRigidBody(body.rigid.get());
    // addRigidBody resets gravity to the world's; keep "no gravity" bodies floating.
    if (!body.desc.useGravity || body.desc.isKinematic) body.rigid->setGravity(btVector3(0.f, 0.f, 0.f));
    body.inWorld = true;
    for (ColliderId id : body.colliders) {
        ColliderRecord* collider = colliders.Find(id);
        if (collider == nullptr || !collider->object || !collider->enabled || !collider->btShape) continue;
        PlaceObject(*collider);
        world.addCollisionObject(collider->object.get());
        collider->inWorld = true;
        world.updateSingleAabb(collider->object.get());
    }
}

// Takes the followers out even when the body itself is not in the world, so afterwards neither
// they nor the body are known to Bullet. Records, objects and velocities are kept.
void PhysicsWorldImpl::RemoveBodyFromWorld(BodyRecord& body) {
    for (ColliderId id : body.colliders) {
        if (ColliderRecord* collider = colliders.Find(id)) RemoveObjectFromWorld(*collider);
    }
    if (body.inWorld) world.removeRigidBody(body.rigid.get());
    body.inWorld = false;
}

}  // namespace internal

using internal::BodyRecord;
using internal::ColliderRecord;
using internal::ToBt;
using internal::ToVec3;

// [SECTION] World

PhysicsWorld::PhysicsWorld(const PhysicsSettings& settings)
    : impl_(std::make_unique<internal::PhysicsWorldImpl>(settings)) {}

// Defined here, where the implementation type is complete, because the unique_ptr needs that to
// delete it.
PhysicsWorld::~PhysicsWorld() = default;

void PhysicsWorld::SetGravity(const Vec3& gravity) {
    impl_->world.setGravity(ToBt(gravity));
    // Bullet passes new gravity only to active bodies that are in the world. This loop reaches
    // sleeping and disabled ones too, and wakes the dynamic ones, so a resting body starts to fall
    // when gravity changes.
    impl_->bodies.ForEach([&](BodyId, BodyRecord& body) { impl_->UpdateMassProperties(body); });
}

Vec3 PhysicsWorld::Gravity() const {
    return ToVec3(impl_->world.getGravity());
}

// The matrix must stay symmetric, so both rows are written: for layers 1 and 3, bit 3 of row 1 and
// bit 1 of row 3. An invalid layer on either side leaves the matrix unchanged.
void PhysicsWorld::SetLayersCollide(int layerA, int layerB, bool collide) {
    if (!internal::ValidLayer(layerA) || !internal::ValidLayer(layerB)) {
        internal::Warn("SetLayersCollide",
                       "layers are 0..31, got " + std::to_string(layerA) + " and " + std::to_string(layerB));
        return;
    }
    auto set = [&](int row, int column) {
        if (collide) {
            impl_->layerRows[row] |= LayerBit(column);
        } else {
            impl_->layerRows[row] &= ~LayerBit(column);
        }
    };
    set(layerA, layerB);
    set(layerB, layerA);
    // Bullet caches the pairs it has admitted, so a changed matrix has to be applied to those that
    // already overlap.
    impl_->ReadmitAllPairs();
}

bool PhysicsWorld::LayersCollide(int layerA, int layerB) const {
    return impl_->LayersCollide(layerA, layerB);
}

// Two layers collide only if both rows say so. If row 4 has bit 7 but row 7 lacks bit 4, the pair
// is off in both directions. The test gives the same answer for (a, b) and (b, a), which keeps the
// stored matrix symmetric even when the input is not.
void PhysicsWorld::SetLayerMatrix(std::span<const LayerMask, kPhysicsLayerCount> rows) {
    for (int a = 0; a < kPhysicsLayerCount; ++a) {
        for (int b = 0; b < kPhysicsLayerCount; ++b) {
            const bool collide = (rows[a] & LayerBit(b)) != 0 && (rows[b] & LayerBit(a)) != 0;
            if (collide) {
                impl_->layerRows[a] |= LayerBit(b);
            } else {
                impl_->layerRows[a] &= ~LayerBit(b);
            }
        }
    }
    impl_->ReadmitAllPairs();
}

// Runs drag, one simulation step, the placing of followers and the building of events, in that
// order. Changes made through the setters between two calls take effect in the next one.
void PhysicsWorld::Step(float deltaTime) {
    // Written as a negated comparison so that NaN is refused along with zero and negative values.
    if (!(deltaTime > 0.f)) {
        internal::Warn("Step", "the time step must be positive, got " + std::to_string(deltaTime));
        return;
    }
    impl_->ApplyDrag(deltaTime);
    // Zero substeps tells Bullet to advance exactly once by `deltaTime`, with no splitting and no
    // left-over time. A steady step length is therefore up to the caller.
    impl_->world.stepSimulation(deltaTime, 0, deltaTime);
    // Kinematic bodies are left out since the step does not move them; SetBodyPose placed their
    // followers already. During the step itself a dynamic body's followers stand at the pose it
    // had at the start.
    impl_->bodies.ForEach([&](BodyId, BodyRecord& body) {
        if (body.inWorld && !body.desc.isKinematic) impl_->PlaceFollowers(body);
    });
    impl_->BuildEvents();
}

// A view of the implementation's own list, not a copy, so take out what has to outlive the next
// Step.
std::span<const ContactEvent> PhysicsWorld::Events() const {
    return impl_->events;
}

// [SECTION] Colliders

ColliderId PhysicsWorld::CreateCollider(const ColliderDesc& desc) {
    ColliderRecord record;
    record.shape = desc.shape;
    record.pose = desc.pose;
    record.layer = desc.layer;
    record.isTrigger = desc.isTrigger;
    record.enabled = desc.enabled;
    record.userValue = desc.userValue;
    if (!internal::ValidLayer(record.layer)) {
        internal::Warn("CreateCollider",
                       "layer " + std::to_string(record.layer) + " is not in 0..31; using 0");
        record.layer = 0;
    }
    // A stale body handle does not fail the call. The collider is created without a body, and its
    // pose is then read as a world pose instead of one relative to the body.
    if (desc.body.IsSet() && impl_->bodies.Find(desc.body) == nullptr) {
        internal::Warn("CreateCollider", "the body does not exist; the collider is static");
    } else {
        record.body = desc.body;
    }
    // The shape has to exist before Relink, which leaves a collider without one out of the world.
    impl_->BuildShape(record);
    const ColliderId id = impl_->colliders.Add(std::move(record));
    ColliderRecord& stored = impl_->colliders.Live(id);
    // The body's list must hold the id before Relink, because RebuildBody finds its colliders only
    // through that list.
    if (BodyRecord* body = impl_->bodies.Find(stored.body)) body->colliders.push_back(id);
    impl_->Relink(id, stored);
    return id;
}

// The record is removed last because the steps before it still use its object, body and child
// index, and because it owns the shape that the body's compound points to until the rebuild.
void PhysicsWorld::DestroyCollider(ColliderId collider) {
    ColliderRecord* record = impl_->Collider(collider, "DestroyCollider");
    if (record == nullptr) return;
    impl_->RemoveObjectFromWorld(*record);
    const BodyId bodyId = record->body;
    impl_->ForgetContacts(collider);
    if (BodyRecord* body = impl_->bodies.Find(bodyId)) {
        std::erase(body->colliders, collider);
        // A follower leaves no trace in the compound, so the body is rebuilt only when a solid
        // child goes. The id is off the body's list by then and the rebuild cannot pick it up
        // again.
        const bool wasChild = record->childIndex >= 0;
        record->body = {};
        if (wasChild) impl_->RebuildBody(bodyId, *body);
    }
    impl_->colliders.Remove(collider);
}

bool PhysicsWorld::IsAlive(ColliderId collider) const {
    return impl_->colliders.Find(collider) != nullptr;
}

std::vector<ContactPair> PhysicsWorld::TakeContacts(ColliderId collider) {
    if (impl_->Collider(collider, "TakeContacts") == nullptr) return {};
    return impl_->TakeContacts(collider);
}

// Setting the present state again returns early, without a rebuild or loss of contacts. When
// disabling, the contacts are dropped before Relink takes the object out.
void PhysicsWorld::SetColliderEnabled(ColliderId collider, bool enabled) {
    ColliderRecord* record = impl_->Collider(collider, "SetColliderEnabled");
    if (record == nullptr || record->enabled == enabled) return;
    record->enabled = enabled;
    if (!enabled) impl_->ForgetContacts(collider);
    impl_->Relink(collider, *record);
}

// On a body this changes more than a flag: a solid collider leaves the compound and becomes a
// follower, or the reverse, which also alters the body's inertia. Relink takes care of both.
void PhysicsWorld::SetColliderTrigger(ColliderId collider, bool isTrigger) {
    ColliderRecord* record = impl_->Collider(collider, "SetColliderTrigger");
    if (record == nullptr || record->isTrigger == isTrigger) return;
    if (record->controller) {
        internal::Warn("SetColliderTrigger", "a character controller cannot be a trigger");
        return;
    }
    record->isTrigger = isTrigger;
    impl_->Relink(collider, *record);
}

// The check for an unchanged value comes first, so repeating the current layer costs nothing. An
// invalid layer keeps the old one, unlike CreateCollider, which falls back to 0.
void PhysicsWorld::SetColliderLayer(ColliderId collider, int layer) {
    ColliderRecord* record = impl_->Collider(collider, "SetColliderLayer");
    if (record == nullptr || record->layer == layer) return;
    if (!internal::ValidLayer(layer)) {
        internal::Warn("SetColliderLayer", "layer " + std::to_string(layer) + " is not in 0..31");
        return;
    }
    record->layer = layer;
    // A body's colliders meet others with the body's layer; only ray casts see this one's.
    if (record->body.IsSet()) {
        impl_->TagForQueries(*record);
        return;
    }
    // Without a body the collider's own layer decides its contacts, so its pairs have to be formed
    // anew.
    impl_->Relink(collider, *record);
}

void PhysicsWorld::SetColliderShape(ColliderId collider, const ColliderShape& shape) {
    ColliderRecord* record = impl_->Collider(collider, "SetColliderShape");
    if (record == nullptr) return;
    if (record->controller) {
        internal::Warn("SetColliderShape", "use SetControllerCapsule for a character controller");
        return;
    }
    // The order is fixed: BuildShape works from the stored description, and Relink then hands the
    // new shape to Bullet.
    record->shape = shape;
    impl_->BuildShape(*record);
    impl_->Relink(collider, *record);
}

// Takes one of three paths. A new scale means a new shape and a full Relink, a compound child is
// moved inside its compound, and a static collider or follower has its own object placed. As in
// ColliderDesc, the pose is relative to the body if there is one.
void PhysicsWorld::SetColliderPose(ColliderId collider, const PhysicsPose& pose) {
    ColliderRecord* record = impl_->Collider(collider, "SetColliderPose");
    if (record == nullptr) return;
    if (record->controller) {
        internal::Warn("SetColliderPose", "use SetControllerPosition for a character controller");
        return;
    }
    const bool rescaled = !math::Approximately(pose.scale, record->pose.scale);
    record->pose = pose;
    if (rescaled) {
        impl_->BuildShape(*record);
        impl_->Relink(collider, *record);
        return;
    }
    BodyRecord* body = impl_->bodies.Find(record->body);
    if (body != nullptr && record->childIndex >= 0) {
        // Cheaper than a rebuild: only this child's transform and the compound's bounds change.
        // The world's bounds for the body are then refreshed so that new overlaps are found.
        body->compound->updateChildTransform(record->childIndex,
                                             ToBt(pose.position, pose.rotation) * record->shapeOffset, true);
        if (body->inWorld) impl_->world.updateSingleAabb(body->rigid.get());
        return;
    }
    // For a disabled collider on a body, which may have no object, the stored pose is all that
    // changes; the next rebuild uses it.
    impl_->PlaceObject(*record);
    // Bodies asleep on a moved static collider would float where it was.
    if (!record->body.IsSet()) impl_->WakeTouching(collider);
}

// Moves a collider between bodies, or makes it static when `body` is unset. A stale `body` handle
// changes nothing. Attaching to the body it already has also works: it is taken off the list, the
// body is rebuilt without it, and it is added again with the new pose.
void PhysicsWorld::AttachCollider(ColliderId collider, BodyId body, const PhysicsPose& localPose) {
    ColliderRecord* record = impl_->Collider(collider, "AttachCollider");
    if (record == nullptr) return;
    if (record->controller) {
        internal::Warn("AttachCollider", "a character controller cannot belong to a body");
        return;
    }
    BodyRecord* target = nullptr;
    if (body.IsSet()) {
        target = impl_->Body(body, "AttachCollider");
        if (target == nullptr) return;
    }
    // Without a body it becomes static where it is now.
    const PhysicsPose pose = target != nullptr ? localPose : ColliderWorldPose(collider);
    impl_->RemoveObjectFromWorld(*record);
    if (BodyRecord* previous = impl_->bodies.Find(record->body)) {
        const BodyId previousId = record->body;
        std::erase(previous->colliders, collider);
        record->body = {};
        record->childIndex = -1;
        // Removes the child from the old compound while its shape still exists; BuildShape may
        // replace that shape a few lines further on.
        impl_->RebuildBody(previousId, *previous);
    }
    const bool rescaled = !math::Approximately(pose.scale, record->pose.scale);
    record->pose = pose;
    if (rescaled) impl_->BuildShape(*record);
    if (target != nullptr) {
        record->body = body;
        target->colliders.push_back(collider);
    }
    impl_->Relink(collider, *record);
}

// Like the other getters, this answers a dead handle with a neutral value and no warning, so it
// can be used to probe.
bool PhysicsWorld::ColliderEnabled(ColliderId collider) const {
    const ColliderRecord* record = impl_->colliders.Find(collider);
    return record != nullptr && record->enabled;
}

bool PhysicsWorld::ColliderIsTrigger(ColliderId collider) const {
    const ColliderRecord* record = impl_->colliders.Find(collider);
    return record != nullptr && record->isTrigger;
}

int PhysicsWorld::ColliderLayer(ColliderId collider) const {
    const ColliderRecord* record = impl_->colliders.Find(collider);
    return record != nullptr ? record->layer : 0;
}

// Combines the body's current transform with the stored local pose. The scale is the collider's
// own, since bodies have none. A controller reports its position without the capsule's centre, and
// a dead handle gives the default pose.
PhysicsPose PhysicsWorld::ColliderWorldPose(ColliderId collider) const {
    const ColliderRecord* record = impl_->colliders.Find(collider);
    if (record == nullptr) return {};
    if (record->controller)
        return PhysicsPose{record->controller->position, Quat{1.f, 0.f, 0.f, 0.f}, Vec3{1.f}};
    const BodyRecord* body = impl_->bodies.Find(record->body);
    if (body == nullptr) return record->pose;
    const btTransform frame =
        body->rigid->getWorldTransform() * ToBt(record->pose.position, record->pose.rotation);
    return PhysicsPose{ToVec3(frame.getOrigin()), internal::ToQuat(frame.getRotation()), record->pose.scale};
}

BodyId PhysicsWorld::ColliderBody(ColliderId collider) const {
    const ColliderRecord* record = impl_->colliders.Find(collider);
    return record != nullptr ? record->body : BodyId{};
}

std::uint64_t PhysicsWorld::ColliderUser(ColliderId collider) const {
    const ColliderRecord* record = impl_->colliders.Find(collider);
    return record != nullptr ? record->userValue : 0;
}

bool PhysicsWorld::IsController(ColliderId collider) const {
    const ColliderRecord* record = impl_->colliders.Find(collider);
    return record != nullptr && record->controller != nullptr;
}

// [SECTION] Bodies

BodyId PhysicsWorld::CreateBody(const BodyDesc& desc) {
    // Bad input is repaired here and not refused, so the returned handle is live: a mass that is
    // zero, negative or NaN becomes 1, an invalid layer becomes 0 and negative drag becomes 0.
    BodyRecord record;
    record.desc = desc;
    if (!(desc.mass > 0.f)) {
        internal::Warn("CreateBody", "mass must be positive, got " + std::to_string(desc.mass) + "; using 1");
        record.desc.mass = 1.f;
    }
    if (!internal::ValidLayer(desc.layer)) {
        internal::Warn("CreateBody", "layer " + std::to_string(desc.layer) + " is not in 0..31; using 0");
        record.desc.layer = 0;
    }
    record.desc.drag = std::max(record.desc.drag, 0.f);
    record.desc.angularDrag = std::max(record.desc.angularDrag, 0.f);
    const BodyId id = impl_->bodies.Add(std::move(record));
    BodyRecord& stored = impl_->bodies.Live(id);
    stored.inWorld = false;
    // With no colliders yet, this creates the rigid body with an empty compound. It can move and
    // fall at once, using the substitute inertia from UpdateMassProperties.
    impl_->RebuildBody(id, stored);
    return id;
}

// The attached colliders are not destroyed: each becomes static at its present world pose. A
// caller that wants them gone has to destroy them as well.
void PhysicsWorld::DestroyBody(BodyId body) {
    BodyRecord* record = impl_->Body(body, "DestroyBody");
    if (record == nullptr) return;
    // A copy, because AttachCollider erases from the body's own list while this loop runs.
    const std::vector<ColliderId> attached = record->colliders;
    for (ColliderId collider : attached)
        AttachCollider(collider, {}, {});
    // Comes before Remove, which ends the record that owns the rigid body Bullet still points to.
    impl_->RemoveBodyFromWorld(*record);
    impl_->bodies.Remove(body);
}

bool PhysicsWorld::IsAlive(BodyId body) const {
    return impl_->bodies.Find(body) != nullptr;
}

// For a dynamic body this is a teleport that keeps its velocity. For a kinematic one the
// interpolation transform is left at the old pose, and Bullet derives the velocity from the
// difference in the next step: 0.1 m with a step of 0.02 s gives 5 m/s, which is what pushes other
// bodies.
void PhysicsWorld::SetBodyPose(BodyId body, const Vec3& position, const Quat& rotation) {
    BodyRecord* record = impl_->Body(body, "SetBodyPose");
    if (record == nullptr) return;
    btRigidBody& rigid = *record->rigid;
    const btTransform transform = ToBt(position, rotation);
    rigid.setWorldTransform(transform);
    if (!record->desc.isKinematic) {
        // A teleport: no sweep from the old pose.
        rigid.setInterpolationWorldTransform(transform);
        rigid.activate(true);
    }
    if (record->inWorld) impl_->world.updateSingleAabb(&rigid);
    impl_->PlaceFollowers(*record);
}

Vec3 PhysicsWorld::BodyPosition(BodyId body) const {
    const BodyRecord* record = impl_->bodies.Find(body);
    return record != nullptr ? ToVec3(record->rigid->getWorldTransform().getOrigin()) : Vec3{0.f};
}

Quat PhysicsWorld::BodyRotation(BodyId body) const {
    const BodyRecord* record = impl_->bodies.Find(body);
    return record != nullptr ? internal::ToQuat(record->rigid->getWorldTransform().getRotation())
                             : Quat{1.f, 0.f, 0.f, 0.f};
}

// The new state is stored first because AddBodyToWorld tests it. The rigid body survives being
// disabled, so pose and velocity are there again when it is enabled.
void PhysicsWorld::SetBodyEnabled(BodyId body, bool enabled) {
    BodyRecord* record = impl_->Body(body, "SetBodyEnabled");
    if (record == nullptr || record->desc.enabled == enabled) return;
    record->desc.enabled = enabled;
    if (enabled) {
        impl_->AddBodyToWorld(*record);
        if (!record->desc.isKinematic) record->rigid->activate(true);
    } else {
        for (ColliderId collider : record->colliders)
            impl_->ForgetContacts(collider);
        impl_->RemoveBodyFromWorld(*record);
    }
}

// Turning kinematic stops the body. Turning dynamic clears nothing, so it goes on with the
// velocity of its last kinematic motion.
void PhysicsWorld::SetKinematic(BodyId body, bool isKinematic) {
    BodyRecord* record = impl_->Body(body, "SetKinematic");
    if (record == nullptr || record->desc.isKinematic == isKinematic) return;
    record->desc.isKinematic = isKinematic;
    if (isKinematic) {
        record->rigid->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
        record->rigid->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
    }
    // Start the next kinematic motion from here, not from a stale pose.
    record->rigid->setInterpolationWorldTransform(record->rigid->getWorldTransform());
    // A full rebuild, since Bullet sorts bodies into moving and static ones when they are added,
    // and changing flags in place would not move it to the other list.
    impl_->RebuildBody(body, *record);
}

void PhysicsWorld::SetUseGravity(BodyId body, bool useGravity) {
    BodyRecord* record = impl_->Body(body, "SetUseGravity");
    if (record == nullptr || record->desc.useGravity == useGravity) return;
    record->desc.useGravity = useGravity;
    impl_->UpdateMassProperties(*record);
    if (!record->desc.isKinematic) record->rigid->activate(true);
}

// An invalid mass, NaN included, keeps the old one. The inertia is computed again with it, and a
// dynamic body is woken as a side effect.
void PhysicsWorld::SetMass(BodyId body, float mass) {
    BodyRecord* record = impl_->Body(body, "SetMass");
    if (record == nullptr) return;
    if (!(mass > 0.f)) {
        internal::Warn("SetMass", "mass must be positive, got " + std::to_string(mass));
        return;
    }
    record->desc.mass = mass;
    impl_->UpdateMassProperties(*record);
}

// Stored in `desc` alone, as Bullet's own damping is set to zero. With a drag of 2 and a step of
// 0.02 s, the velocity is multiplied by 1 / 1.04, about 0.96, per step.
void PhysicsWorld::SetDrag(BodyId body, float drag) {
    if (BodyRecord* record = impl_->Body(body, "SetDrag")) record->desc.drag = std::max(drag, 0.f);
}

void PhysicsWorld::SetAngularDrag(BodyId body, float angularDrag) {
    if (BodyRecord* record = impl_->Body(body, "SetAngularDrag"))
        record->desc.angularDrag = std::max(angularDrag, 0.f);
}

// A disabled body only stores the layer; it takes effect when the body is added to the world
// again.
void PhysicsWorld::SetBodyLayer(BodyId body, int layer) {
    BodyRecord* record = impl_->Body(body, "SetBodyLayer");
    if (record == nullptr || record->desc.layer == layer) return;
    if (!internal::ValidLayer(layer)) {
        internal::Warn("SetBodyLayer", "layer " + std::to_string(layer) + " is not in 0..31");
        return;
    }
    record->desc.layer = layer;
    // Re-adding makes Bullet ask the filter again about every pair.
    if (record->inWorld) {
        impl_->RemoveBodyFromWorld(*record);
        impl_->AddBodyToWorld(*record);
        if (!record->desc.isKinematic) record->rigid->activate(true);
    }
}

// Ignored for kinematic bodies, whose velocity comes from SetBodyPose. The body is woken because
// Bullet does not move a sleeping one, whatever its velocity.
void PhysicsWorld::SetVelocity(BodyId body, const Vec3& velocity) {
    BodyRecord* record = impl_->Body(body, "SetVelocity");
    if (record == nullptr || record->desc.isKinematic) return;
    record->rigid->setLinearVelocity(ToBt(velocity));
    record->rigid->activate(true);
}

void PhysicsWorld::SetAngularVelocity(BodyId body, const Vec3& angularVelocity) {
    BodyRecord* record = impl_->Body(body, "SetAngularVelocity");
    if (record == nullptr || record->desc.isKinematic) return;
    record->rigid->setAngularVelocity(ToBt(angularVelocity));
    record->rigid->activate(true);
}

// Force and Acceleration add to a sum that Bullet applies in the next step and then clears, so a
// lasting push needs a call before each step. Impulse and VelocityChange alter the velocity at
// once, and Velocity shows it right after the call.
void PhysicsWorld::AddForce(BodyId body, const Vec3& force, ForceMode mode) {
    BodyRecord* record = impl_->Body(body, "AddForce");
    if (record == nullptr || record->desc.isKinematic) return;
    btRigidBody& rigid = *record->rigid;
    switch (mode) {
        case ForceMode::Force:
            rigid.applyCentralForce(ToBt(force));
            break;
        case ForceMode::Acceleration:
            // Multiplying by the mass cancels Bullet's division: 3 m/s² on a 2 kg body becomes 6
            // N, which accelerates it by 3 m/s² again.
            rigid.applyCentralForce(ToBt(force * record->desc.mass));
            break;
        case ForceMode::Impulse:
            rigid.applyCentralImpulse(ToBt(force));
            break;
        case ForceMode::VelocityChange:
            rigid.setLinearVelocity(rigid.getLinearVelocity() + ToBt(force));
            break;
    }
    rigid.activate(true);
}

void PhysicsWorld::SetFreeze(BodyId body, const Vec3& linearFactor, const Vec3& angularFactor) {
    BodyRecord* record = impl_->Body(body, "SetFreeze");
    if (record == nullptr) return;
    // Clamped to 0..1. A value in between is allowed and scales: 0.5 halves the present velocity
    // along that axis below.
    record->desc.linearFactor = glm::clamp(linearFactor, Vec3{0.f}, Vec3{1.f});
    record->desc.angularFactor = glm::clamp(angularFactor, Vec3{0.f}, Vec3{1.f});
    record->rigid->setLinearFactor(ToBt(record->desc.linearFactor));
    record->rigid->setAngularFactor(ToBt(record->desc.angularFactor));
    // Motion already under way along a frozen axis stops now, not after the next solver pass.
    record->rigid->setLinearVelocity(record->rigid->getLinearVelocity() * ToBt(record->desc.linearFactor));
    record->rigid->setAngularVelocity(record->rigid->getAngularVelocity() * ToBt(record->desc.angularFactor));
}

void PhysicsWorld::AddTorque(BodyId body, const Vec3& torque, ForceMode mode) {
    BodyRecord* record = impl_->Body(body, "AddTorque");
    if (record == nullptr || record->desc.isKinematic) return;
    btRigidBody& rigid = *record->rigid;
    switch (mode) {
        case ForceMode::Force:
            rigid.applyTorque(ToBt(torque));
            break;
        case ForceMode::Acceleration: {
            // torque = inertia * angular acceleration; a body frozen about some axis has no inverse there.
            const btMatrix3x3& inverseInertia = rigid.getInvInertiaTensorWorld();
            // Inverting the world inverse inertia gives the inertia itself. The determinant tells
            // whether that is possible: 0.5 on each axis gives 0.125, while a zero on one axis
            // gives 0. In the second case the mass stands in for the inertia.
            if (std::abs(inverseInertia.determinant()) > 1e-12f) {
                rigid.applyTorque(inverseInertia.inverse() * ToBt(torque));
            } else {
                rigid.applyTorque(ToBt(torque * record->desc.mass));
            }
            break;
        }
        case ForceMode::Impulse:
            rigid.applyTorqueImpulse(ToBt(torque));
            break;
        case ForceMode::VelocityChange:
            // The factor keeps the change from starting a turn about a frozen axis.
            rigid.setAngularVelocity(rigid.getAngularVelocity() + ToBt(torque) * rigid.getAngularFactor());
            break;
    }
    rigid.activate(true);
}

// Pushes the body away from `position`, at the point of its bounds nearest to the blast, so an
// off-centre push also makes it spin. Strength falls linearly with distance: force 100, radius 5
// and distance 2 give 100 * (1 - 2 / 5) = 60, and at the radius nothing is left. A radius of zero
// or less means full strength at any distance.
void PhysicsWorld::AddExplosionForce(BodyId body, float force, const Vec3& position, float radius,
                                     float upwardsModifier, ForceMode mode) {
    BodyRecord* record = impl_->Body(body, "AddExplosionForce");
    if (record == nullptr || record->desc.isKinematic) return;
    btRigidBody& rigid = *record->rigid;
    const Vec3 centreOfMass = ToVec3(rigid.getCenterOfMassPosition());
    Vec3 nearest = centreOfMass;
    if (record->compound->getNumChildShapes() > 0) {
        btVector3 low, high;
        rigid.getAabb(low, high);
        // Clamping to the axis-aligned bounds approximates the nearest surface point. A blast
        // inside the bounds gives `position` itself, so the distance is 0 and the strength full. A
        // body without solid colliders is treated as a point at its centre of mass.
        nearest = glm::clamp(position, ToVec3(low), ToVec3(high));
    }
    const float distance = glm::length(nearest - position);
    if (radius > 0.f && distance > radius) return;
    const float strength = force * (radius > 0.f ? 1.f - distance / radius : 1.f);
    // Lowers the origin for the direction only; the distance above was taken from the real
    // position. With the nearest point 2 m to the side and a modifier of 1, the push rises 1 for
    // every 2 sideways.
    const Vec3 blastCentre = position - math::Up() * upwardsModifier;
    Vec3 direction = nearest - blastCentre;
    // Needed when the blast lies inside the bounds with no upwards modifier, as normalising a zero
    // vector gives NaN. The push then leads from the blast through the centre of mass, or straight
    // up if they coincide.
    if (glm::length(direction) < math::kEpsilon) direction = centreOfMass - blastCentre;
    if (glm::length(direction) < math::kEpsilon) direction = math::Up();
    const btVector3 push = ToBt(glm::normalize(direction) * strength);
    const btVector3 arm = ToBt(nearest - centreOfMass);
    switch (mode) {
        case ForceMode::Force:
            rigid.applyForce(push, arm);
            break;
        case ForceMode::Acceleration:
            // The mass factor makes the change in linear motion independent of mass, as in
            // AddForce; the spin still depends on the inertia.
            rigid.applyForce(push * record->desc.mass, arm);
            break;
        case ForceMode::Impulse:
            rigid.applyImpulse(push, arm);
            break;
        case ForceMode::VelocityChange:
            rigid.applyImpulse(push * record->desc.mass, arm);
            break;
    }
    rigid.activate(true);
}

void PhysicsWorld::WakeUp(BodyId body) {
    BodyRecord* record = impl_->Body(body, "WakeUp");
    if (record != nullptr && !record->desc.isKinematic) record->rigid->activate(true);
}

// Velocities are cleared first so that the body does not resume its old motion when something
// wakes it. Kinematic bodies are skipped because they are held permanently active.
void PhysicsWorld::Sleep(BodyId body) {
    BodyRecord* record = impl_->Body(body, "Sleep");
    if (record == nullptr || record->desc.isKinematic) return;
    record->rigid->setLinearVelocity(btVector3(0.f, 0.f, 0.f));
    record->rigid->setAngularVelocity(btVector3(0.f, 0.f, 0.f));
    record->rigid->setActivationState(ISLAND_SLEEPING);
}

bool PhysicsWorld::BodyEnabled(BodyId body) const {
    const BodyRecord* record = impl_->bodies.Find(body);
    return record != nullptr && record->desc.enabled;
}

bool PhysicsWorld::IsKinematic(BodyId body) const {
    const BodyRecord* record = impl_->bodies.Find(body);
    return record != nullptr && record->desc.isKinematic;
}

bool PhysicsWorld::UsesGravity(BodyId body) const {
    const BodyRecord* record = impl_->bodies.Find(body);
    return record != nullptr && record->desc.useGravity;
}

// The mass as set, also for a kinematic body, for which Bullet itself is given 0.
float PhysicsWorld::Mass(BodyId body) const {
    const BodyRecord* record = impl_->bodies.Find(body);
    return record != nullptr ? record->desc.mass : 0.f;
}

float PhysicsWorld::Drag(BodyId body) const {
    const BodyRecord* record = impl_->bodies.Find(body);
    return record != nullptr ? record->desc.drag : 0.f;
}

float PhysicsWorld::AngularDrag(BodyId body) const {
    const BodyRecord* record = impl_->bodies.Find(body);
    return record != nullptr ? record->desc.angularDrag : 0.f;
}

// For a kinematic body this is the velocity Bullet derived from its motion in the last step.
Vec3 PhysicsWorld::Velocity(BodyId body) const {
    const BodyRecord* record = impl_->bodies.Find(body);
    return record != nullptr ? ToVec3(record->rigid->getLinearVelocity()) : Vec3{0.f};
}

Vec3 PhysicsWorld::AngularVelocity(BodyId body) const {
    const BodyRecord* record = impl_->bodies.Find(body);
    return record != nullptr ? ToVec3(record->rigid->getAngularVelocity()) : Vec3{0.f};
}

// False for kinematic bodies, whose activation state is DISABLE_DEACTIVATION.
bool PhysicsWorld::IsSleeping(BodyId body) const {
    const BodyRecord* record = impl_->bodies.Find(body);
    return record != nullptr && record->rigid->getActivationState() == ISLAND_SLEEPING;
}

std::uint64_t PhysicsWorld::BodyUser(BodyId body) const {
    const BodyRecord* record = impl_->bodies.Find(body);
    return record != nullptr ? record->desc.userValue : 0;
}

// Returns a copy, so the caller may attach or destroy colliders while going through it. Triggers
// and disabled colliders are included.
std::vector<ColliderId> PhysicsWorld::BodyColliders(BodyId body) const {
    const BodyRecord* record = impl_->bodies.Find(body);
    return record != nullptr ? record->colliders : std::vector<ColliderId>{};
}

}  // namespace engine
