// PhysicsSystem: components in, simulation stepped, poses and callbacks out.
//
// [SECTION] Slots          — what the system remembers of each component, keyed by the component's key
// [SECTION] Life           — construction, registration of colliders and bodies as they come and go
// [SECTION] Sync           — fields and transforms into the simulation, dynamic poses back out
// [SECTION] Step and events
// [SECTION] Queries and settings
// [SECTION] Body and controller calls

#include "platform/physics/PhysicsSystem.h"

#include <algorithm>
#include <string>

#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"

namespace engine {

// [SECTION] Slots

// What the simulation was last given for one collider or controller. The key is the index + 1.
struct PhysicsSystem::ColliderSlot {
    Collider* component = nullptr;              // nullptr once destroyed
    CharacterController* controller = nullptr;  // the same component when it is a controller
    Object* object = nullptr;
    ColliderId id;           // in the simulation while live
    bool live = false;       // enabled and active: in the simulation
    std::uint32_t body = 0;  // key of the body it moves with, 0 = static
    unsigned version = 0;    // the object's transform version when last synced
    int layer = 0;
    bool trigger = false;
    ColliderShape shape;        // colliders
    PhysicsPose pose;           // colliders: world pose, or relative to the body
    ControllerCapsule capsule;  // controllers
};

struct PhysicsSystem::BodySlot {
    Rigidbody* component = nullptr;  // nullptr once destroyed
    Object* object = nullptr;
    BodyId id;
    bool live = false;
    unsigned version = 0;
    float mass = 1.f;
    float drag = 0.f;
    float angularDrag = 0.f;
    bool useGravity = true;
    bool isKinematic = false;
    int constraints = 0;
    int layer = 0;
    Vec3 velocity{0.f};  // as last written to or read from the simulation
    Vec3 angularVelocity{0.f};
    std::optional<Vec3> movePosition;
    std::optional<Quat> moveRotation;
    bool moved = false;                    // a MovePosition/MoveRotation went in this step
    std::vector<std::uint32_t> colliders;  // keys of the colliders moving with it
};

namespace {

void InsertSorted(std::vector<std::uint32_t>& keys, std::uint32_t key) {
    keys.insert(std::lower_bound(keys.begin(), keys.end(), key), key);
}

void EraseKey(std::vector<std::uint32_t>& keys, std::uint32_t key) {
    auto it = std::lower_bound(keys.begin(), keys.end(), key);
    if (it != keys.end() && *it == key) keys.erase(it);
}

// Destruction of the object, an ancestor or the component itself is under way.
bool BeingDestroyed(const Component& c) {
    if (c.isBeingDestroyed()) return true;
    for (const Object* o = &c.object(); o != nullptr; o = o->parent())
        if (o->isBeingDestroyed()) return true;
    return false;
}

bool SamePose(const PhysicsPose& a, const PhysicsPose& b) {
    return a.position == b.position && a.rotation == b.rotation && a.scale == b.scale;
}

Vec3 FreeAxes(int constraints, int firstBit) {
    return Vec3((constraints & firstBit) ? 0.f : 1.f, (constraints & (firstBit << 1)) ? 0.f : 1.f,
                (constraints & (firstBit << 2)) ? 0.f : 1.f);
}

ControllerCapsule CapsuleFor(const CharacterController& cc) {
    const Object& o = cc.object();
    const Vec3 scale = glm::abs(o.LossyScale());
    ControllerCapsule capsule;
    capsule.centre = o.TransformPoint(cc.center) - o.Position();
    capsule.radius = cc.radius * std::max(scale.x, scale.z);
    capsule.height = cc.height * scale.y;
    capsule.stepOffset = cc.stepOffset;
    capsule.slopeLimit = cc.slopeLimit;
    capsule.skinWidth = cc.skinWidth;
    return capsule;
}

bool SameCapsule(const ControllerCapsule& a, const ControllerCapsule& b) {
    return a.centre == b.centre && a.radius == b.radius && a.height == b.height &&
           a.stepOffset == b.stepOffset && a.slopeLimit == b.slopeLimit && a.skinWidth == b.skinWidth;
}

const char* CallbackName(ContactKind kind) {
    switch (kind) {
        case ContactKind::TriggerEnter:
            return "OnTriggerEnter";
        case ContactKind::TriggerStay:
            return "OnTriggerStay";
        case ContactKind::TriggerExit:
            return "OnTriggerExit";
        case ContactKind::CollisionEnter:
            return "OnCollisionEnter";
        case ContactKind::CollisionStay:
            return "OnCollisionStay";
        case ContactKind::CollisionExit:
            return "OnCollisionExit";
    }
    return "OnContact";
}

}  // namespace

// [SECTION] Life

PhysicsSystem::PhysicsSystem(World& world)
    : world_(world),
      simulation_(std::make_unique<PhysicsWorld>()),
      colliderType_(Registry::Instance().Find(std::type_index(typeid(Collider)))),
      bodyType_(Registry::Instance().Find(std::type_index(typeid(Rigidbody)))) {
    if (world.HasData()) ApplyLayerMatrix(world.data().Project());
    physicsHook_ = world.AddHook(Phase::Physics, [this] { Simulate(world_.time().fixedDeltaTime); });
    eventsHook_ = world.AddHook(Phase::PhysicsEvents, [this] { DispatchEvents(); });
    // Components enabled before the system existed join now: bodies first, so colliders find them.
    for (Rigidbody* body : world.FindAll<Rigidbody>())
        if (body->IsActiveAndEnabled()) BodyEnabled(*body);
    for (Collider* collider : world.FindAll<Collider>())
        if (collider->IsActiveAndEnabled()) ColliderEnabled(*collider);
}

PhysicsSystem::~PhysicsSystem() {
    world_.RemoveHook(physicsHook_);
    world_.RemoveHook(eventsHook_);
    // Nothing should be left (scenes go before systems), but a component must never call a dead system.
    for (auto& slot : colliders_)
        if (slot->component != nullptr) slot->component->system_ = nullptr;
    for (auto& slot : bodies_)
        if (slot->component != nullptr) slot->component->system_ = nullptr;
}

void PhysicsSystem::ColliderEnabled(Collider& collider) {
    if (collider.system_ == nullptr) {
        colliders_.push_back(std::make_unique<ColliderSlot>());
        collider.system_ = this;
        collider.key_ = static_cast<std::uint32_t>(colliders_.size());
    }
    ColliderSlot& slot = *colliders_[collider.key_ - 1];
    if (slot.live) return;
    slot.component = &collider;
    slot.object = &collider.object();
    slot.controller =
        collider.IsCharacterController() ? static_cast<CharacterController*>(&collider) : nullptr;
    if (std::string problem = collider.Problem(); !problem.empty())
        Log::Warning(collider.TypeName() + " on '" + slot.object->Path() + "': " + problem);
    CreateInSimulation(slot);
    InsertSorted(liveColliders_, collider.key_);
    watchStale_ = true;
}

void PhysicsSystem::CreateInSimulation(ColliderSlot& slot) {
    Object& o = *slot.object;
    slot.layer = o.layer();
    slot.trigger = slot.component->isTrigger;
    slot.version = o.transformVersion();
    slot.body = 0;
    const std::uint32_t key = slot.component->key_;
    if (slot.controller != nullptr) {
        slot.capsule = CapsuleFor(*slot.controller);
        ControllerDesc desc;
        desc.position = o.Position();
        desc.capsule = slot.capsule;
        desc.layer = slot.layer;
        desc.userValue = key;
        slot.id = simulation_->CreateController(desc);
    } else {
        BodySlot* body = BodyFor(*slot.component);
        slot.shape = slot.component->Shape();
        slot.pose = LocalPose(slot, body);
        ColliderDesc desc;
        desc.shape = slot.shape;
        desc.pose = slot.pose;
        desc.body = body != nullptr ? body->id : BodyId{};
        desc.layer = slot.layer;
        desc.isTrigger = slot.trigger;
        desc.userValue = key;
        slot.id = simulation_->CreateCollider(desc);
        if (body != nullptr) {
            slot.body = body->component->key_;
            InsertSorted(body->colliders, key);
        }
    }
    slot.live = true;
}

void PhysicsSystem::ColliderDisabled(Collider& collider) {
    ColliderSlot& slot = *colliders_[collider.key_ - 1];
    if (!slot.live) return;
    EraseKey(liveColliders_, collider.key_);
    watchStale_ = true;
    if (slot.body != 0) EraseKey(bodies_[slot.body - 1]->colliders, collider.key_);
    slot.body = 0;
    slot.live = false;
    if (BeingDestroyed(collider)) {
        EndContactsNow(slot);
    } else {
        simulation_->DestroyCollider(slot.id);  // its exits come with the next step
    }
    slot.id = {};
}

void PhysicsSystem::ColliderTriggerChanged(Collider& collider) {
    ColliderSlot& slot = *colliders_[collider.key_ - 1];
    if (!slot.live || slot.controller != nullptr || slot.trigger == collider.isTrigger) return;
    simulation_->SetColliderTrigger(slot.id, slot.trigger = collider.isTrigger);
}

void PhysicsSystem::ColliderDestroyed(Collider& collider) {
    ColliderSlot& slot = *colliders_[collider.key_ - 1];
    if (slot.live) ColliderDisabled(collider);
    slot = ColliderSlot{};
    collider.system_ = nullptr;
}

void PhysicsSystem::BodyEnabled(Rigidbody& body) {
    if (body.system_ == nullptr) {
        bodies_.push_back(std::make_unique<BodySlot>());
        body.system_ = this;
        body.key_ = static_cast<std::uint32_t>(bodies_.size());
    }
    BodySlot& slot = *bodies_[body.key_ - 1];
    if (slot.live) return;
    slot.component = &body;
    slot.object = &body.object();
    slot.mass = body.mass;
    slot.drag = body.drag;
    slot.angularDrag = body.angularDrag;
    slot.useGravity = body.useGravity;
    slot.isKinematic = body.isKinematic;
    slot.constraints = body.constraints;
    slot.layer = slot.object->layer();
    slot.velocity = body.velocity;
    slot.angularVelocity = body.angularVelocity;
    slot.version = slot.object->transformVersion();
    slot.colliders.clear();

    BodyDesc desc;
    desc.position = slot.object->Position();
    desc.rotation = slot.object->Rotation();
    desc.velocity = body.velocity;
    desc.angularVelocity = body.angularVelocity;
    desc.mass = body.mass;
    desc.drag = body.drag;
    desc.angularDrag = body.angularDrag;
    desc.useGravity = body.useGravity;
    desc.isKinematic = body.isKinematic;
    desc.layer = slot.layer;
    desc.linearFactor = FreeAxes(body.constraints, FreezePositionX);
    desc.angularFactor = FreeAxes(body.constraints, FreezeRotationX);
    desc.ccdMotionThreshold = body.ccdMotionThreshold;
    desc.ccdSweptSphereRadius = body.ccdSweptSphereRadius;
    desc.userValue = body.key_;
    slot.id = simulation_->CreateBody(desc);
    slot.live = true;
    body.simulated_ = true;
    InsertSorted(liveBodies_, body.key_);
    watchStale_ = true;

    // Colliders of its tree that were static until now move with it from here.
    for (Collider* collider : slot.object->GetComponentsInChildren<Collider>()) {
        if (collider->system_ != this || collider->key_ == 0) continue;
        ColliderSlot& c = *colliders_[collider->key_ - 1];
        if (c.live && c.controller == nullptr && c.body != body.key_ && BodyFor(*collider) == &slot)
            Attach(c, &slot);
    }
}

void PhysicsSystem::BodyDisabled(Rigidbody& body) {
    BodySlot& slot = *bodies_[body.key_ - 1];
    if (!slot.live) return;
    // Its colliders stay where they are, as static ones, until something else claims them.
    simulation_->DestroyBody(slot.id);
    for (std::uint32_t key : slot.colliders) {
        ColliderSlot& c = *colliders_[key - 1];
        c.body = 0;
        c.pose = c.component->WorldPose();
        simulation_->SetColliderPose(c.id, c.pose);
    }
    slot.colliders.clear();
    slot.live = false;
    slot.id = {};
    body.simulated_ = false;
    EraseKey(liveBodies_, body.key_);
    watchStale_ = true;
}

void PhysicsSystem::BodyDestroyed(Rigidbody& body) {
    BodySlot& slot = *bodies_[body.key_ - 1];
    if (slot.live) BodyDisabled(body);
    slot = BodySlot{};
    body.system_ = nullptr;
}

PhysicsSystem::BodySlot* PhysicsSystem::BodyFor(const Collider& collider) {
    Rigidbody* body = collider.attachedRigidbody();
    if (body == nullptr || body->system_ != this || body->key_ == 0) return nullptr;
    BodySlot& slot = *bodies_[body->key_ - 1];
    return slot.live ? &slot : nullptr;
}

PhysicsPose PhysicsSystem::LocalPose(const ColliderSlot& slot, const BodySlot* body) const {
    PhysicsPose pose = slot.component->WorldPose();
    if (body == nullptr) return pose;
    const Quat inverse = glm::inverse(body->object->Rotation());
    pose.position = inverse * (pose.position - body->object->Position());
    pose.rotation = glm::normalize(inverse * pose.rotation);
    return pose;
}

void PhysicsSystem::Attach(ColliderSlot& slot, BodySlot* body) {
    const std::uint32_t key = slot.component->key_;
    if (slot.body != 0) EraseKey(bodies_[slot.body - 1]->colliders, key);
    slot.pose = LocalPose(slot, body);
    if (body != nullptr) {
        simulation_->AttachCollider(slot.id, body->id, slot.pose);
        slot.body = body->component->key_;
        InsertSorted(body->colliders, key);
    } else {
        simulation_->AttachCollider(slot.id, {}, {});
        simulation_->SetColliderPose(slot.id, slot.pose);
        slot.body = 0;
    }
}

// [SECTION] Sync

void PhysicsSystem::SyncBody(BodySlot& slot, bool fields) {
    Rigidbody& body = *slot.component;
    Object& o = *slot.object;
    if (fields) {
        if (body.isKinematic != slot.isKinematic) {
            slot.isKinematic = body.isKinematic;
            simulation_->SetKinematic(slot.id, slot.isKinematic);
            if (slot.isKinematic) {
                // Kinematic bodies have no velocity of their own; start from rest when made dynamic again.
                body.velocity = body.angularVelocity = slot.velocity = slot.angularVelocity = Vec3{0.f};
            } else {
                simulation_->SetVelocity(slot.id, slot.velocity = body.velocity);
                simulation_->SetAngularVelocity(slot.id, slot.angularVelocity = body.angularVelocity);
            }
        }
        if (body.useGravity != slot.useGravity)
            simulation_->SetUseGravity(slot.id, slot.useGravity = body.useGravity);
        if (body.mass != slot.mass) {
            slot.mass = body.mass;
            simulation_->SetMass(slot.id, body.mass);  // warns about a bad value and keeps the old one
        }
        if (body.drag != slot.drag) simulation_->SetDrag(slot.id, slot.drag = body.drag);
        if (body.angularDrag != slot.angularDrag)
            simulation_->SetAngularDrag(slot.id, slot.angularDrag = body.angularDrag);
        if (body.constraints != slot.constraints) {
            slot.constraints = body.constraints;
            simulation_->SetFreeze(slot.id, FreeAxes(slot.constraints, FreezePositionX),
                                   FreeAxes(slot.constraints, FreezeRotationX));
        }
        if (o.layer() != slot.layer) simulation_->SetBodyLayer(slot.id, slot.layer = o.layer());
    }
    if (o.transformVersion() != slot.version) {
        slot.version = o.transformVersion();
        simulation_->SetBodyPose(slot.id, o.Position(), o.Rotation());
    }
    if (!fields) return;
    PushVelocities(slot);
    if (slot.movePosition || slot.moveRotation) {
        simulation_->SetBodyPose(slot.id, slot.movePosition.value_or(simulation_->BodyPosition(slot.id)),
                                 slot.moveRotation.value_or(simulation_->BodyRotation(slot.id)));
        slot.movePosition.reset();
        slot.moveRotation.reset();
        slot.moved = true;
    }
}

void PhysicsSystem::PushVelocities(BodySlot& slot) {
    Rigidbody& body = *slot.component;
    if (body.velocity != slot.velocity) simulation_->SetVelocity(slot.id, slot.velocity = body.velocity);
    if (body.angularVelocity != slot.angularVelocity)
        simulation_->SetAngularVelocity(slot.id, slot.angularVelocity = body.angularVelocity);
}

void PhysicsSystem::PullVelocities(BodySlot& slot) {
    slot.component->velocity = slot.velocity = simulation_->Velocity(slot.id);
    slot.component->angularVelocity = slot.angularVelocity = simulation_->AngularVelocity(slot.id);
}

void PhysicsSystem::WriteBack(BodySlot& slot) {
    Object& o = *slot.object;
    const Vec3 position = simulation_->BodyPosition(slot.id);
    const Quat rotation = simulation_->BodyRotation(slot.id);
    if (position != o.Position() || rotation != o.Rotation()) o.SetPositionAndRotation(position, rotation);
    slot.version = o.transformVersion();
    // Its colliders moved with it: not something to bring back in.
    for (std::uint32_t key : slot.colliders) {
        ColliderSlot& c = *colliders_[key - 1];
        c.version = c.object->transformVersion();
    }
}

void PhysicsSystem::SyncCollider(ColliderSlot& slot, bool fields) {
    if (slot.controller != nullptr) {
        SyncController(slot, fields);
        return;
    }
    Collider& collider = *slot.component;
    Object& o = *slot.object;
    if (o.layer() != slot.layer) simulation_->SetColliderLayer(slot.id, slot.layer = o.layer());
    if (fields) {
        SyncColliderFields(slot);
    } else if (collider.isTrigger != slot.trigger) {
        simulation_->SetColliderTrigger(slot.id, slot.trigger = collider.isTrigger);
    }
    if (o.transformVersion() == slot.version) return;
    slot.version = o.transformVersion();
    // A moved object may also have a new parent, and with it another body.
    BodySlot* body = BodyFor(collider);
    const std::uint32_t bodyKey = body != nullptr ? body->component->key_ : 0;
    if (bodyKey != slot.body) {
        Attach(slot, body);
        return;
    }
    const PhysicsPose pose = LocalPose(slot, body);
    if (SamePose(pose, slot.pose)) return;
    slot.pose = pose;
    simulation_->SetColliderPose(slot.id, pose);
}

void PhysicsSystem::SyncColliderFields(ColliderSlot& slot) {
    Collider& collider = *slot.component;
    if (collider.isTrigger != slot.trigger)
        simulation_->SetColliderTrigger(slot.id, slot.trigger = collider.isTrigger);
    if (collider.ShapeDiffers(slot.shape)) {
        slot.shape = collider.Shape();
        simulation_->SetColliderShape(slot.id, slot.shape);
    }
}

void PhysicsSystem::SyncController(ColliderSlot& slot, bool fields) {
    Object& o = *slot.object;
    if (o.layer() != slot.layer) simulation_->SetColliderLayer(slot.id, slot.layer = o.layer());
    const bool moved = o.transformVersion() != slot.version;
    if (fields || moved) {
        // The centre turns and scales with the object, so a transform change may change the capsule too.
        const ControllerCapsule capsule = CapsuleFor(*slot.controller);
        if (!SameCapsule(capsule, slot.capsule))
            simulation_->SetControllerCapsule(slot.id, slot.capsule = capsule);
    }
    if (!moved) return;
    slot.version = o.transformVersion();
    // Only a new position is a teleport: the view turns the player's object every frame, and taking that
    // for one would drop the ground under it before each Move, and with it the step climb.
    // (Rounding through a parent's transform is no teleport either.)
    constexpr float kTeleportDistance = 1e-5f;  // m
    if (glm::distance(o.Position(), simulation_->ControllerPosition(slot.id)) > kTeleportDistance)
        simulation_->SetControllerPosition(slot.id, o.Position());
}

void PhysicsSystem::RebuildWatch() {
    colliderWatch_.clear();
    for (std::uint32_t key : liveColliders_) {
        const ColliderSlot& slot = *colliders_[key - 1];
        colliderWatch_.push_back(ColliderWatch{slot.object, key, slot.version, slot.layer});
    }
    watchStale_ = false;
}

void PhysicsSystem::SyncTransforms() {
    // Every query comes through here, so the common case (nothing moved) is one tight pass over the watch.
    // A body is only seen through its colliders, whose objects move with it: the colliders' pass covers it.
    if (watchStale_) {
        RebuildWatch();
    } else if (world_.transformStamp() == watchStamp_) {
        return;  // no object moved or changed layer since the last pass
    }
    watchStamp_ = world_.transformStamp();
    for (ColliderWatch& w : colliderWatch_) {
        if (w.object->transformVersion() == w.version && w.object->layer() == w.layer) continue;
        ColliderSlot& slot = *colliders_[w.key - 1];
        if (slot.body != 0) SyncBody(*bodies_[slot.body - 1], false);
        SyncCollider(slot, false);
        // The simulation now has the object's state.
        w.version = w.object->transformVersion();
        w.layer = w.object->layer();
    }
    // Only if nothing moved during the pass (a sync moves no object, but stay honest about it).
    if (world_.transformStamp() == watchStamp_) staticStamp_ = watchStamp_;
}

// [SECTION] Step and events

void PhysicsSystem::Simulate(float deltaTime) {
    for (std::uint32_t key : liveBodies_)
        SyncBody(*bodies_[key - 1], true);
    // A static collider follows its object; when no object moved or changed layer since every static
    // collider last caught up (the world's transform stamp says so), only its own fields can differ.
    const bool objectsChanged = world_.transformStamp() != staticStamp_;
    for (std::uint32_t key : liveColliders_) {
        ColliderSlot& slot = *colliders_[key - 1];
        if (!objectsChanged && slot.body == 0 && slot.controller == nullptr)
            SyncColliderFields(slot);
        else
            SyncCollider(slot, true);
    }

    simulation_->Step(deltaTime);
    watchStale_ = true;  // slots moved past what the watch holds

    for (std::uint32_t key : liveBodies_) {
        BodySlot& slot = *bodies_[key - 1];
        if (!slot.isKinematic || slot.moved) WriteBack(slot);
        slot.moved = false;
        if (!slot.isKinematic) PullVelocities(slot);
    }
    // Write-back moves only the objects of dynamic bodies, and no static collider sits on one of those
    // (it would belong to the body): every static collider is still in step.
    staticStamp_ = world_.transformStamp();

    // Callbacks run in the next phase and may change the simulation: keep a copy of what happened.
    const auto events = simulation_->Events();
    eventPoints_.clear();
    for (const ContactEvent& e : events)
        eventPoints_.insert(eventPoints_.end(), e.points.begin(), e.points.end());
    events_.assign(events.begin(), events.end());
    std::size_t offset = 0;
    for (ContactEvent& e : events_) {
        const std::size_t count = e.points.size();
        e.points = std::span<const ContactSample>(eventPoints_.data() + offset, count);
        offset += count;
    }
}

void PhysicsSystem::DispatchEvents() {
    const std::vector<ContactEvent> events = std::move(events_);
    events_.clear();
    for (const ContactEvent& e : events) {
        Collider* self = ColliderByKey(e.selfUser);
        Collider* other = ColliderByKey(e.otherUser);
        if (self == nullptr || other == nullptr) continue;  // destroyed since: nothing to tell or to show
        Deliver(e.kind, *self, *other, e.relativeVelocity, e.points);
    }
}

bool PhysicsSystem::Hears(const Component& c) const {
    // The physics components themselves have nothing to hear: plain props cost no contact to build.
    const TypeInfo& type = c.type();
    return c.IsActiveAndEnabled() && &type != bodyType_ &&
           (colliderType_ == nullptr || !type.IsA(*colliderType_));
}

void PhysicsSystem::Deliver(ContactKind kind, Collider& self, Collider& other, const Vec3& relativeVelocity,
                            std::span<const ContactSample> points) {
    // The collider's object hears it, and its body's object when the collider sits on a child.
    Object* receivers[2] = {&self.object(), nullptr};
    if (Rigidbody* body = self.attachedRigidbody(); body != nullptr && &body->object() != receivers[0])
        receivers[1] = &body->object();
    // Callbacks may add components and deliver more (a destroy ends contacts at once): take a snapshot.
    std::vector<Component*> listeners;
    for (Object* receiver : receivers) {
        if (receiver == nullptr) continue;
        for (const auto& c : receiver->components())
            if (Hears(*c)) listeners.push_back(c.get());
    }
    if (listeners.empty()) return;

    TriggerContact trigger{&other, &other.object()};
    CollisionContact collision;
    if (!IsTriggerKind(kind)) {
        collision.otherCollider = &other;
        collision.other = &other.object();
        Rigidbody* otherBody = other.attachedRigidbody();
        collision.otherBody = otherBody != nullptr ? &otherBody->object() : nullptr;
        collision.relativeVelocity = relativeVelocity;
        collision.contacts.reserve(points.size());
        for (const ContactSample& p : points)
            collision.contacts.push_back(ContactPoint{p.point, p.normal});
    }
    struct Call {
        ContactKind kind;
        Component* target;
        const TriggerContact& trigger;
        const CollisionContact& collision;
    } call{kind, nullptr, trigger, collision};
    const char* name = CallbackName(kind);
    for (Component* c : listeners) {
        if (!c->IsActiveAndEnabled()) continue;  // an earlier callback switched it off
        call.target = c;
        // One captured reference keeps the callable small enough to need no allocation.
        world_.Guard(c, name, [&call] {
            Component& t = *call.target;
            switch (call.kind) {
                case ContactKind::TriggerEnter:
                    t.OnTriggerEnter(call.trigger);
                    break;
                case ContactKind::TriggerStay:
                    t.OnTriggerStay(call.trigger);
                    break;
                case ContactKind::TriggerExit:
                    t.OnTriggerExit(call.trigger);
                    break;
                case ContactKind::CollisionEnter:
                    t.OnCollisionEnter(call.collision);
                    break;
                case ContactKind::CollisionStay:
                    t.OnCollisionStay(call.collision);
                    break;
                case ContactKind::CollisionExit:
                    t.OnCollisionExit(call.collision);
                    break;
            }
        });
    }
}

void PhysicsSystem::EndContactsNow(ColliderSlot& dying) {
    const std::vector<ContactPair> pairs = simulation_->TakeContacts(dying.id);
    simulation_->DestroyCollider(dying.id);
    for (const ContactPair& pair : pairs) {
        if (Collider* other = ColliderByKey(pair.otherUser)) {
            Deliver(pair.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit, *other,
                    *dying.component, Vec3{0.f}, {});
        }
    }
}

Collider* PhysicsSystem::ColliderByKey(std::uint64_t key) const {
    if (key == 0 || key > colliders_.size()) return nullptr;
    return colliders_[key - 1]->component;
}

// [SECTION] Queries and settings

RaycastHit PhysicsSystem::ToHit(const PhysicsRayHit& hit) const {
    RaycastHit out;
    out.collider = ColliderByKey(hit.colliderUser);
    out.object = out.collider != nullptr ? &out.collider->object() : nullptr;
    if (hit.bodyUser != 0 && hit.bodyUser <= bodies_.size())
        out.rigidbodyObject = bodies_[hit.bodyUser - 1]->object;
    out.point = hit.point;
    out.normal = hit.normal;
    out.distance = hit.distance;
    return out;
}

std::optional<RaycastHit> PhysicsSystem::Raycast(const Vec3& origin, const Vec3& direction, float maxDistance,
                                                 LayerMask layerMask, QueryTriggers triggers) {
    SyncTransforms();
    const auto hit = simulation_->Raycast(origin, direction, maxDistance, layerMask, triggers);
    if (!hit) return std::nullopt;
    return ToHit(*hit);
}

std::optional<RaycastHit> PhysicsSystem::Linecast(const Vec3& from, const Vec3& to, LayerMask layerMask,
                                                  QueryTriggers triggers) {
    SyncTransforms();
    const auto hit = simulation_->Linecast(from, to, layerMask, triggers);
    if (!hit) return std::nullopt;
    return ToHit(*hit);
}

std::vector<RaycastHit> PhysicsSystem::RaycastAll(const Vec3& origin, const Vec3& direction,
                                                  float maxDistance, LayerMask layerMask,
                                                  QueryTriggers triggers) {
    SyncTransforms();
    std::vector<RaycastHit> out;
    for (const PhysicsRayHit& hit :
         simulation_->RaycastAll(origin, direction, maxDistance, layerMask, triggers))
        out.push_back(ToHit(hit));
    return out;
}

std::optional<RaycastHit> PhysicsSystem::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                    float maxDistance, LayerMask layerMask,
                                                    QueryTriggers triggers) {
    SyncTransforms();
    const auto hit = simulation_->SphereCast(origin, radius, direction, maxDistance, layerMask, triggers);
    if (!hit) return std::nullopt;
    return ToHit(*hit);
}

