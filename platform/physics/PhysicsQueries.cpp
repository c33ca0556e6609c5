// PhysicsWorld queries: rays, sphere sweeps and sphere overlaps, filtered by layer and trigger flag.
//
// [SECTION] Filters and callbacks — which Bullet objects and compound children a query may report
// [SECTION] Queries

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/internal/PhysicsWorldImpl.h"
#include "platform/physics/internal/QueryFilter.h"

namespace engine {
namespace internal {

// [SECTION] Filters and callbacks

bool QueryFilter::AdmitsObject(const btCollisionObject* object) const {
    if (object == ignore) return false;
    // Bullet leaves three user indices to the application: the first carries the role, the second
    // the collider's slot, the third the packed query tag. An object without a role is never
    // reported.
    const auto role = static_cast<ObjectRole>(object->getUserIndex());
    if (role == ObjectRole::None) return false;
    if (role == ObjectRole::Body) return true;  // its children are judged one by one
    // Query mode decides from the object alone, without looking up a record, because this runs for
    // every candidate the broadphase offers.
    if (mode == Mode::Query) {
        // Only objects in the world are met, and those are enabled: the tag says the rest.
        const int tag = object->getUserIndex3();
        if (triggers == QueryTriggers::Ignore && (tag & kQueryTagTrigger) != 0) return false;
        // The low five bits of the tag are the layer, 0 to 31, so a tag whose low bits hold 3
        // needs bit 3 in the mask. An empty mask admits nothing.
        return (mask & LayerBit(tag & 31)) != 0;
    }
    // A controller needs the record, since its rule depends on the owning body's layer too. A slot
    // that holds no record is refused.
    const ColliderRecord* record = impl.colliders.AtSlot(static_cast<std::uint32_t>(object->getUserIndex2()));
    return record != nullptr && Admits(*record, impl.bodies.Find(record->body));
}

// Judges one collider by its record: children of a body come here in both modes, stand-alone
// colliders only for a controller. A null body means the collider is static.
bool QueryFilter::Admits(const ColliderRecord& record, const BodyRecord* body) const {
    if (!record.enabled) return false;
    if (mode == Mode::Query) {
        if (triggers == QueryTriggers::Ignore && record.isTrigger) return false;
        // Queries go by the collider's own layer even when it sits on a body. With a collider on
        // layer 5 and its body on layer 2, the mask needs bit 5, while a controller below asks the
        // layer matrix about 2.
        return (mask & LayerBit(record.layer)) != 0;
    }
    // A controller meets what a contact would: solid colliders whose contact layer collides with its own.
    if (record.isTrigger) return false;
    const int layer = body != nullptr ? body->desc.layer : record.layer;
    return impl.LayersCollide(layer, controllerLayer);
}

// The test of target itself must come first: an empty one has no record to dereference.
bool QueryFilter::Admits(const Target& target) const {
    return target && Admits(*target.record, target.bodyRecord);
}

namespace {

int ChildIndex(const btCollisionWorld::LocalShapeInfo* info) {
    // Compounds report the child there; other shapes report a triangle or nothing, which Resolve ignores.
    return info != nullptr ? info->m_triangleIndex : -1;
}

PhysicsRayHit MakeHit(const Target& target, const Vec3& point, const Vec3& normal, float distance) {
    PhysicsRayHit hit;
    hit.collider = target.collider;
    hit.body = target.body;
    hit.colliderUser = target.record->userValue;
    // 0 stands for "no body"; PhysicsSystem numbers its keys from 1 and reads it that way.
    hit.bodyUser = target.bodyRecord != nullptr ? target.bodyRecord->desc.userValue : 0;
    hit.point = point;
    hit.normal = normal;
    hit.distance = distance;
    return hit;
}

// Bullet drives this in two steps: needsCollision for each object whose bounds the ray meets, then
// addSingleResult for each surface hit. The fraction given back tells Bullet how much of the ray
// is still worth testing.
struct RayCallback final : btCollisionWorld::RayResultCallback {
    RayCallback(const QueryFilter& queryFilter, bool collectAll) : filter(queryFilter), all(collectAll) {}

