#pragma once
// A read-only description of one stored entry, made by InventoryManagerScript::getInventoryData for an
// inventory screen.

#include <string>

namespace umbravox {

class InventoryItemData {
  public:
    InventoryItemData() = default;
    InventoryItemData(std::string itemName, bool stackable, int quantity, bool canBeHeld, bool canBeDropped,
                      bool canBeConsumed, int instanceID)
        : _itemName(std::move(itemName)),
          _stackable(stackable),
          _quantity(quantity),
          _canBeHeld(canBeHeld),
          _canBeDropped(canBeDropped),
          _canBeConsumed(canBeConsumed),
          _instanceID(instanceID) {}

    [[nodiscard]] const std::string& ItemName() const { return _itemName; }
    [[nodiscard]] const std::string& ItemImage() const { return _itemImage; }
    [[nodiscard]] const std::string& ItemDescription() const { return _itemDescription; }
    [[nodiscard]] bool Stackable() const { return _stackable; }
    [[nodiscard]] int Quantity() const { return _quantity; }
    [[nodiscard]] bool CanBeHeld() const { return _canBeHeld; }
    [[nodiscard]] bool CanBeDropped() const { return _canBeDropped; }
    [[nodiscard]] bool CanBeConsumed() const { return _canBeConsumed; }
    [[nodiscard]] int InstanceID() const { return _instanceID; }

  private:
    std::string _itemName;         // localized item name
    std::string _itemImage;        // sprite name; never filled in this game
    std::string _itemDescription;  // = ""
    bool _stackable = false;
    int _quantity = 1;  // the count of the entry's type
    bool _canBeHeld = false;
    bool _canBeDropped = false;
    bool _canBeConsumed = false;
    int _instanceID = -1;  // the item object's instance id
};

}  // namespace umbravox
