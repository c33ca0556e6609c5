// PhysicsWorld character controllers: an upright capsule moved by collide-and-slide.
//
// One Move, in this order:
//   1. Push out of anything that moved into the capsule since the last Move.
//   2. Up: the rising part of the motion, plus (when grounded and moving sideways) what lifts the capsule's
//      bottom to the step offset above the ground, so that the sideways pass clears lower ledges.
//   3. Sideways: sweep, stop `skinWidth` short of what is hit, slide along it; walls are taken as vertical so
//      the capsule's round bottom never rides up an edge.
//   4. Down: the falling part of the motion plus what the up pass climbed; landing here is "grounded".
//   5. A climb that lands on ground steeper than the slope limit, or higher than the step offset (the round
//      bottom perched on a ledge's edge), is undone: the move runs again without the step, and what it
//      tried to climb blocks it like a wall.
//
// [SECTION] Motion
// [SECTION] Creation and state

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"
#include "platform/physics/internal/QueryFilter.h"

namespace engine {
namespace internal {
namespace {

constexpr int kSlideIterations = 4;
constexpr int kDepenetrationIterations = 4;
constexpr float kMinMove = 1e-6f;             // m: shorter motions are skipped
constexpr float kClimbTolerance = 1e-3f;      // m: ending higher than this counts as having climbed
constexpr float kMinSkin = 1e-3f;             // m
constexpr float kIgnoredPenetration = 1e-3f;  // m: shallower overlaps are left alone

void Warn(const char* operation, const std::string& what) {
    Log::Warning(std::string("PhysicsWorld::") + operation + ": " + what);
}

ControllerCapsule Checked(const ControllerCapsule& capsule, const char* operation) {
    ControllerCapsule out = capsule;
    if (!(out.radius > 0.f)) {
        Warn(operation, "the radius must be positive, got " + std::to_string(capsule.radius) + "; using 0.5");
        out.radius = 0.5f;
    }
    if (!(out.height >= 0.f)) out.height = 0.f;
    out.stepOffset = std::max(out.stepOffset, 0.f);
    out.skinWidth = std::max(out.skinWidth, kMinSkin);
    out.slopeLimit = std::clamp(out.slopeLimit, 0.f, 90.f);
    return out;
}

CapsuleShape ShapeOf(const ControllerCapsule& capsule) {
    // Centred on the controller's capsule centre; ObjectTransform adds the offset.
    return CapsuleShape{Vec3{0.f}, capsule.radius, capsule.height, CapsuleAxis::Y};
}

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

}  // namespace

// [SECTION] Motion

// One run of the up, sideways and down passes from the controller's position.
class ControllerMotion {
  public:
    ControllerMotion(PhysicsWorldImpl& impl, ColliderRecord& record)
        : impl_(impl), record_(record), data_(*record.controller), filter_{impl,
                                                                           QueryFilter::Mode::Controller,
                                                                           kAllLayers,
                                                                           QueryTriggers::Ignore,
                                                                           record.layer,
                                                                           record.object.get()} {}

    struct Result {
        Vec3 position{0.f};
        CollisionFlags flags = CollisionFlags::None;
        std::vector<ControllerHit> hits;
        bool landed = false;
        Vec3 groundPoint{0.f};             // where it landed
        Vec3 groundNormal{0.f, 1.f, 0.f};  // of the surface landed on
    };

    Result Run(const Vec3& start, const Vec3& displacement, float stepHeight) {
        Result result;
        result.position = start;
        const Vec3 up = math::Up();

        // Up.
        const float rise = std::max(displacement.y, 0.f);
        float climbed = 0.f;
        if (rise + stepHeight > kMinMove) {
            const float before = result.position.y;
            const auto hit = Advance(result, up * (rise + stepHeight));
            const float travelled = result.position.y - before;
            if (hit && travelled < rise) {
                result.flags |= CollisionFlags::Above;
            } else if (hit) {
                result.hits.pop_back();  // only the step probe touched it, not the motion
            }
            climbed = std::max(travelled - rise, 0.f);
        }

        // Sideways.
        Vec3 remaining(displacement.x, 0.f, displacement.z);
        for (int i = 0; i < kSlideIterations && glm::length(remaining) > kMinMove; ++i) {
            const Vec3 before = result.position;
            const auto hit = Advance(result, remaining);
            if (!hit) break;
            result.flags |= CollisionFlags::Sides;
            remaining -= result.position - before;
            Vec3 wall(hit->normal.x, 0.f, hit->normal.z);
            if (glm::length(wall) < 1e-4f) break;
            wall = glm::normalize(wall);
            remaining -= wall * glm::dot(remaining, wall);
        }

        // Down.
        const float drop = std::max(-displacement.y, 0.f) + climbed;
        if (drop > kMinMove) {
            if (const auto hit = Advance(result, -up * drop)) {
                result.flags |= CollisionFlags::Below;
                result.landed = true;
                result.groundPoint = hit->point;
                result.groundNormal = SurfaceNormal(result.position, *hit);
            }
        }
        return result;
    }

