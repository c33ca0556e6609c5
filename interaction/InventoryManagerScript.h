#pragma once
// The items the player has stored: the item objects (kept inactive under the inventory anchor by the
// interaction manager) and a count per item type.
//
// - One per scene, on the interaction manager's object; a second one logs a warning and destroys its object.
// - Invariant: a non-stackable type has one entry per stored item and its count equals the entries; a
//   stackable type has one entry while its count is positive (the extra objects were destroyed on adding).
// - Take-outs (drop, hold, consume by instance id) hand the item to the interaction manager and answer the
//   type's new count, or -1 for an id that is not stored. Counts never go below 0.
// - The content lives for the scene; the save accessors exist but nothing calls them.

#include <array>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "interaction/InventoryItemData.h"
#include "interaction/NoteEntry.h"
#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Handle.h"

namespace umbravox {

class InteractableInventoryItemScript;

class InventoryManagerScript : public engine::Component {
  public:
    enum class eInventoryItems {
        Blocked = 0,
        Palanca = 1,
        BlockEver = 2,
        Fuse = 3,
        KeyTool = 4,
        KeySP1 = 5,
        KeySP2 = 6,
        Partitura = 7,
        PaloLargo = 8,
        PassCode = 9,
        KeyBox = 10,
        Clip = 11,
        PistolMind = 12,
        Verja = 13,
        Guante = 14,
    };
    static constexpr int kItemTypeCount = 15;

    static inline engine::Ref<InventoryManagerScript> Instance =
        InstanceSlot<InventoryManagerScript>("InventoryManagerScript::Instance");  // set at creation

    std::vector<engine::Ref<InteractableInventoryItemScript>> inventoryItems;  // stored entries
    std::array<int, kItemTypeCount> inventoryQuantities{};                     // count per type
    std::vector<NoteEntry> notes;                                              // collected notes

    void OnCreate() override;
    void OnDestroy() override;

    [[nodiscard]] int inventoryQuantity(eInventoryItems type) const;
    // True when the item became its own entry; false when only its stackable type's count rose (the
    // caller then destroys the object).
    bool addInventoryItem(InteractableInventoryItemScript* item);
    // Logs an error and does nothing when fewer are stored than asked for.
    void destroyInventoryItemsOfType(eInventoryItems type, int quantity);
    int dropItemFromInventory(int instanceID);
    int holdItemFromInventory(int instanceID);
    int consumeItemFromInventory(int instanceID);
    // Sorts the entries by type, then describes each one.
    [[nodiscard]] std::vector<InventoryItemData> getInventoryData();

    [[nodiscard]] const std::vector<engine::Ref<InteractableInventoryItemScript>>& getInventoryItems() const {
        return inventoryItems;
    }
    void setInventoryItems(std::vector<engine::Ref<InteractableInventoryItemScript>> items) {
        inventoryItems = std::move(items);
    }
    [[nodiscard]] const std::array<int, kItemTypeCount>& getInventoryQuantities() const {
        return inventoryQuantities;
    }
    void setInventoryQuantities(const std::array<int, kItemTypeCount>& quantities) {
        inventoryQuantities = quantities;
    }
    [[nodiscard]] std::vector<NoteEntry> getNoteDataForSavedGame() const { return notes; }
    void setNoteDataFromSavedGame(std::vector<NoteEntry> list) { notes = std::move(list); }
    void clearInventoryItems();

    // Whether an entry currently holds `item` (the object of a stored entry).
    [[nodiscard]] bool Contains(const InteractableInventoryItemScript* item) const;

    [[nodiscard]] static std::string ItemTypeName(eInventoryItems type);  // "Fuse"

  private:
    enum class TakeOut { Drop, Hold, Consume };
    int TakeOutItem(int instanceID, TakeOut how);
    // Hands out the first entry with the id (or a copy of it for a stack); nullptr when none.
    InteractableInventoryItemScript* RemoveById(int instanceID);
    [[nodiscard]] int& CountOf(eInventoryItems type);
};

}  // namespace umbravox

// The names data, scripts and logs use for the members, in member order.
template <>
struct engine::EnumNames<umbravox::InventoryManagerScript::eInventoryItems> {
    static constexpr const char* names[] = {"Blocked", "Palanca", "BlockEver",  "Fuse",      "KeyTool",
                                            "KeySP1",  "KeySP2",  "Partitura",  "PaloLargo", "PassCode",
                                            "KeyBox",  "Clip",    "PistolMind", "Verja",     "Guante"};
};
