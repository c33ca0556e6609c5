#pragma once
// One slot of an inventory screen: the item's picture, name and, for a stackable item, its count ("x3").
// Slots under one parent form a group: selecting one (pointer or navigation) un-highlights the others and
// tints its frame and name yellow. No screen of this game fills slots; they stand ready for one, fed from
// InventoryManagerScript::getInventoryData.
//
// - Its parts are the children "ItemImage" (image), "ItemName" and "ItemCount" (labels); a missing one is
//   logged at creation and the slot works without it.

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/Selectable.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace umbravox {

class InventoryItemData;

class InventoryItemSlot : public engine::Selectable {
  public:
    engine::Color regularColor{1.f, 1.f, 1.f, 1.f};                     // = white
    engine::Color highlightColor{1.f, 0.92156863f, 0.015686275f, 1.f};  // = yellow
    engine::Color disabledColor{0.5f, 0.5f, 0.5f, 1.f};                 // = grey
    std::string stackablePrefixString = "x";                            // before a stack's count
    engine::Ref<engine::Image> frameImage;                              // own
    engine::Ref<engine::Image> myImage;                                 // child "ItemImage"
    engine::Ref<engine::Text> myName;                                   // child "ItemName"
    engine::Ref<engine::Text> myCount;                                  // child "ItemCount"
    bool highlighted = false;                                           // = false
    int currentInventoryDataIndex = -1;                                 // = -1: empty
    std::vector<engine::Ref<InventoryItemSlot>> allItemSlots;           // the group, from the first frame

    [[nodiscard]] int CurrentInventoryDataIndex() const { return currentInventoryDataIndex; }
    void setItemData(int index, const InventoryItemData& data);
    void clearItemData();
    void setStackableItemQuantity(int quantity);
    void enableSlot();
    void disableSlot();
    void ForceUnhighlight();

    void OnPointerEnter(const engine::PointerEventData& event) override;
    void OnPointerExit(const engine::PointerEventData& event) override;
    void OnSelect(const engine::BaseEventData& event) override;
    void OnDeselect(const engine::BaseEventData& event) override;

  protected:
    void OnCreate() override;
    void OnStart() override;

  private:
    void SelectSlot();
    void Tint(engine::Image* image, const engine::Color& color);
    void TintName(const engine::Color& color);
};

}  // namespace umbravox
