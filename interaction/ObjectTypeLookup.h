#pragma once
// Names of the inventory item types and the pickup name delimiters.
//
// - `inventoryItemsLookup` maps each item type to its lookup name; it is built when the object is made.
// - Put-back places cut an object's name at the first delimiter to match "Key (2)" with a place for "Key".

#include <map>
#include <string>
#include <string_view>

#include "interaction/InventoryManagerScript.h"

namespace umbravox {

class ObjectTypeLookup {
  public:
    using eInventoryItems = InventoryManagerScript::eInventoryItems;

    static inline const std::string InventoryResourcePath = "InventoryItems/";  // not used by the game
    static inline const std::string PickupResourcePath = "Pickups/";            // not used by the game
    static constexpr std::string_view PickupNameDelimiters = " (";              // blank, opening parenthesis

    std::map<eInventoryItems, std::string> inventoryItemsLookup;

    ObjectTypeLookup() { InventoryItemsLookup(); }
    void InventoryItemsLookup();
    // The lookup name of `type`, empty when unknown.
    [[nodiscard]] std::string NameOf(eInventoryItems type) const;
};

}  // namespace umbravox