    // Pushes `position` out of solids that overlap the capsule there, deepest first.
    Vec3 Depenetrate(Vec3 position) {
        btCollisionObject& self = *record_.object;
        const btTransform saved = self.getWorldTransform();
        for (int i = 0; i < kDepenetrationIterations; ++i) {
            self.setWorldTransform(
                btTransform(btQuaternion::getIdentity(), ToBt(position + data_.capsule.centre)));
            DeepestContact deepest(filter_, self);
            impl_.world.contactTest(&self, deepest);
            if (deepest.depth <= kIgnoredPenetration) break;
            position += deepest.push * (deepest.depth + kMinSkin);
        }
        self.setWorldTransform(saved);
        return position;
    }

    // Whether a run that climbed from `start` stands on something it may climb onto: walkable ground no
    // higher than the step offset. The round bottom can perch on the edge of a higher ledge; that does not
    // count.
    [[nodiscard]] bool ValidClimb(const Vec3& start, const Result& result) const {
        const float bottom =
            start.y + data_.capsule.centre.y - std::max(data_.capsule.height * 0.5f, data_.capsule.radius);
        const float ground = bottom - data_.capsule.skinWidth;
        return result.groundPoint.y - ground <= data_.capsule.stepOffset + kClimbTolerance &&
               Walkable(result.groundNormal);
    }

    [[nodiscard]] bool Walkable(const Vec3& normal) const {
        const float limit = data_.capsule.slopeLimit * std::numbers::pi_v<float> / 180.f;
        return normal.y >= std::cos(limit) - 1e-4f;
    }

  private:
    struct DeepestContact final : btCollisionWorld::ContactResultCallback {
        DeepestContact(const QueryFilter& queryFilter, const btCollisionObject& probe)
            : filter(queryFilter), self(probe) {}
        bool needsCollision(btBroadphaseProxy* proxy) const override {
            return filter.AdmitsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
        }
        btScalar addSingleResult(btManifoldPoint& point, const btCollisionObjectWrapper* wrap0, int,
                                 int index0, const btCollisionObjectWrapper* wrap1, int,
                                 int index1) override {
            const bool selfFirst = wrap0->getCollisionObject() == &self;
            const btCollisionObjectWrapper* other = selfFirst ? wrap1 : wrap0;
            if (!filter.Admits(filter.impl.Resolve(other->getCollisionObject(), selfFirst ? index1 : index0)))
                return 0.f;
            const float overlap = -point.getDistance();
            if (overlap > depth) {
                depth = overlap;
                // The normal points from the second object towards the first.
                const Vec3 normal = ToVec3(point.m_normalWorldOnB);
                push = selfFirst ? normal : -normal;
            }
            return 0.f;
        }
        const QueryFilter& filter;
        const btCollisionObject& self;
        float depth = 0.f;
        Vec3 push{0.f};
    };

    // Moves `result.position` by `motion` until the capsule comes within the skin of something; records it.
    std::optional<SweepHit> Advance(Result& result, const Vec3& motion) {
        const float length = glm::length(motion);
        if (length <= kMinMove) return std::nullopt;
        const Vec3 direction = motion / length;
        const float skin = data_.capsule.skinWidth;
        const btTransform from(btQuaternion::getIdentity(), ToBt(result.position + data_.capsule.centre));
        auto hit = Sweep(impl_, SweepShape(), from, direction, length + skin, filter_, true);
        if (!hit) {
            result.position += motion;
            return std::nullopt;
        }
        const float travel = std::clamp(hit->fraction * (length + skin) - skin, 0.f, length);
        result.position += direction * travel;
        hit->normal = math::SafeNormalize(hit->normal);
        ControllerHit record;
        record.collider = hit->target.collider;
        record.body = hit->target.body;
        record.colliderUser = hit->target.record->userValue;
        record.point = hit->point;
        record.normal = hit->normal;
        record.moveDirection = direction;
        record.moveLength = travel;
        result.hits.push_back(record);
        return hit;
    }

    // The normal of the surface under a contact, not of the contact itself: touching a ledge's edge with the
    // round bottom gives a tilted contact normal although the ledge is flat.
    Vec3 SurfaceNormal(const Vec3& position, const SweepHit& hit) {
        Vec3 away = hit.point - (position + data_.capsule.centre);
        away.y = 0.f;
        away = math::SafeNormalize(away);
        const float shift = std::min(0.02f, data_.capsule.radius * 0.1f);
        const Vec3 origin = hit.point + away * shift + math::Up() * 0.05f;
        if (const auto ground = CastRay(impl_, origin, -math::Up(), 0.1f, filter_)) return ground->normal;
        return hit.normal;
    }

    // The controller's own capsule: BuildShape made it from the same numbers.
    const btConvexShape& SweepShape() const { return static_cast<const btConvexShape&>(*record_.btShape); }

