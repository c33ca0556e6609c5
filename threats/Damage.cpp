/*
 * Hands a collision to the enemy's state machine when the other object is a stone; contacts
 * without an object are ignored.
 */
#include "threats/Damage.h"

#include "ai/StateController.h"
#include "platform/core/Object.h"

namespace umbravox {

void Damage::OnCollisionEnter(const engine::CollisionContact& contact) {
    if (contact.other != nullptr && contact.other->CompareTag("Piedra")) mState->Aturdida();
}

}  // namespace umbravox
