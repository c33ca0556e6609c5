/*
 * Extends the pickup with an item type, a temporary ban on taking it and consumption through a
 * separate component. OnCreate and OnStart run the pickup's own versions first and then add the
 * inventory part.
 */
#include "interaction/InteractableInventoryItemScript.h"

#include "interaction/InventoryConsumer.h"
#include "interaction/PhysicsOps.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace umbravox {

namespace {
constexpr float kPickupPause = 1.5f;  // s an item may not be taken after restarPickup
}

void InteractableInventoryItemScript::OnCreate() {
    InteractablePickupScript::OnCreate();
    // Has to follow the base call, which sets the type to PICKUP.
    interactionType = eInteractionType::INVENTORY;
    if (BodyOf(object()) == nullptr)
        engine::Log::Error("KyvInteractableInventoryItemScript:: Object '" + object().name() +
                           "' has no Rigidbody. Inventory items must have a Rigidbody.");
}

void InteractableInventoryItemScript::OnStart() {
    InteractablePickupScript::OnStart();
    // Items that cannot be consumed leave myConsumer empty and skip the warning.
    if (!canBeConsumed) return;
    myConsumer = GetComponent<InventoryConsumer>();
    if (!myConsumer)
        engine::Log::Warning(
            "KyvInteractableInventoryItemScript:: Object '" + object().name() +
            "' has no KyvInventoryConsumer attached, but is marked as consumable! Consuming this "
            "item will cause errors.");
}

std::string InteractableInventoryItemScript::ItemName() const {
    return Localize(itemName);
}

void InteractableInventoryItemScript::ChangeTypeItem(eInventoryItems type) {
    engine::Log::Info("ahora el objeto en mano es del tipo" + InventoryManagerScript::ItemTypeName(type));
    // Only the type changes; the name, the stackable flag and the permitted actions stay those of
    // the old item.
    inventoryItemType = type;
}

void InteractableInventoryItemScript::restarPickup() {
    pickupPermitted = false;
    engine::Log::Info("Cogem noe");
    // When the pause ends the item may be taken again, whatever CambiaPickup has set in the
    // meantime.
    InvokeCall("restarPickup", kPickupPause, [this] { pickupPermitted = true; });
}

void InteractableInventoryItemScript::consumeInventoryItem() {
    if (!canBeConsumed) return;
    // With no consumer found the call simply does nothing.
    if (InventoryConsumer* consumer = myConsumer.TryGet()) consumer->consumeItem();
}

}  // namespace umbravox