std::vector<Collider*> PhysicsSystem::OverlapSphere(const Vec3& centre, float radius, LayerMask layerMask,
                                                    QueryTriggers triggers) {
    SyncTransforms();
    std::vector<std::uint64_t> keys;
    for (ColliderId id : simulation_->OverlapSphere(centre, radius, layerMask, triggers))
        keys.push_back(simulation_->ColliderUser(id));
    std::sort(keys.begin(), keys.end());
    std::vector<Collider*> out;
    for (std::uint64_t key : keys)
        if (Collider* c = ColliderByKey(key)) out.push_back(c);
    return out;
}

void PhysicsSystem::SetGravity(const Vec3& gravity) {
    simulation_->SetGravity(gravity);
}

Vec3 PhysicsSystem::Gravity() const {
    return simulation_->Gravity();
}

void PhysicsSystem::SetLayersCollide(int layerA, int layerB, bool collide) {
    simulation_->SetLayersCollide(layerA, layerB, collide);
}

bool PhysicsSystem::LayersCollide(int layerA, int layerB) const {
    return simulation_->LayersCollide(layerA, layerB);
}

void PhysicsSystem::ApplyLayerMatrix(const ProjectSettings& project) {
    simulation_->SetLayerMatrix(std::span<const LayerMask, kPhysicsLayerCount>(project.collisionMask));
}

