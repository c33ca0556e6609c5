// PhysicsWorld's contacts: which pairs Bullet looks at, how contacts end, and the events a step raises.
//
// [SECTION] Pairs    — the broadphase filter (layers, triggers, "needs a body"), re-admitting every pair
// [SECTION] Endings  — contacts ended by a disable or a destroy, with or without exits
// [SECTION] Step and events — drag, touches from Bullet's manifolds, enter / stay / exit
//
// Records, linking and the public calls live in PhysicsWorld.cpp.

#include <algorithm>
#include <cstdint>
#include <span>

#include "platform/physics/internal/PhysicsWorldImpl.h"

namespace engine::internal {
namespace {

// A collision starts when the surfaces come this close, and lasts while Bullet keeps any point of it (up to
// its breaking threshold), so a body settling on the floor does not flicker between enter and exit.
constexpr float kCollisionTouchDistance = 0.01f;
constexpr float kCollisionKeepDistance = 0.05f;

}  // namespace

// [SECTION] Pairs

bool PairFilter::needBroadphaseCollision(btBroadphaseProxy* proxy0, btBroadphaseProxy* proxy1) const {
    const auto* a = static_cast<const btCollisionObject*>(proxy0->m_clientObject);
    const auto* b = static_cast<const btCollisionObject*>(proxy1->m_clientObject);
    // Parts of one body never meet (a body and its own followers).
    const auto bodySlot = [&](const btCollisionObject* object) -> std::int64_t {
        const auto slot = static_cast<std::uint32_t>(object->getUserIndex2());
        if (static_cast<ObjectRole>(object->getUserIndex()) == ObjectRole::Body) return slot;
        const ColliderRecord* collider = impl.colliders.AtSlot(slot);
        return collider != nullptr && collider->body.IsSet() ? static_cast<std::int64_t>(collider->body.index)
                                                             : -1;
    };
    const std::int64_t bodyA = bodySlot(a);
    if (bodyA >= 0 && bodyA == bodySlot(b)) return false;
    if (!impl.LayersCollide(impl.ContactLayer(a), impl.ContactLayer(b))) return false;

    const Mobility mobilityA = impl.MobilityOf(a);
    const Mobility mobilityB = impl.MobilityOf(b);
    if (impl.IsTriggerObject(a) || impl.IsTriggerObject(b)) {
        return mobilityA != Mobility::Static || mobilityB != Mobility::Static;
    }
    return mobilityA == Mobility::Dynamic || mobilityB == Mobility::Dynamic;
}

void PhysicsWorldImpl::ReadmitAllPairs() {
    // Bullet only asks the filter when a pair first appears; taking everything out and back in makes it ask
    // again. Contacts still touching after the next step stay "stay".
    bodies.ForEach([&](BodyId, BodyRecord& body) {
        if (!body.inWorld) return;
        RemoveBodyFromWorld(body);
        AddBodyToWorld(body);
        if (!body.desc.isKinematic) body.rigid->activate(true);  // what it rested on may be gone
    });
    colliders.ForEach([&](ColliderId, ColliderRecord& collider) {
        if (!collider.inWorld || collider.body.IsSet()) return;
        RemoveObjectFromWorld(collider);
        world.addCollisionObject(collider.object.get());
        collider.inWorld = true;
    });
}

// [SECTION] Endings

void PhysicsWorldImpl::WakeTouching(ColliderId id) {
    for (const PairKey& pair : livePairs) {
        if (pair.a != id && pair.b != id) continue;
        const ColliderRecord* other = colliders.Find(pair.a == id ? pair.b : pair.a);
        if (other == nullptr) continue;
        if (BodyRecord* body = bodies.Find(other->body); body != nullptr && !body->desc.isKinematic) {
            body->rigid->activate(true);
        }
    }
}

void PhysicsWorldImpl::ForgetContacts(ColliderId id) {
    // Whatever rested on it must notice that it is gone.
    WakeTouching(id);
    std::erase_if(livePairs, [&](const PairKey& pair) {
        if (pair.a != id && pair.b != id) return false;
        EndedPair ended;
        ended.key = pair;
        if (const ColliderRecord* a = colliders.Find(pair.a)) {
            ended.userA = a->userValue;
            ended.bodyA = a->body;
        }
        if (const ColliderRecord* b = colliders.Find(pair.b)) {
            ended.userB = b->userValue;
            ended.bodyB = b->body;
        }
        endedPairs.push_back(ended);
        return true;
    });
}

std::vector<ContactPair> PhysicsWorldImpl::TakeContacts(ColliderId id) {
    std::vector<ContactPair> taken;
    WakeTouching(id);
    std::erase_if(livePairs, [&](const PairKey& pair) {
        if (pair.a != id && pair.b != id) return false;
        ContactPair out;
        out.other = pair.a == id ? pair.b : pair.a;
        out.trigger = pair.trigger;
        if (const ColliderRecord* other = colliders.Find(out.other)) {
            out.otherUser = other->userValue;
            out.otherBody = other->body;
        }
        taken.push_back(out);
        return true;
    });
    std::erase_if(endedPairs, [&](const EndedPair& pair) {
        if (pair.key.a != id && pair.key.b != id) return false;
        const bool selfIsA = pair.key.a == id;
        taken.push_back(ContactPair{selfIsA ? pair.key.b : pair.key.a, selfIsA ? pair.bodyB : pair.bodyA,
                                    selfIsA ? pair.userB : pair.userA, pair.key.trigger});
        return true;
    });
    return taken;
}

// [SECTION] Step and events

void PhysicsWorldImpl::ApplyDrag(float deltaTime) {
    bodies.ForEach([&](BodyId, BodyRecord& body) {
        if (!body.inWorld || body.desc.isKinematic) return;
        btRigidBody& rigid = *body.rigid;
        if (rigid.isActive()) {
            if (body.desc.drag > 0.f)
                rigid.setLinearVelocity(rigid.getLinearVelocity() / (1.f + body.desc.drag * deltaTime));
            if (body.desc.angularDrag > 0.f) {
                rigid.setAngularVelocity(rigid.getAngularVelocity() /
                                         (1.f + body.desc.angularDrag * deltaTime));
            }
        }
        body.velocityBeforeStep = ToVec3(rigid.getLinearVelocity());
    });
}

btCollisionObject* PhysicsWorldImpl::BulletObjectOf(const ColliderRecord& collider) {
    if (collider.object) return collider.inWorld ? collider.object.get() : nullptr;
    const BodyRecord* body = bodies.Find(collider.body);
    return body != nullptr && body->inWorld && collider.childIndex >= 0 ? body->rigid.get() : nullptr;
}

void PhysicsWorldImpl::AppendDirectTouches(const PairKey& key) {
    const ColliderRecord* a = colliders.Find(key.a);
    const ColliderRecord* b = colliders.Find(key.b);
    if (a == nullptr || b == nullptr) return;
    btCollisionObject* objectA = BulletObjectOf(*a);
    btCollisionObject* objectB = BulletObjectOf(*b);
    if (objectA == nullptr || objectB == nullptr) return;

    struct Collect final : btCollisionWorld::ContactResultCallback {
        Collect(PhysicsWorldImpl& owner, const PairKey& pair) : impl(owner), key(pair) {
            m_closestDistanceThreshold = kCollisionKeepDistance;
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                                 int index0, const btCollisionObjectWrapper* wrap1, int,
                                 int index1) override {
            if (point.getDistance() > kCollisionKeepDistance) return 0.f;
            const Target first = impl.Resolve(wrap0->getCollisionObject(), index0);
            const Target second = impl.Resolve(wrap1->getCollisionObject(), index1);
            Touch touch;
            touch.key = key;
            touch.point.point = ToVec3((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            touch.point.separation = point.getDistance();
            if (first.collider == key.a && second.collider == key.b) {
                touch.point.normal = ToVec3(point.m_normalWorldOnB);  // from b towards a
            } else if (first.collider == key.b && second.collider == key.a) {
                touch.point.normal = -ToVec3(point.m_normalWorldOnB);
            } else {
                return 0.f;  // another child of a compound
            }
            impl.touches.push_back(touch);
            return 0.f;
        }
        PhysicsWorldImpl& impl;
        PairKey key;
    } collect(*this, key);
    world.contactPairTest(objectA, objectB, collect);
}

void PhysicsWorldImpl::BuildEvents() {
    touches.clear();
    const int manifoldCount = dispatcher.getNumManifolds();
    for (int i = 0; i < manifoldCount; ++i) {
        const btPersistentManifold* manifold = dispatcher.getManifoldByIndexInternal(i);
        const btCollisionObject* object0 = manifold->getBody0();
        const btCollisionObject* object1 = manifold->getBody1();
        const bool trigger = IsTriggerObject(object0) || IsTriggerObject(object1);
        const float limit = trigger ? 0.f : kCollisionKeepDistance;
        for (int j = 0; j < manifold->getNumContacts(); ++j) {
            const btManifoldPoint& point = manifold->getContactPoint(j);
            if (point.getDistance() > limit) continue;
            const Target a = Resolve(object0, point.m_index0);
            const Target b = Resolve(object1, point.m_index1);
            if (!a || !b) continue;
            Touch touch;
            touch.key = PairKey{a.collider, b.collider, trigger};
            touch.point.point = ToVec3((point.getPositionWorldOnA() + point.getPositionWorldOnB()) * 0.5f);
            touch.point.normal = ToVec3(point.m_normalWorldOnB);  // from b towards a
            touch.point.separation = point.getDistance();
            if (touch.key.b < touch.key.a) {
                std::swap(touch.key.a, touch.key.b);
                touch.point.normal = -touch.point.normal;
            }
            touches.push_back(touch);
        }
    }
    // Bullet now and then drops a manifold for one step while the bodies still touch (a rolling ball does
    // it about once a second); ask it directly before calling a live collision over.
    seenKeys.clear();
    for (const Touch& t : touches)
        seenKeys.push_back(t.key);
    std::sort(seenKeys.begin(), seenKeys.end());
    for (const PairKey& key : livePairs)
        if (!key.trigger && !std::binary_search(seenKeys.begin(), seenKeys.end(), key))
            AppendDirectTouches(key);

    std::stable_sort(touches.begin(), touches.end(),
                     [](const Touch& x, const Touch& y) { return x.key < y.key; });

    events.clear();
    eventPoints.clear();
    eventPoints.reserve(touches.size() * 2);  // never reallocated below: events keep spans into it
    nextPairs.clear();

    struct Side {
        ColliderId id;
        BodyId body;
        std::uint64_t user = 0;
        Vec3 velocity{0.f};
    };
    const auto live = [&](ColliderId id) {
        Side side;
        side.id = id;
        if (const ColliderRecord* record = colliders.Find(id)) {
            side.body = record->body;
            side.user = record->userValue;
            side.velocity = VelocityOf(*record);
        }
        return side;
    };
    const auto emit = [&](ContactKind kind, const Side& a, const Side& b,
                          std::span<const ContactSample> pointsA, std::span<const ContactSample> pointsB) {
        const auto one = [&](const Side& self, const Side& other, std::span<const ContactSample> points) {
            ContactEvent event;
            event.kind = kind;
            event.self = self.id;
            event.other = other.id;
            event.selfBody = self.body;
            event.otherBody = other.body;
            event.selfUser = self.user;
            event.otherUser = other.user;
            if (!IsTriggerKind(kind)) event.relativeVelocity = other.velocity - self.velocity;
            event.points = points;
            events.push_back(event);
        };
        one(a, b, pointsA);
        one(b, a, pointsB);
    };

    // Contacts ended by a disable or a destroy come first, so a collider switched off and on again within
    // one step exits before it enters.
    for (const EndedPair& ended : endedPairs) {
        const ContactKind kind = ended.key.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit;
        emit(kind, Side{ended.key.a, ended.bodyA, ended.userA, Vec3{0.f}},
             Side{ended.key.b, ended.bodyB, ended.userB, Vec3{0.f}}, {}, {});
    }
    endedPairs.clear();

    std::size_t previous = 0;
    for (std::size_t begin = 0; begin < touches.size();) {
        std::size_t end = begin;
        while (end < touches.size() && touches[end].key == touches[begin].key)
            ++end;
        const PairKey key = touches[begin].key;
        while (previous < livePairs.size() && livePairs[previous] < key)
            ++previous;
        const bool wasTouching = previous < livePairs.size() && livePairs[previous] == key;
        if (!key.trigger && !wasTouching) {
            float closest = kCollisionKeepDistance;
            for (std::size_t t = begin; t < end; ++t)
                closest = std::min(closest, touches[t].point.separation);
            if (closest > kCollisionTouchDistance) {
                begin = end;
                continue;
            }
        }
        nextPairs.push_back(key);

        std::span<const ContactSample> pointsA, pointsB;
        if (!key.trigger) {
            const std::size_t first = eventPoints.size();
            for (std::size_t t = begin; t < end; ++t)
                eventPoints.push_back(touches[t].point);
            for (std::size_t t = begin; t < end; ++t) {
                ContactSample flipped = touches[t].point;
                flipped.normal = -flipped.normal;
                eventPoints.push_back(flipped);
            }
            const std::size_t count = end - begin;
            pointsA = std::span<const ContactSample>(eventPoints.data() + first, count);
            pointsB = std::span<const ContactSample>(eventPoints.data() + first + count, count);
        }
        const ContactKind kind =
            key.trigger ? (wasTouching ? ContactKind::TriggerStay : ContactKind::TriggerEnter)
                        : (wasTouching ? ContactKind::CollisionStay : ContactKind::CollisionEnter);
        emit(kind, live(key.a), live(key.b), pointsA, pointsB);
        begin = end;
    }
    // Pairs that were touching and are not any more.
    for (const PairKey& key : livePairs) {
        if (std::binary_search(nextPairs.begin(), nextPairs.end(), key)) continue;
        if (colliders.Find(key.a) == nullptr || colliders.Find(key.b) == nullptr) continue;
        const ContactKind kind = key.trigger ? ContactKind::TriggerExit : ContactKind::CollisionExit;
        emit(kind, live(key.a), live(key.b), {}, {});
    }
    livePairs.swap(nextPairs);
}

}  // namespace engine::internal
