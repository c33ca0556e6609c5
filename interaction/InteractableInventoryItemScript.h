#pragma once
// A pickup that can also be stored in the inventory.
//
// - Type INVENTORY at creation (after the pickup's creation); it needs a rigid body, or an error is logged.
// - `directoInventario` items go straight into the inventory when taken. Stackable items of one type share
//   one inventory entry with a count.
// - A consumable item (`canBeConsumed`) needs an InventoryConsumer on its object; its absence is reported
//   once before the first frame.

#include <string>

#include "interaction/InteractablePickupScript.h"
#include "interaction/InventoryManagerScript.h"
#include "platform/core/Handle.h"

namespace umbravox {

class InventoryConsumer;

class InteractableInventoryItemScript : public InteractablePickupScript {
  public:
    using eInventoryItems = InventoryManagerScript::eInventoryItems;

    eInventoryItems inventoryItemType = eInventoryItems::Blocked;  // the item type
    int inventoryQuantity = 1;                                     // exposed; adding always counts one
    bool directoInventario = false;                                // straight into the inventory
    bool pickupPermitted = true;                                   // may be taken at all
    bool canBeHeld = false;                                        // actions an inventory screen offers
    bool canBeDropped = false;
    bool canBeConsumed = false;
    std::string itemName = "New Inventory Item";  // key of the item name
    bool stackable = false;                       // one entry with a count per type
    engine::Ref<InventoryConsumer> myConsumer;    // found before the first frame, consumables only

    void OnCreate() override;
    void OnStart() override;

    // The localized item name.
    [[nodiscard]] std::string ItemName() const;
    // Turns the item into another type (a held stick becomes a pass).
    void ChangeTypeItem(eInventoryItems type);
    void CambiaPickup(bool permitted) { pickupPermitted = permitted; }
    // Forbids taking the item for 1.5 s.
    void restarPickup();
    void consumeInventoryItem();
};

}  // namespace umbravox
