/*
 * Finds four action buttons by child name, passes permissions on to three of them and picks the
 * one to offer first. The pick reads the buttons' own interactable state, so call setButtonStates
 * before getFirstPermittedActionButton.
 */
#include "ui/InventoryActionsPanel.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "ui/OrvMenuButton.h"

namespace umbravox {

void InventoryActionsPanel::OnCreate() {
    auto button = [this](const char* name) -> OrvMenuButton* {
        engine::Object* o = object().FindChild(name);
        return o != nullptr ? o->GetComponent<OrvMenuButton>() : nullptr;
    };
    holdButton = button("HoldButton");
    dropButton = button("DropButton");
    consumeButton = button("ConsumeButton");
    cancelButton = button("CancelButton");
    // An absent button only causes this warning; later calls skip it through TryGet.
    if (!holdButton || !dropButton || !consumeButton || !cancelButton)
        engine::Log::Warning(
            "KyvInventoryActionsPanel:: One of the Hold, Drop, or Consume buttons are missing! Did you "
            "rename or "
            "remove them?");
}

void InventoryActionsPanel::setButtonStates(bool canHold, bool canDrop, bool canConsume) {
    if (OrvMenuButton* b = holdButton.TryGet()) b->setButtonInteractionState(canHold);
    if (OrvMenuButton* b = dropButton.TryGet()) b->setButtonInteractionState(canDrop);
    if (OrvMenuButton* b = consumeButton.TryGet()) b->setButtonInteractionState(canConsume);
}

OrvMenuButton* InventoryActionsPanel::getFirstPermittedActionButton() const {
    // The list order is the priority: with hold refused and drop allowed, drop is returned. Cancel
    // is the fallback, returned without an interactable check, and may be null.
    for (const engine::Ref<OrvMenuButton>* ref : {&holdButton, &dropButton, &consumeButton})
        if (OrvMenuButton* b = ref->TryGet(); b != nullptr && b->IsInteractable()) return b;
    return cancelButton.TryGet();
}

}  // namespace umbravox
