/*
 * Keeps stored item objects and a count per type in step, so that a stack is one entry plus a
 * number while other items have an entry each. Adding, destroying and taking out all change the
 * count through CountOf(). A take-out runs from TakeOutItem() through RemoveById(), which settles
 * entry and count, and then to the interaction manager, which receives the item. Entries are
 * references that can become empty, so the searches test them before use.
 */
#include "interaction/InventoryManagerScript.h"

#include <algorithm>

#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

namespace {
// Takes an int because TakeOut is private to the class. The cases follow its order, Drop 0, Hold 1
// and Consume as the default, so reordering the enum would put wrong names in the error logs.
const char* TakeOutName(int how) {
    switch (how) {
        case 0:
            return "dropItemFromInventory";
        case 1:
            return "holdItemFromInventory";
        default:
            return "consumeItemFromInventory";
    }
}
}  // namespace

void InventoryManagerScript::OnCreate() {
    // A second instance returns before it claims the slot, so the first one stays reachable with
    // its contents. An empty slot is simply taken over.
    if (Instance && Instance.TryGet() != this) {
        engine::Log::Warning(
            "KyvInventoryManagerScript:: Duplicate instance of KyvInventoryManagerScript, deleting second "
            "one.");
        world().Destroy(&object());
        return;
    }
    Instance = this;
    inventoryItems.clear();
    inventoryQuantities.fill(0);
    notes.clear();
}

void InventoryManagerScript::OnDestroy() {
    ReleaseInstance(Instance, this);
}

// The table must stay in enum order, since the value is the index. A value outside it comes back
// as its number, so 20 gives "20".
std::string InventoryManagerScript::ItemTypeName(eInventoryItems type) {
    static const char* const names[kItemTypeCount] = {
        "Blocked",   "Palanca",  "BlockEver", "Fuse", "KeyTool",    "KeySP1", "KeySP2", "Partitura",
        "PaloLargo", "PassCode", "KeyBox",    "Clip", "PistolMind", "Verja",  "Guante"};
    int i = static_cast<int>(type);
    return i >= 0 && i < kItemTypeCount ? names[i] : std::to_string(i);
}

// Returns a reference so that callers can change the count in place. An out-of-range type gets a
// shared dummy, reset to 0 on each such call, so writes to it never reach a real count.
int& InventoryManagerScript::CountOf(eInventoryItems type) {
    static int outOfRange = 0;
    int i = static_cast<int>(type);
    if (i < 0 || i >= kItemTypeCount) {
        engine::Log::Warning("KyvInventoryManagerScript:: item type " + std::to_string(i) +
                             " is out of range.");
        outOfRange = 0;
        return outOfRange;
    }
    return inventoryQuantities[static_cast<std::size_t>(i)];
}

// Unlike CountOf(), answers 0 for an out-of-range type without logging.
int InventoryManagerScript::inventoryQuantity(eInventoryItems type) const {
    int i = static_cast<int>(type);
    return i >= 0 && i < kItemTypeCount ? inventoryQuantities[static_cast<std::size_t>(i)] : 0;
}

// Null is refused first, because an entry whose object is gone could otherwise match it.
bool InventoryManagerScript::Contains(const InteractableInventoryItemScript* item) const {
    return item != nullptr && std::any_of(inventoryItems.begin(), inventoryItems.end(),
                                          [item](const auto& entry) { return entry.TryGet() == item; });
}

bool InventoryManagerScript::addInventoryItem(InteractableInventoryItemScript* item) {
    if (item == nullptr) {
        engine::Log::Warning("KyvInventoryManagerScript.addInventoryItem() was given no item.");
        return false;
    }
    int& count = CountOf(item->inventoryItemType);
    // Decided before the count rises. Three stackable items of one type give true, false, false
    // and leave one entry with count 3.
    bool ownEntry = !item->stackable || count == 0;
    if (ownEntry) inventoryItems.emplace_back(item);
    ++count;
    return ownEntry;
}

void InventoryManagerScript::destroyInventoryItemsOfType(eInventoryItems type, int quantity) {
    int& count = CountOf(type);
    // Checked before anything is removed, so a request that is too large changes nothing.
    if (count < quantity) {
        engine::Log::Error("KyvInventoryManagerScript.destroyInventoryItemsOfType() asked to destroy " +
                           std::to_string(quantity) + " items of type '" + ItemTypeName(type) +
                           "', but there are only " + std::to_string(count) + " items. Doing nothing.");
        return;
    }
    // Removes one item per pass. For a stack of 3 and quantity 3, two passes only lower the count
    // to 1, and the third erases the entry, destroys its object and reaches 0.
    for (int n = 0; n < quantity; ++n) {
        auto it = std::find_if(inventoryItems.begin(), inventoryItems.end(), [type](const auto& entry) {
            return entry && entry->inventoryItemType == type;
        });
        if (it == inventoryItems.end()) continue;
        // Fetched before the erase, which invalidates the iterator.
        InteractableInventoryItemScript* item = it->Get();
        if (item->stackable && count != 1) {
            --count;
            continue;
        }
        inventoryItems.erase(it);
        world().Destroy(&item->object());
        --count;
    }
}

