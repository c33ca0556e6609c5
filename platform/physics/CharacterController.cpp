/*
 * Hands moves to the physics system, keeps the list of hit listeners and describes the controller
 * as a capsule along Y.
 */
#include "platform/physics/CharacterController.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/PhysicsSystem.h"

namespace engine {

CollisionFlags CharacterController::Move(const Vec3& motion) {
    // Returning here leaves the hits, flags and velocity of the previous Move as they were.
    if (system() == nullptr) {
        Log::Warning("CharacterController on '" + object().Path() +
                     "': Move called while it is inactive, disabled or without a physics system");
        return CollisionFlags::None;
    }
    return system()->MoveController(*this, motion);
}

int CharacterController::AddHitListener(Component& owner,
                                        std::function<void(const ControllerColliderHit&)> listener) {
    if (!listener) {
        Log::Warning("CharacterController on '" + object().Path() + "': an empty hit listener was not added");
        return 0;
    }
    // Incrementing first makes the first id 1, which leaves 0 to mean "not added".
    listeners_.push_back(Listener{++lastListenerId_, Ref<Component>(&owner), std::move(listener)});
    return lastListenerId_;
}

void CharacterController::RemoveHitListener(int id) {
    // An id that matches no listener, such as 0, removes nothing.
    std::erase_if(listeners_, [id](const Listener& l) { return l.id == id; });
}

ColliderShape CharacterController::Shape() const {
    return CapsuleShape{center, radius, height, CapsuleAxis::Y};
}

}  // namespace engine