    // Replaces Bullet's own group and mask test, so collision filter groups have no say in
    // queries.
    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AdmitsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    // Giving back m_closestHitFraction unchanged turns a hit down without shortening the ray. If a
    // child at 0.3 is refused, a wall at 0.6 is still reported.
    btScalar addSingleResult(btCollisionWorld::LocalRayResult& result, bool normalInWorldSpace) override {
        // Taken out now because the shape info is a temporary of Bullet's that does not outlive
        // this call.
        const int child = ChildIndex(result.m_localShapeInfo);
        // A collider's own object passed needsCollision on its tag; a body's children are judged here.
        if (static_cast<ObjectRole>(result.m_collisionObject->getUserIndex()) == ObjectRole::Body &&
            !filter.Admits(filter.impl.Resolve(result.m_collisionObject, child)))
            return m_closestHitFraction;
        // Bullet says per hit which space the normal is in. A local one is only rotated, since a
        // direction has no position to move.
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_collisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // The base class's hasHit() reads this member.
        m_collisionObject = result.m_collisionObject;
        const Found hit{result.m_collisionObject, child, result.m_hitFraction, ToVec3(normal)};
        if (all) {
            found.push_back(hit);
            return m_closestHitFraction;  // stays 1: every hit along the ray
        }
        // Bullet only reports hits nearer than the last one given back, so this one is the nearest yet.
        nearest = hit;
        // Shortening the ray is what makes the last hit the nearest: after one at 0.4, Bullet
        // drops a later one at 0.5. Without this line the last object visited would win.
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }

    // What was hit is looked up once, for the hits kept.
    struct Found {
        const btCollisionObject* object;
        int child;
        // Share of the ray from start to end, 0 to 1; the callers multiply it by the length they
        // cast.
        float fraction;
        Vec3 normal;
    };
    // Held by reference, so the filter has to outlive the callback; the functions below keep both
    // for the length of one query.
    const QueryFilter& filter;
    bool all;
    std::vector<Found> found;      // every hit, when collecting all
    std::optional<Found> nearest;  // otherwise
};

// Keeps the nearest admitted hit of a moving convex shape. Unlike the ray callback it resolves
// each hit at once, for every kind of object, because the full filter is applied to the result.
struct SweepCallback final : btCollisionWorld::ConvexResultCallback {
    SweepCallback(const QueryFilter& queryFilter, const Vec3& sweepDirection, bool skipReceding)
        : filter(queryFilter), direction(sweepDirection), receding(skipReceding) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AdmitsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // Surfaces the shape moves away from or along do not stop it; it may start touching them.
        if (receding && glm::dot(ToVec3(normal), direction) > -1e-4f) {
            // Moving along (1,0,0), a floor with normal (0,1,0) gives 0 and is skipped, while a
            // wall facing back with (-1,0,0) gives -1 and stops the shape. The small negative
            // limit lets rounding on a grazed surface count as "along".
            return m_closestHitFraction;
        }
        const Target target =
            filter.impl.Resolve(result.m_hitCollisionObject, ChildIndex(result.m_localShapeInfo));
        if (!filter.Admits(target)) return m_closestHitFraction;
        // On a tie the first hit stays. The check on hit lets the very first one through even at
        // fraction 1, the value the search starts from, so a surface right at the end of the sweep
        // counts.
        if (result.m_hitFraction >= m_closestHitFraction && hit) return m_closestHitFraction;
        hit = true;
        // Despite its name, m_hitPointLocal holds a world position in Bullet's convex sweeps, so
        // it needs no transform.
        best = SweepHit{target, result.m_hitFraction, ToVec3(result.m_hitPointLocal), ToVec3(normal)};
        m_closestHitFraction = result.m_hitFraction;
        return result.m_hitFraction;
    }

    const QueryFilter& filter;
    Vec3 direction;
    bool receding;
    bool hit = false;
    SweepHit best;
};

struct OverlapCallback final : btCollisionWorld::ContactResultCallback {
    OverlapCallback(const QueryFilter& queryFilter, const btCollisionObject& probe)
        : filter(queryFilter), self(probe) {}

    bool needsCollision(btBroadphaseProxy* proxy) const override {
        return filter.AdmitsObject(static_cast<const btCollisionObject*>(proxy->m_clientObject));
    }

    btScalar addSingleResult(btManifoldPoint&, const btCollisionObjectWrapper* wrap0, int, int index0,
                             const btCollisionObjectWrapper* wrap1, int, int index1) override {
        // Bullet may put the probe on either side of the pair, so the other object and its child
        // index have to be picked from the same side.
        const bool firstIsProbe = wrap0->getCollisionObject() == &self;
        const btCollisionObjectWrapper* other = firstIsProbe ? wrap1 : wrap0;
        const Target target =
            filter.impl.Resolve(other->getCollisionObject(), firstIsProbe ? index1 : index0);
        // Called once per contact point, so one collider can be added several times; OverlapSphere
        // removes the repeats.
        if (filter.Admits(target)) found.push_back(target.collider);
        // Bullet makes no use of this value for contact tests.
        return 0.f;
    }