// [SECTION] Body and controller calls

PhysicsSystem::BodySlot* PhysicsSystem::SimulatedBody(const Rigidbody& body, const char* operation) {
    if (body.key_ != 0 && body.key_ <= bodies_.size()) {
        BodySlot& slot = *bodies_[body.key_ - 1];
        watchStale_ = true;  // the caller brings the slot up to date
        if (slot.live) return &slot;
    }
    Log::Warning("Rigidbody on '" + body.object().Path() + "': " + operation +
                 " ignored, the body is not simulated (inactive or disabled)");
    return nullptr;
}

void PhysicsSystem::AddForce(Rigidbody& body, const Vec3& force, ForceMode mode) {
    BodySlot* slot = SimulatedBody(body, "AddForce");
    if (slot == nullptr) return;
    SyncBody(*slot, true);  // a body made dynamic this frame takes the push
    simulation_->AddForce(slot->id, force, mode);
    PullVelocities(*slot);
}

void PhysicsSystem::AddTorque(Rigidbody& body, const Vec3& torque, ForceMode mode) {
    BodySlot* slot = SimulatedBody(body, "AddTorque");
    if (slot == nullptr) return;
    SyncBody(*slot, true);
    simulation_->AddTorque(slot->id, torque, mode);
    PullVelocities(*slot);
}

