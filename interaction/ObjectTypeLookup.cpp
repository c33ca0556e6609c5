/*
 * Fills a map from item type to lookup name out of a fixed table and answers name queries from it.
 * The constructor runs the fill, so queries work as soon as the object exists. Names are not
 * unique: KeySP1 and KeySP2 both read "KEy Tool", so a name cannot be turned back into one type.
 */
#include "interaction/ObjectTypeLookup.h"

#include <utility>

#include "platform/core/Log.h"

namespace umbravox {

void ObjectTypeLookup::InventoryItemsLookup() {
    static const std::pair<eInventoryItems, const char*> pairs[] = {
        {eInventoryItems::Blocked, "Cerrado"},           {eInventoryItems::Palanca, "Palanca"},
        {eInventoryItems::BlockEver, "Siempre Cerrado"}, {eInventoryItems::Fuse, "Fuse Rele"},
        {eInventoryItems::KeyTool, "Key Tool"},          {eInventoryItems::KeySP1, "KEy Tool"},
        {eInventoryItems::KeySP2, "KEy Tool"},           {eInventoryItems::Partitura, "partitura"},
        {eInventoryItems::PaloLargo, "palito"},          {eInventoryItems::PassCode, "Special pase"},
        {eInventoryItems::KeyBox, "Special caja"},       {eInventoryItems::Clip, "Special clip"},
        {eInventoryItems::PistolMind, "Special pistol"}, {eInventoryItems::Verja, "Special Verja"},
        {eInventoryItems::Guante, "Para cuadros"},
    };
    for (const auto& [type, name] : pairs) {
        // emplace leaves an existing entry alone, so on a duplicate the first name stays and the
        // loop goes on after the log line.
        if (!inventoryItemsLookup.emplace(type, name).second) {
            engine::Log::Error(
                "joder:: Something went wrong when building the inventoryItemsLookup (Null argument or "
                "duplicate). Double check dictionary building for these issues. Reason: An item with the "
                "same "
                "key has already been added. Key: " +
                InventoryManagerScript::ItemTypeName(type));
        }
    }
}

// Uses find because operator[] would add an entry for an unknown type and cannot be called on a
// const map.
std::string ObjectTypeLookup::NameOf(eInventoryItems type) const {
    auto it = inventoryItemsLookup.find(type);
    return it == inventoryItemsLookup.end() ? std::string() : it->second;
}

}  // namespace umbravox