// Finds the entry by its object's id and takes one item out. A stack of 3 keeps its entry, hands
// out a copy and drops to 2; at count 1 the original itself is handed out and the entry goes.
InteractableInventoryItemScript* InventoryManagerScript::RemoveById(int instanceID) {
    auto it = std::find_if(inventoryItems.begin(), inventoryItems.end(), [instanceID](const auto& entry) {
        return entry && entry->object().instanceId() == instanceID;
    });
    if (it == inventoryItems.end()) return nullptr;
    InteractableInventoryItemScript* entry = it->Get();
    int& count = CountOf(entry->inventoryItemType);
    InteractableInventoryItemScript* handedOut = entry;
    if (entry->stackable && count != 1) {
        // The stack keeps its entry; the player gets a copy, inactive under the same anchor like the
        // original.
        engine::Object& copy = world().Instantiate(entry->object(), entry->object().parent());
        copy.SetName(entry->object().name());
        handedOut = copy.GetComponent<InteractableInventoryItemScript>();
        if (handedOut == nullptr) {  // a copy carries its original's components; never expected
            world().Destroy(&copy);
            return nullptr;
        }
        // The original's put-back place already exists; the copy must not make a second one.
        handedOut->autoGeneratePutBackObject = false;
    } else {
        inventoryItems.erase(it);
    }
    // Lowered last, so the stack test above still counts the item being taken, and a failed copy
    // leaves the count as it was.
    --count;
    return handedOut;
}

int InventoryManagerScript::TakeOutItem(int instanceID, TakeOut how) {
    InteractionManagerScript* manager = InteractionManagerScript::Instance.TryGet();
    if (manager == nullptr) {
        // Without the manager the item would leave the inventory and never arrive anywhere.
        engine::Log::Error(std::string("KyvInventoryManagerScript.") + TakeOutName(static_cast<int>(how)) +
                           "() found no interaction manager; the item stays stored.");
        return -1;
    }
    InteractableInventoryItemScript* item = RemoveById(instanceID);
    if (item == nullptr) {
        engine::Log::Error(std::string("KyvInventoryManagerScript.") + TakeOutName(static_cast<int>(how)) +
                           "() could not find inventory item with instanceID '" + std::to_string(instanceID) +
                           "'");
        return -1;
    }
    // Kept before the hand-over, so the final count does not depend on the item still existing.
    eInventoryItems type = item->inventoryItemType;
    switch (how) {
        case TakeOut::Drop:
            manager->dropObjectFromInventory(item);
            break;
        case TakeOut::Hold:
            manager->holdObjectFromInventory(item);
            break;
        case TakeOut::Consume:
            manager->consumeObjectFromInventory(item);
            break;
    }
    // Read after the hand-over: a blocked throw puts the item back.
    return inventoryQuantity(type);
}

int InventoryManagerScript::dropItemFromInventory(int instanceID) {
    return TakeOutItem(instanceID, TakeOut::Drop);
}

int InventoryManagerScript::holdItemFromInventory(int instanceID) {
    return TakeOutItem(instanceID, TakeOut::Hold);
}

int InventoryManagerScript::consumeItemFromInventory(int instanceID) {
    return TakeOutItem(instanceID, TakeOut::Consume);
}

std::vector<InventoryItemData> InventoryManagerScript::getInventoryData() {
    // Empty entries must go first, because the sort and the loop below dereference each one.
    std::erase_if(inventoryItems, [](const auto& entry) { return !entry; });
    // Reorders the stored list itself, not a copy; items of the same type keep their relative
    // order.
    std::stable_sort(inventoryItems.begin(), inventoryItems.end(), [](const auto& a, const auto& b) {
        return static_cast<int>(a->inventoryItemType) < static_cast<int>(b->inventoryItemType);
    });
    std::vector<InventoryItemData> out;
    out.reserve(inventoryItems.size());
    for (const auto& entry : inventoryItems) {
        InteractableInventoryItemScript* item = entry.Get();
        // The quantity is the whole type's count, so two stored items of a non-stackable type give
        // two rows, each with quantity 2.
        out.emplace_back(item->ItemName(), item->stackable, inventoryQuantity(item->inventoryItemType),
                         item->canBeHeld, item->canBeDropped, item->canBeConsumed,
                         item->object().instanceId());
    }
    return out;
}

// Entries and counts are emptied together to keep them consistent; the collected notes stay.
void InventoryManagerScript::clearInventoryItems() {
    for (const auto& entry : inventoryItems)
        if (entry) world().Destroy(&entry->object());
    inventoryItems.clear();
    inventoryQuantities.fill(0);
}

}  // namespace umbravox
