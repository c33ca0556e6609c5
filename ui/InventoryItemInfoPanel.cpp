/*
 * Fills and hides the detail view of one item. Creation looks up the three child widgets once;
 * later calls write through the stored handles, each tested on its own, so a missing child costs
 * only its own part.
 */
#include "ui/InventoryItemInfoPanel.h"

#include "interaction/InventoryItemData.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace umbravox {

void InventoryItemInfoPanel::OnCreate() {
    auto part = [this](const char* name) { return object().FindChild(name); };
    if (engine::Object* o = part("ItemTitle")) myTitle = o->GetComponent<engine::Text>();
    if (engine::Object* o = part("ItemImage")) myImage = o->GetComponent<engine::Image>();
    if (engine::Object* o = part("ItemDescription")) myDescription = o->GetComponent<engine::Text>();
    if (!myTitle || !myImage || !myDescription)
        engine::Log::Warning(
            "InventoryItemInfoPanel '" + object().name() +
            "' is missing one of ItemTitle(Text), ItemImage(Image), or ItemDescription(Text) "
            "child objects!");
}

// Switches the children's objects, not the panel's own, so the panel itself stays active while it
// shows nothing.
void InventoryItemInfoPanel::ShowParts(bool visible) {
    if (engine::Text* t = myTitle.TryGet()) t->object().SetActive(visible);
    if (engine::Image* i = myImage.TryGet()) i->object().SetActive(visible);
    if (engine::Text* d = myDescription.TryGet()) d->object().SetActive(visible);
}

void InventoryItemInfoPanel::setItemDetails(const InventoryItemData& data) {
    if (engine::Text* t = myTitle.TryGet()) t->SetText(data.ItemName());
    if (engine::Image* i = myImage.TryGet()) i->SetSprite(data.ItemImage());
    if (engine::Text* d = myDescription.TryGet()) d->SetText(data.ItemDescription());
    // Comes after the new contents are written, and brings back parts that an earlier
    // clearItemDetails hid.
    ShowParts(true);
}

// The old texts and sprite stay in the hidden parts until the next setItemDetails overwrites them.
void InventoryItemInfoPanel::clearItemDetails() {
    ShowParts(false);
}

}  // namespace umbravox
