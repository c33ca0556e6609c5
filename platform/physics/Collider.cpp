/*
 * Ties a collider to the physics system and to its object's place in the hierarchy. OnEnable looks
 * the system up in the world and hands the collider over; the later notices go through system_,
 * which is null unless registered, so they then do nothing. The pose and geometry calls read only
 * the object and the shape.
 */
#include "platform/physics/Collider.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/internal/ShapeGeometry.h"

namespace engine {

Rigidbody* Collider::attachedRigidbody() const {
    // A controller reports no body even when a parent has one, so it is not taken for part of that
    // body.
    if (IsCharacterController()) return nullptr;
    return object().GetComponentInParent<Rigidbody>();
}

bool Collider::IsStaticGeometry() const {
    return IsActiveAndEnabled() && !isTrigger && !IsCharacterController() && attachedRigidbody() == nullptr;
}

PhysicsPose Collider::WorldPose() const {
    const Object& o = object();
    return PhysicsPose{o.Position(), o.Rotation(), o.LossyScale()};
}

void Collider::AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const {
    internal::AppendShapeTriangles(Shape(), WorldPose(), vertices, indices);
}

bool Collider::ShapeDiffers(const ColliderShape& last) const {
    return !internal::SameShape(Shape(), last);
}

void Collider::SetTrigger(bool value) {
    isTrigger = value;
    if (system_ != nullptr) system_->ColliderTriggerChanged(*this);
}

void Collider::OnEnable() {
    if (auto* system = world().GetSystem<PhysicsSystem>()) system->ColliderEnabled(*this);
}

void Collider::OnDisable() {
    if (system_ != nullptr) system_->ColliderDisabled(*this);
}

void Collider::OnDestroy() {
    if (system_ != nullptr) system_->ColliderDestroyed(*this);
}

}  // namespace engine
