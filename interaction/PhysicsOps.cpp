/*
 * Wraps the physics engine for the interaction code: ray queries, changes to a carried object's
 * body, and collider edits. The ray functions fetch the physics system from the world on each
 * call, while the body functions share BodyOf and skip objects without a Rigidbody.
 * SetCollidersTrigger works on the whole object tree, the body functions on the object's own body.
 * No state is kept between calls.
 */
#include "interaction/PhysicsOps.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/MeshCollider.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"

namespace umbravox {

std::optional<ViewRayHit> CastViewRay(engine::World& world, const engine::Vec3& origin,
                                      const engine::Vec3& direction, float length, int layerMask) {
    auto* physics = world.GetSystem<engine::PhysicsSystem>();
    if (physics == nullptr) return std::nullopt;
    auto hit = physics->Raycast(origin, direction, length, static_cast<engine::LayerMask>(layerMask));
    // A hit that names no object counts as a miss, so callers can use ViewRayHit::object without a
    // null check.
    if (!hit || hit->object == nullptr) return std::nullopt;
    return ViewRayHit{hit->object, hit->rigidbodyObject, hit->point, hit->distance};
}

engine::Vec3 ClearOfSurfaces(engine::World& world, const engine::Vec3& origin, const engine::Vec3& target,
                             float clearance, int layer) {
    auto* physics = world.GetSystem<engine::PhysicsSystem>();
    const engine::Vec3 way = target - origin;
    const float length = glm::length(way);
    // A zero length has no direction and would divide by zero below; a negative layer cannot be
    // looked up in the collision matrix.
    if (physics == nullptr || length <= 0.f || layer < 0) return target;
    // Collects one bit for each layer that collides with `layer`: if those are 0 and 3, the mask
    // is 1 | 8 = 9.
    engine::LayerMask solids = 0;
    for (int other = 0; other < 32; ++other)
        if (physics->LayersCollide(layer, other)) solids |= engine::LayerMask{1} << other;
    const engine::Vec3 direction = way / length;
    // The ray runs `clearance` past the target, because a surface just behind it would also be too
    // close. With a length of 2 and a clearance of 0.3 it is 2.3 long, and a hit at 2.1 pulls the
    // point back to 1.8.
    auto hit = physics->Raycast(origin, direction, length + clearance, solids, engine::QueryTriggers::Ignore);
    if (!hit || hit->distance >= length + clearance) return target;
    // A surface nearer than `clearance` would give a negative distance; the clamp then returns
    // `origin` instead of a point behind it.
    return origin + direction * std::max(0.f, hit->distance - clearance);
}

engine::Rigidbody* BodyOf(const engine::Object& object) {
    return object.GetComponent<engine::Rigidbody>();
}

// False also means that there is no body at all, so it does not prove that the object is dynamic.
bool IsKinematic(const engine::Object& object) {
    engine::Rigidbody* body = BodyOf(object);
    return body != nullptr && body->isKinematic;
}

void SetKinematic(engine::Object& object, bool kinematic) {
    if (engine::Rigidbody* body = BodyOf(object)) body->isKinematic = kinematic;
}

void SetUseGravity(engine::Object& object, bool useGravity) {
    if (engine::Rigidbody* body = BodyOf(object)) body->useGravity = useGravity;
}

void StopBody(engine::Object& object) {
    if (engine::Rigidbody* body = BodyOf(object)) {
        body->velocity = engine::Vec3(0.f);
        body->angularVelocity = engine::Vec3(0.f);
    }
}

// Divides by the mass, which must not be zero: an impulse of 6 on a mass of 2 adds 3 to the
// velocity.
void AddImpulse(engine::Object& object, const engine::Vec3& impulse) {
    // Through the velocity field: a body that has just stopped being kinematic is dynamic only from the next
    // fixed step, and forces on a kinematic body are dropped.
    if (engine::Rigidbody* body = BodyOf(object)) body->velocity += impulse / body->mass;
}

// Writes one value to the whole tree without remembering the earlier ones, so a later call with
// false makes those colliders solid whatever they were before.
void SetCollidersTrigger(engine::Object& object, bool isTrigger) {
    for (engine::Collider* collider : object.GetComponentsInChildren<engine::Collider>(true))
        if (!collider->IsCharacterController()) collider->isTrigger = isTrigger;
}

bool CopyColliderAsTrigger(const engine::Object& from, engine::Object& to, std::string& unhandled) {
    if (auto* mesh = from.GetComponent<engine::MeshCollider>()) {
        auto* copy = to.AddComponent<engine::MeshCollider>();
        copy->vertices = mesh->vertices;
        copy->triangles = mesh->triangles;
        // Convex is forced whatever the source uses, so the trigger of a hollow mesh also covers
        // its hollows.
        copy->convex = true;
        copy->isTrigger = true;
        return true;
    }
    if (auto* sphere = from.GetComponent<engine::SphereCollider>()) {
        auto* copy = to.AddComponent<engine::SphereCollider>();
        copy->radius = sphere->radius;
        copy->center = sphere->center;
        copy->isTrigger = true;
        return true;
    }
    if (auto* capsule = from.GetComponent<engine::CapsuleCollider>()) {
        auto* copy = to.AddComponent<engine::CapsuleCollider>();
        copy->height = capsule->height;
        copy->radius = capsule->radius;
        copy->center = capsule->center;
        copy->direction = capsule->direction;
        copy->isTrigger = true;
        return true;
    }
    if (auto* box = from.GetComponent<engine::BoxCollider>()) {
        auto* copy = to.AddComponent<engine::BoxCollider>();
        copy->size = box->size;
        copy->center = box->center;
        copy->isTrigger = true;
        return true;
    }
    // `unhandled` is written only on this path: the type name of an unsupported collider, or
    // "none" when the object has no collider.
    auto* other = from.GetComponent<engine::Collider>();
    unhandled = other != nullptr ? other->TypeName() : std::string("none");
    return false;
}

}  // namespace umbravox
