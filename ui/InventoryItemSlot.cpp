/*
 * Draws one inventory entry and keeps at most one slot of a group highlighted through selection.
 * Creation finds the widgets, and the start step collects the sibling slots that SelectSlot later
 * walks. Pointer and navigation events both end in SelectSlot or ForceUnhighlight, while item data
 * arrives separately through setItemData and clearItemData. Frame and name carry the highlight;
 * picture and name carry the enabled or disabled look.
 */
#include "ui/InventoryItemSlot.h"

#include "interaction/InventoryItemData.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace umbravox {

namespace {
template <class T>
T* Part(engine::Object& slot, const char* name) {
    // Gives null both when the child is missing and when it lacks the component, so callers need a
    // single test.
    engine::Object* child = slot.FindChild(name);
    return child != nullptr ? child->GetComponent<T>() : nullptr;
}
}  // namespace

void InventoryItemSlot::OnCreate() {
    // The frame sits on the slot's own object and is not part of the warning below; without it
    // only the name shows the highlight.
    frameImage = GetComponent<engine::Image>();
    myImage = Part<engine::Image>(object(), "ItemImage");
    myName = Part<engine::Text>(object(), "ItemName");
    myCount = Part<engine::Text>(object(), "ItemCount");
    if (!myImage || !myName || !myCount)
        engine::Log::Warning("InventoryItemSlot '" + object().name() +
                             "' is missing one of ItemImage(Image), ItemName(Text), or ItemCount(Text) child "
                             "objects!");
}

void InventoryItemSlot::OnStart() {
    // The list holds this slot too, since it is among its parent's children. Slots added to the
    // parent afterwards are not in it.
    allItemSlots.clear();
    if (engine::Object* parent = object().parent())
        for (const auto& child : parent->children())
            if (auto* slot = child->GetComponent<InventoryItemSlot>()) allItemSlots.emplace_back(slot);
}

void InventoryItemSlot::Tint(engine::Image* image, const engine::Color& color) {
    if (image != nullptr) image->color = color;
}

void InventoryItemSlot::TintName(const engine::Color& color) {
    if (engine::Text* name = myName.TryGet()) name->color = color;
}

void InventoryItemSlot::SelectSlot() {
    // Clearing comes first because the group includes this slot: tinting before the loop would be
    // undone by it.
    for (const engine::Ref<InventoryItemSlot>& other : allItemSlots)
        if (InventoryItemSlot* slot = other.TryGet()) slot->ForceUnhighlight();
    Tint(frameImage.TryGet(), highlightColor);
    TintName(highlightColor);
    highlighted = true;
}

void InventoryItemSlot::ForceUnhighlight() {
    Tint(frameImage.TryGet(), regularColor);
    TintName(regularColor);
    highlighted = false;
}

void InventoryItemSlot::OnPointerEnter(const engine::PointerEventData& event) {
    Selectable::OnPointerEnter(event);
    // The base handler runs first. A slot that is not interactable ignores the highlight, yet
    // leaving it still goes through ForceUnhighlight.
    if (IsInteractable()) SelectSlot();
}

void InventoryItemSlot::OnPointerExit(const engine::PointerEventData& event) {
    Selectable::OnPointerExit(event);
    ForceUnhighlight();
}

void InventoryItemSlot::OnSelect(const engine::BaseEventData& event) {
    Selectable::OnSelect(event);
    if (IsInteractable()) SelectSlot();
}

void InventoryItemSlot::OnDeselect(const engine::BaseEventData& event) {
    Selectable::OnDeselect(event);
    ForceUnhighlight();
}

void InventoryItemSlot::enableSlot() {
    SetInteractable(true);
    Tint(myImage.TryGet(), regularColor);
    TintName(regularColor);
}

void InventoryItemSlot::disableSlot() {
    // The frame is left alone; the grey goes to the picture and name only.
    SetInteractable(false);
    Tint(myImage.TryGet(), disabledColor);
    TintName(disabledColor);
}

void InventoryItemSlot::setItemData(int index, const InventoryItemData& data) {
    currentInventoryDataIndex = index;
    if (engine::Image* image = myImage.TryGet()) {
        image->SetSprite(data.ItemImage());
        image->object().SetActive(true);
    }
    if (engine::Text* name = myName.TryGet()) {
        name->SetText(data.ItemName());
        name->object().SetActive(true);
    }
    if (engine::Text* count = myCount.TryGet()) {
        // A single item hides its count. A stackable one with quantity 3 shows the label and gets
        // "x3" from setStackableItemQuantity.
        count->object().SetActive(data.Stackable());
        if (data.Stackable()) setStackableItemQuantity(data.Quantity());
    }
    engine::Log::Info("indice " + std::to_string(index) + " datos imagen " + data.ItemImage());
}

void InventoryItemSlot::clearItemData() {
    // The casts give the three handles one common pointer type for the list; a missing part
    // arrives as null and is skipped.
    for (engine::Component* part :
         {static_cast<engine::Component*>(myImage.TryGet()), static_cast<engine::Component*>(myName.TryGet()),
          static_cast<engine::Component*>(myCount.TryGet())})
        if (part != nullptr) part->object().SetActive(false);
    // Real entries are set through setItemData, so -1 tells readers of CurrentInventoryDataIndex
    // that the slot is empty.
    currentInventoryDataIndex = -1;
}

void InventoryItemSlot::setStackableItemQuantity(int quantity) {
    if (engine::Text* count = myCount.TryGet())
        count->SetText(stackablePrefixString + std::to_string(quantity));
}

}  // namespace umbravox
