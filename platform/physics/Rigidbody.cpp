/*
 * Forwards a body's forces, moves and sleep requests to the physics system, passing the component
 * itself as the handle. Each call first tests `system_`, which is private and never assigned here,
 * so setting it is left to the friend class PhysicsSystem. With a null pointer, forces and sleep
 * requests are logged and dropped, while moves go straight to the object.
 */
#include "platform/physics/Rigidbody.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {
namespace {

// Returns void so that callers can log and leave in a single `return` statement.
void NotSimulated(const Rigidbody& body, const char* operation) {
    Log::Warning("Rigidbody on '" + body.object().Path() + "': " + operation +
                 " ignored, there is no physics system");
}

}  // namespace

void Rigidbody::AddForce(const Vec3& force, ForceMode mode) {
    if (system_ == nullptr) return NotSimulated(*this, "AddForce");
    system_->AddForce(*this, force, mode);
}

void Rigidbody::AddTorque(const Vec3& torque, ForceMode mode) {
    if (system_ == nullptr) return NotSimulated(*this, "AddTorque");
    system_->AddTorque(*this, torque, mode);
}

void Rigidbody::AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier,
                                  ForceMode mode) {
    if (system_ == nullptr) return NotSimulated(*this, "AddExplosionForce");
    system_->AddExplosionForce(*this, force, position, radius, upwardsModifier, mode);
}

void Rigidbody::MovePosition(const Vec3& position) {
    // No warning here, unlike AddForce: the move still happens, as a plain transform change.
    if (system_ == nullptr) {
        object().SetPosition(position);
        return;
    }
    system_->MovePosition(*this, position);
}

void Rigidbody::MoveRotation(const Quat& rotation) {
    if (system_ == nullptr) {
        object().SetRotation(rotation);
        return;
    }
    system_->MoveRotation(*this, rotation);
}

void Rigidbody::Sleep() {
    if (system_ == nullptr) return NotSimulated(*this, "Sleep");
    system_->SetSleeping(*this, true);
}

void Rigidbody::WakeUp() {
    if (system_ == nullptr) return NotSimulated(*this, "WakeUp");
    system_->SetSleeping(*this, false);
}

bool Rigidbody::IsSleeping() const {
    // Without a system the answer is false, so false does not prove the body is being simulated.
    return system_ != nullptr && system_->IsSleeping(*this);
}

void Rigidbody::OnEnable() {
    // Looks the system up in the world because `system_` can still be null at this point.
    if (auto* system = world().GetSystem<PhysicsSystem>()) system->BodyEnabled(*this);
}

void Rigidbody::OnDisable() {
    if (system_ != nullptr) system_->BodyDisabled(*this);
}

void Rigidbody::OnDestroy() {
    if (system_ != nullptr) system_->BodyDestroyed(*this);
}

}  // namespace engine