void PhysicsSystem::AddExplosionForce(Rigidbody& body, float force, const Vec3& position, float radius,
                                      float upwards, ForceMode mode) {
    BodySlot* slot = SimulatedBody(body, "AddExplosionForce");
    if (slot == nullptr) return;
    SyncBody(*slot, true);
    simulation_->AddExplosionForce(slot->id, force, position, radius, upwards, mode);
    PullVelocities(*slot);
}

void PhysicsSystem::MovePosition(Rigidbody& body, const Vec3& position) {
    if (body.key_ != 0 && bodies_[body.key_ - 1]->live) {
        bodies_[body.key_ - 1]->movePosition = position;
    } else {
        body.object().SetPosition(position);
    }
}

void PhysicsSystem::MoveRotation(Rigidbody& body, const Quat& rotation) {
    if (body.key_ != 0 && bodies_[body.key_ - 1]->live) {
        bodies_[body.key_ - 1]->moveRotation = glm::normalize(rotation);
    } else {
        body.object().SetRotation(rotation);
    }
}

void PhysicsSystem::SetSleeping(Rigidbody& body, bool sleeping) {
    BodySlot* slot = SimulatedBody(body, sleeping ? "Sleep" : "WakeUp");
    if (slot == nullptr) return;
    if (sleeping) {
        simulation_->Sleep(slot->id);
        PullVelocities(*slot);
    } else {
        simulation_->WakeUp(slot->id);
    }
}

