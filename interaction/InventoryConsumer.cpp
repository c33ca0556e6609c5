/*
 * Destroys its own object on the first update after consumption finishes, unless destruction has
 * already begun.
 */
#include "interaction/InventoryConsumer.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void InventoryConsumer::OnUpdate() {
    if (consumptionCompleted && !object().isBeingDestroyed()) world().Destroy(&object());
}

}  // namespace umbravox