    const QueryFilter& filter;
    const btCollisionObject& self;
    std::vector<ColliderId> found;
};

}  // namespace

std::optional<SweepHit> Sweep(PhysicsWorldImpl& impl, const btConvexShape& shape, const btTransform& from,
                              const Vec3& direction, float distance, const QueryFilter& filter,
                              bool skipReceding) {
    // Both ends share one rotation, so the shape slides without turning. The direction must be a
    // unit vector for the resulting fraction to be a share of distance.
    const btTransform to(from.getBasis(), from.getOrigin() + ToBt(direction * distance));
    SweepCallback callback(filter, direction, skipReceding);
    impl.world.convexSweepTest(&shape, from, to, callback, 0.f);
    if (!callback.hit) return std::nullopt;
    return callback.best;
}

// Expects a unit direction and a positive distance, and checks neither; Raycast does so before
// calling.
std::optional<PhysicsRayHit> CastRay(PhysicsWorldImpl& impl, const Vec3& origin, const Vec3& direction,
                                     float maxDistance, const QueryFilter& filter) {
    // An endless maxDistance is allowed and cut here. Multiplied into the ray as it is, infinity
    // times a zero component would give NaN.
    const float length = std::min(maxDistance, kMaxQueryDistance);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + direction * length);
    RayCallback callback(filter, false);
    impl.world.rayTest(from, to, callback);
    const auto& nearest = callback.nearest;
    if (!nearest) return std::nullopt;
    const Target target = impl.Resolve(nearest->object, nearest->child);
    if (!target) return std::nullopt;
    // The fraction belongs to the shortened ray, so it is scaled by length and not by maxDistance:
    // 0.25 of a 40 long ray is 10.
    const float distance = nearest->fraction * length;
    Vec3 normal = math::SafeNormalize(nearest->normal);
    // A triangle can be hit from behind; the normal is turned so that it faces back towards the
    // origin.
    if (glm::dot(normal, direction) > 0.f) normal = -normal;
    return MakeHit(target, origin + direction * distance, normal, distance);
}

}  // namespace internal

using internal::QueryFilter;
using internal::ToBt;
using internal::ToVec3;

namespace {

bool Finite(const Vec3& v) {
    return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z);
}

// A point or a size that is not a number (or endless) answers nothing: Bullet's tree would walk it
// unpredictably. Said once per call, as for any other bad value.
bool Admits(const char* operation, const Vec3& point, float radius = 1.f) {
    // Callers without a radius rely on the default, which always passes. When both values are bad,
    // the warning names the point.
    if (Finite(point) && std::isfinite(radius)) return true;
    Log::Warning(std::string("PhysicsWorld::") + operation + ": the " + (Finite(point) ? "radius" : "point") +
                 " is not finite; nothing is found");
    return false;
}

// Unit direction, or nullopt for a direction too short to have one.
std::optional<Vec3> UnitDirection(const Vec3& direction) {
    const float length = glm::length(direction);
    // Written as a negated comparison so that NaN fails too. The length also overflows to infinity
    // for huge finite vectors, such as components of 1e20 whose squares exceed a float, and those
    // are refused as well.
    if (!(length > 1e-8f) || !std::isfinite(length)) return std::nullopt;
    return direction / length;
}

}  // namespace

// [SECTION] Queries

std::optional<PhysicsRayHit> PhysicsWorld::Raycast(const Vec3& origin, const Vec3& direction,
                                                   float maxDistance, LayerMask layerMask,
                                                   QueryTriggers triggers) const {
    const auto unit = UnitDirection(direction);
    // A missing direction or a distance that is zero, negative or NaN ends the call quietly; only
    // a bad origin is logged, and only once the other two have passed.
    if (!unit || !(maxDistance > 0.f) || !Admits("Raycast", origin)) return std::nullopt;
    const QueryFilter filter{*impl_, QueryFilter::Mode::Query, layerMask, triggers};
    return internal::CastRay(*impl_, origin, *unit, maxDistance, filter);
}

std::optional<PhysicsRayHit> PhysicsWorld::Linecast(const Vec3& from, const Vec3& to, LayerMask layerMask,
                                                    QueryTriggers triggers) const {
    // Equal end points leave no direction, so the result is empty. The distance in the hit is in
    // world units from the start, not a share of the line.
    return Raycast(from, to - from, glm::length(to - from), layerMask, triggers);
}