bool PhysicsSystem::IsSleeping(const Rigidbody& body) const {
    if (body.key_ == 0 || body.key_ > bodies_.size() || !bodies_[body.key_ - 1]->live) return false;
    return simulation_->IsSleeping(bodies_[body.key_ - 1]->id);
}

CollisionFlags PhysicsSystem::MoveController(CharacterController& controller, const Vec3& motion) {
    ColliderSlot* slot = controller.key_ != 0 ? colliders_[controller.key_ - 1].get() : nullptr;
    if (slot == nullptr || !slot->live) {
        Log::Warning("CharacterController on '" + controller.object().Path() +
                     "': Move called while it is inactive or disabled");
        return CollisionFlags::None;
    }
    SyncTransforms();  // doors that swung and the controller's own teleport
    SyncController(*slot, true);
    watchStale_ = true;

    const CollisionFlags flags = simulation_->Move(slot->id, motion, world_.time().deltaTime);
    Object& o = *slot->object;
    const Vec3 position = simulation_->ControllerPosition(slot->id);
    if (position != o.Position()) o.SetPosition(position);
    slot->version = o.transformVersion();

    const ControllerState state = simulation_->ControllerStateOf(slot->id);
    controller.flags_ = state.flags;
    controller.grounded_ = state.isGrounded;
    controller.velocity_ = state.velocity;
    controller.hits_.clear();
    for (const ControllerHit& hit : simulation_->ControllerHits(slot->id)) {
        Collider* other = ColliderByKey(hit.colliderUser);
        if (other == nullptr) continue;
        controller.hits_.push_back(ControllerColliderHit{&controller, other, &other->object(),
                                                         other->attachedRigidbody(), hit.point, hit.normal,
                                                         hit.moveDirection, hit.moveLength});
    }

    // A listener may move the controller again or add listeners: walk copies.
    const auto hits = controller.hits_;
    const auto listeners = controller.listeners_;
    for (const ControllerColliderHit& hit : hits) {
        for (const auto& listener : listeners) {
            if (Component* owner = listener.owner.TryGet())
                world_.Guard(owner, "OnControllerColliderHit", [&] { listener.call(hit); });
        }
    }
    std::erase_if(controller.listeners_, [](const auto& l) { return !l.owner.IsAlive(); });
    return flags;
}

}  // namespace engine
