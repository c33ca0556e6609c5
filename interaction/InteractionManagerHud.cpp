// The interaction manager: highlights of the focused object and the record the HUD reads each frame.

#include "interaction/InteractionManagerScript.h"

#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace umbravox {

namespace {}  // namespace

// Works out from what the hand holds and what is looked at whether the focused object glows. It
// reads the current references and keeps no memory of its own, so it can be called again after any
// change to them.
void InteractionManagerScript::updateObjectHighlights() {
    eInteractionType held = getHeldObjectType();
    BaseInteraccion* focus = FocusedInteractable();
    eInteractionType looked = focus != nullptr ? focus->getInteractionType() : eInteractionType::NULL_TYPE;
    // A put-back target outranks the focused object, and the two may be set together.
    if (currentPutbackObject) looked = eInteractionType::PUT_BACK;

    // These are the two kinds a hand can hold here. An empty hand reads NULL_TYPE and passes the
    // check below.
    bool handFull = held == eInteractionType::PICKUP || held == eInteractionType::INVENTORY;
    if (held != eInteractionType::NULL_TYPE && !handFull) {
        engine::Log::Error(
            "KyvInteractionManagerScript.updateControlHints():: Player is holding object of type '" +
            BaseInteraccion::TypeName(held) + "' which is not implemented.");
        return;
    }
    // Rewritten on each pass that gets this far, so looking away from a spiral clears the flag
    // just as looking at one sets it.
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) ctrl->hipnotizado = looked == eInteractionType::SPIRAL;

    switch (looked) {
        // This type can also come from a focused object whose own type is NULL_TYPE, hence the
        // null check.
        case eInteractionType::NULL_TYPE:
            if (focus != nullptr) focus->unHighlightObject();
            break;
        case eInteractionType::PUT_BACK:
            if (!handFull && focus != nullptr) focus->unHighlightObject();
            break;
        // From this case down the type was read from the focus itself, so focus cannot be null.
        case eInteractionType::STATIC:
        case eInteractionType::PICKUP:
            if (!handFull) focus->highlightObject();
            break;
        case eInteractionType::ACTIVATE:
            // With a full hand, an activator that allows use while holding still glows; one that
            // does not gets no highlight call.
            if (!handFull || focus->interactionsAllowedWhenHoldingObject()) focus->highlightObject();
            break;
        // Glows with a full hand too, because PutInInventoryPressed stores a focused item even
        // while something is held.
        case eInteractionType::INVENTORY:
            focus->highlightObject();
            break;
        case eInteractionType::DOCK:
            // The cast is unchecked, so nothing but an InteractableDockScript may carry the DOCK
            // type.
            if (!static_cast<InteractableDockScript*>(focus)->isOccupied()) focus->highlightObject();
            break;
        // A spiral acts through the flag set above and gets no glow.
        case eInteractionType::SPIRAL:
            break;
        default:
            engine::Log::Error("KyvInteractionManagerScript:: Given bad eInteractionType '" +
                               BaseInteraccion::TypeName(looked) + "'.");
            break;
    }
}

// Copies the manager's state into one record of plain values. Fields for one kind of object are
// written when the focus is of that kind, so a reader must go by lookedAtType before using them.
void InteractionManagerScript::refreshHUDData() {
    OrvHUDData& d = myHUDData;
    d.examiningObject = examiningObject;
    d.zoomedIn = cameraZoomedIn;
    InteractableDockScript* dock = Dock();
    // True from the start of the glide in to the end of the glide out, as currentDock is cleared
    // last.
    d.dockedRightNow = static_cast<bool>(currentDock);
    d.dockTransitionHappeningRightNow = dockingInProgress;
    d.currentDockHint = dock != nullptr ? dock->DockHintText() : std::string();
    d.currentUndockHint = dock != nullptr ? dock->UnDockHintText() : std::string();

    BaseInteraccion* held = HeldInteractable();
    d.heldType = held != nullptr ? held->getInteractionType() : eInteractionType::NULL_TYPE;
    d.heldObjectInteractionString = held != nullptr ? held->interactionString : std::string();
    d.heldObjectinteractionsAllowedWhenHoldingObject =
        held != nullptr && held->interactionsAllowedWhenHoldingObject();
    if (held == nullptr)
        d.heldObjectInventoryItemName.clear();
    else if (auto* heldItem = dynamic_cast<InteractableInventoryItemScript*>(held))
        d.heldObjectInventoryItemName = heldItem->ItemName();

    BaseInteraccion* focus = FocusedInteractable();
    d.lookedAtType = focus != nullptr ? focus->getInteractionType() : eInteractionType::NULL_TYPE;
    // The same precedence as in updateObjectHighlights, so the hint and the glow agree.
    if (currentPutbackObject) d.lookedAtType = eInteractionType::PUT_BACK;
    d.lookedAtInteractionString = focus != nullptr ? focus->interactionString : std::string();
    if (focus == nullptr) {
        d.lookedAtInventoryPickupPermitted = false;
        d.lookedAtInventoryItemName.clear();
        d.lookedAtDockHint.clear();
        d.lookedAtDockOccupied = false;
        d.lookedAtPickupInteractionsAllowedWhenHoldingObject = false;
    } else {
        d.cerradura = focus->esCerradura;
        // Each cast tests the class, not the type value, and gives null for a focus of another
        // class, which skips its block.
        if (auto* item = dynamic_cast<InteractableInventoryItemScript*>(focus)) {
            d.lookedAtInventoryPickupPermitted = item->pickupPermitted;
            d.lookedAtInventoryItemName = item->ItemName();
        }
        if (auto* focusDock = dynamic_cast<InteractableDockScript*>(focus)) {
            d.lookedAtDockHint = focusDock->DockHintText();
            d.lookedAtDockOccupied = focusDock->occupied;
        }
        if (auto* pickup = dynamic_cast<InteractablePickupScript*>(focus))
            d.lookedAtPickupInteractionsAllowedWhenHoldingObject =
                pickup->interactionsAllowedWhenHoldingObject();
        if (auto* act = dynamic_cast<OrvInteraccionActivar*>(focus))
            d.lookedAtActivateAllowedWhenHoldingObject = act->interactionsAllowedWhenHoldingObject();
    }
    // Cleared first, so no name lingers once the target is gone. The item test comes before the
    // pickup test: an object with both components shows its item name.
    d.lookedAtPickupPutbackString.clear();
    if (currentPutbackObject) {
        if (InteractableInventoryItemScript* heldItem = HeldItem())
            d.lookedAtPickupPutbackString = heldItem->ItemName();
        else if (InteractablePickupScript* pickup = HeldPickup())
            d.lookedAtPickupPutbackString = Localize(pickup->putBackString);
    }
}

// Nothing is remembered about what was hidden; glow and record are worked out afresh from the
// current references.
void InteractionManagerScript::unhideAllUI() {
    updateObjectHighlights();
    refreshHUDData();
}

}  // namespace umbravox