std::vector<PhysicsRayHit> PhysicsWorld::RaycastAll(const Vec3& origin, const Vec3& direction,
                                                    float maxDistance, LayerMask layerMask,
                                                    QueryTriggers triggers) const {
    const auto unit = UnitDirection(direction);
    if (!unit || !(maxDistance > 0.f) || !Admits("RaycastAll", origin)) return {};
    const float length = std::min(maxDistance, kMaxQueryDistance);
    const QueryFilter filter{*impl_, QueryFilter::Mode::Query, layerMask, triggers};
    internal::RayCallback callback(filter, true);
    const btVector3 from = ToBt(origin);
    const btVector3 to = ToBt(origin + *unit * length);
    impl_->world.rayTest(from, to, callback);

    // Nearest first; a mesh hit on several triangles counts once, at its nearest.
    auto& found = callback.found;
    // The stable sort leaves hits at equal fractions in the order Bullet reported them. The
    // duplicate check below depends on this order, as it keeps whichever hit comes first.
    std::stable_sort(found.begin(), found.end(),
                     [](const auto& a, const auto& b) { return a.fraction < b.fraction; });
    std::vector<PhysicsRayHit> hits;
    for (const auto& f : found) {
        const internal::Target target = impl_->Resolve(f.object, f.child);
        // Compared by collider and not by body, so two colliders on one body give two hits.
        if (!target || std::any_of(hits.begin(), hits.end(),
                                   [&](const PhysicsRayHit& h) { return h.collider == target.collider; }))
            continue;
        const float distance = f.fraction * length;
        Vec3 normal = math::SafeNormalize(f.normal);
        if (glm::dot(normal, *unit) > 0.f) normal = -normal;
        hits.push_back(internal::MakeHit(target, origin + *unit * distance, normal, distance));
    }
    return hits;
}

std::optional<PhysicsRayHit> PhysicsWorld::SphereCast(const Vec3& origin, float radius, const Vec3& direction,
                                                      float maxDistance, LayerMask layerMask,
                                                      QueryTriggers triggers) const {
    const auto unit = UnitDirection(direction);
    if (!unit || !(maxDistance > 0.f) || !Admits("SphereCast", origin, radius)) return std::nullopt;
    // NaN and infinity were stopped above, which leaves zero and negative sizes for this warning.
    if (!(radius > 0.f)) {
        Log::Warning("PhysicsWorld::SphereCast: the radius must be positive, got " + std::to_string(radius));
        return std::nullopt;
    }
    const float length = std::min(maxDistance, kMaxQueryDistance);
    const btSphereShape sphere(radius);
    const QueryFilter filter{*impl_, QueryFilter::Mode::Query, layerMask, triggers};
    // Receding surfaces are not skipped here; a sphere that starts in contact is dealt with by the
    // fraction test that follows.
    const auto hit = internal::Sweep(*impl_, sphere, btTransform(btQuaternion::getIdentity(), ToBt(origin)),
                                     *unit, length, filter, false);
    // What the sphere overlaps where it starts is not something it runs into.
    if (!hit || hit->fraction <= 1e-6f) return std::nullopt;
    // This is how far the centre travels, not how far away the touched point is: a sphere of
    // radius 1 cast at a wall 10 away stops at about 9, with the hit point on the wall.
    const float distance = hit->fraction * length;
    return internal::MakeHit(hit->target, hit->point, math::SafeNormalize(hit->normal), distance);
}

std::vector<ColliderId> PhysicsWorld::OverlapSphere(const Vec3& centre, float radius, LayerMask layerMask,
                                                    QueryTriggers triggers) const {
    if (!(radius > 0.f) || !Admits("OverlapSphere", centre, radius)) return {};
    btSphereShape sphere(radius);
    // The probe is never added to the world; contactTest accepts an outside object. It holds only
    // a pointer to the sphere, which must therefore stay alive until the test is done.
    btCollisionObject probe;
    probe.setCollisionShape(&sphere);
    probe.setWorldTransform(btTransform(btQuaternion::getIdentity(), ToBt(centre)));
    const QueryFilter filter{*impl_, QueryFilter::Mode::Query, layerMask, triggers};
    internal::OverlapCallback callback(filter, probe);
    impl_->world.contactTest(&probe, callback);
    auto& found = callback.found;
    // std::unique removes only neighbours that are equal, hence the sort. It also gives callers
    // the colliders in id order.
    std::sort(found.begin(), found.end());
    found.erase(std::unique(found.begin(), found.end()), found.end());
    return found;
}

}  // namespace engine
