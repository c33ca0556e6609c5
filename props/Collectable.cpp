/*
 * Destroys the marker's whole object on a trigger entry, without checking what entered.
 */
#include "props/Collectable.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void Collectable::OnTriggerEnter(const engine::TriggerContact& /*contact*/) {
    world().Destroy(&object());
}

}  // namespace umbravox