    PhysicsWorldImpl& impl_;
    ColliderRecord& record_;
    ControllerData& data_;
    QueryFilter filter_;
};

CollisionFlags PhysicsWorldImpl::MoveController(ColliderId, ColliderRecord& collider,
                                                const Vec3& displacement, float deltaTime) {
    ControllerData& data = *collider.controller;
    if (!collider.enabled || !collider.inWorld || !collider.btShape) {
        Warn("Move", "the controller is disabled");
        return CollisionFlags::None;
    }
    if (!Finite(displacement)) {
        Warn("Move", "the motion is not a finite vector");
        return CollisionFlags::None;
    }
    ControllerMotion motion(*this, collider);
    const Vec3 start = motion.Depenetrate(data.position);
    const bool moving = glm::length(Vec3(displacement.x, 0.f, displacement.z)) > kMinMove;
    // Grounded, the capsule already hovers a skin above the ground: rising by the rest clears exactly the
    // ledges lower than the step offset.
    const float stepHeight = data.state.isGrounded && moving
                                 ? std::max(data.capsule.stepOffset - data.capsule.skinWidth, 0.f)
                                 : 0.f;

    ControllerMotion::Result result = motion.Run(start, displacement, stepHeight);
    if (stepHeight > 0.f && result.landed && result.position.y > start.y + kClimbTolerance &&
        !motion.ValidClimb(start, result)) {
        result = motion.Run(start, displacement, 0.f);
    }

    const Vec3 before = data.position;
    data.position = result.position;
    data.hits = std::move(result.hits);
    data.state.flags = result.flags;
    data.state.isGrounded = HasFlag(result.flags, CollisionFlags::Below);
    data.state.velocity = deltaTime > 0.f ? (data.position - before) / deltaTime : Vec3{0.f};
    PlaceObject(collider);
    return result.flags;
}

}  // namespace internal

using internal::ColliderRecord;

// [SECTION] Creation and state

ColliderId PhysicsWorld::CreateController(const ControllerDesc& desc) {
    ColliderRecord record;
    record.controller = std::make_unique<internal::ControllerData>();
    record.controller->capsule = internal::Checked(desc.capsule, "CreateController");
    record.controller->position = desc.position;
    record.shape = internal::ShapeOf(record.controller->capsule);
    record.layer = desc.layer >= 0 && desc.layer < kPhysicsLayerCount ? desc.layer : 0;
    record.enabled = desc.enabled;
    record.userValue = desc.userValue;
    impl_->BuildShape(record);
    const ColliderId id = impl_->colliders.Add(std::move(record));
    impl_->Relink(id, impl_->colliders.Live(id));
    return id;
}

CollisionFlags PhysicsWorld::Move(ColliderId controller, const Vec3& displacement, float deltaTime) {
    ColliderRecord* record = impl_->Controller(controller, "Move");
    if (record == nullptr) return CollisionFlags::None;
    return impl_->MoveController(controller, *record, displacement, deltaTime);
}

void PhysicsWorld::SetControllerPosition(ColliderId controller, const Vec3& position) {
    ColliderRecord* record = impl_->Controller(controller, "SetControllerPosition");
    if (record == nullptr) return;
    if (!internal::Finite(position)) {
        internal::Warn("SetControllerPosition", "the position is not a finite vector");
        return;
    }
    record->controller->position = position;
    // A teleport leaves the ground behind; the next Move finds it again.
    record->controller->state = ControllerState{};
    impl_->PlaceObject(*record);
}

void PhysicsWorld::SetControllerCapsule(ColliderId controller, const ControllerCapsule& capsule) {
    ColliderRecord* record = impl_->Controller(controller, "SetControllerCapsule");
    if (record == nullptr) return;
    record->controller->capsule = internal::Checked(capsule, "SetControllerCapsule");
    record->shape = internal::ShapeOf(record->controller->capsule);
    impl_->BuildShape(*record);
    impl_->Relink(controller, *record);
}

Vec3 PhysicsWorld::ControllerPosition(ColliderId controller) const {
    const ColliderRecord* record = impl_->colliders.Find(controller);
    return record != nullptr && record->controller ? record->controller->position : Vec3{0.f};
}

ControllerCapsule PhysicsWorld::ControllerCapsuleOf(ColliderId controller) const {
    const ColliderRecord* record = impl_->colliders.Find(controller);
    return record != nullptr && record->controller ? record->controller->capsule : ControllerCapsule{};
}

ControllerState PhysicsWorld::ControllerStateOf(ColliderId controller) const {
    const ColliderRecord* record = impl_->colliders.Find(controller);
    return record != nullptr && record->controller ? record->controller->state : ControllerState{};
}

std::span<const ControllerHit> PhysicsWorld::ControllerHits(ColliderId controller) const {
    const ColliderRecord* record = impl_->colliders.Find(controller);
    if (record == nullptr || !record->controller) return {};
    return record->controller->hits;
}

}  // namespace engine
