/*
 * Turns the shared HUD data into a reticle sprite and one interaction icon. Each updateHUD call
 * starts from a blank icon set by SetShown, checks what the player holds, then picks by the type
 * looked at, ending in ShowIcon, ReticleOff or no change. The widgets come from initialize, which
 * must run first; a widget that was not found is skipped.
 */
#include "ui/MinimalHUD.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace umbravox {

namespace {
using eInteractionType = BaseInteraccion::eInteractionType;

engine::Image* FindImage(engine::Object& root, std::string_view name) {
    engine::Object* o = root.FindChild(name);
    return o != nullptr ? o->GetComponent<engine::Image>() : nullptr;
}
}  // namespace

void MinimalHUD::initialize() {
    // Repeated calls return here, so the child lookups happen once.
    if (initialized) return;
    initialized = true;
    reticle = FindImage(object(), "Reticle");
    interactionIcon = FindImage(object(), "InteractionIcon");
    notificationIcon = FindImage(object(), "NotificationIcon");
    // These replace whatever values the two public fields held before initialization.
    notificationLargestScale = 1.1f;
    notificationSmallestScale = 0.9f;
}

void MinimalHUD::OnUpdate() {
    OrvHud::OnUpdate();
    // Nothing starts a notification, so the first frame's fade only puts the icon away.
    if (fadingNotificationText) {
        if (engine::Image* n = notificationIcon.TryGet()) n->SetEnabled(false);
        fadingNotificationText = false;
    }
}

void MinimalHUD::SetShown(bool shown) {
    if (engine::Image* r = reticle.TryGet()) r->SetEnabled(shown);
    if (engine::Image* i = interactionIcon.TryGet()) {
        i->SetEnabled(shown);
        // Clearing the sprite keeps the previous icon from lingering in cases that choose none,
        // such as an occupied dock.
        i->sprite.clear();
    }
}

void MinimalHUD::ShowIcon(const std::string& icon) {
    // Without this test the lines below would switch the icon back on right after SetShown hid it
    // for a disabled HUD.
    if (!HUDEnabled) return;
    if (engine::Image* r = reticle.TryGet()) r->sprite = activeReticle;
    if (engine::Image* i = interactionIcon.TryGet()) {
        i->SetEnabled(true);
        i->sprite = icon;
    }
}

// The reticle stays visible with its inactive sprite; only the interaction icon is switched off.
void MinimalHUD::ReticleOff() {
    if (engine::Image* r = reticle.TryGet()) r->sprite = inactiveReticle;
    if (engine::Image* i = interactionIcon.TryGet()) i->SetEnabled(false);
}

void MinimalHUD::updateHUD() {
    const OrvHUDData& d = myHUDData;
    SetShown(!d.dockTransitionHappeningRightNow && HUDEnabled);

    // Only these two held types count as a full hand. Any other type except NULL_TYPE is logged
    // and ends the update, with the icon already blanked.
    bool handFull = d.heldType == eInteractionType::INVENTORY || d.heldType == eInteractionType::PICKUP;
    if (!handFull && d.heldType != eInteractionType::NULL_TYPE) {
        engine::Log::Warning(
            "KyvInteractionManagerScript.updateControlHints():: Player is holding object of type '" +
            BaseInteraccion::TypeName(d.heldType) + "' which is not implemented.");
        return;
    }
    // Reads as (hand free or activation allowed) ? normal : two-hands. Holding a PICKUP with the
    // allowance off gives the two-hands icon; with it on, or with nothing held, the normal one.
    const std::string& activateIcon = !handFull || d.lookedAtActivateAllowedWhenHoldingObject
                                          ? interactionIconActivate
                                          : interactionIconActivateTwoHands;
    switch (d.lookedAtType) {
        case eInteractionType::NULL_TYPE:
            ReticleOff();
            break;
        // Three outcomes: a held PICKUP can be put back, an empty hand dims the reticle, and a
        // held INVENTORY item changes nothing, leaving the icon blank.
        case eInteractionType::PUT_BACK:
            if (d.heldType == eInteractionType::PICKUP)
                ShowIcon(interactionIconPutBack);
            else if (d.heldType == eInteractionType::NULL_TYPE)
                ReticleOff();
            break;
        case eInteractionType::STATIC:
            ShowIcon(interactionIconStatic);
            break;
        case eInteractionType::PICKUP:
            // Only a held INVENTORY item gives the hands-full icon; a held PICKUP still gets the
            // pickup icon.
            ShowIcon(d.heldType == eInteractionType::INVENTORY ? interactionIconHandsFull
                                                               : interactionIconPickup);
            break;
        case eInteractionType::ACTIVATE:
            ShowIcon(activateIcon);
            break;
        case eInteractionType::INVENTORY:
            ShowIcon(interactionIconInventory);
            break;
        case eInteractionType::DOCK:
            if (!d.lookedAtDockOccupied) ShowIcon(interactionIconDock);
            break;
        default:
            ReticleOff();
            engine::Log::Warning("KyvInteractionManagerScript:: Given bad eInteractionType '" +
                                 BaseInteraccion::TypeName(d.lookedAtType) + "'.");
            break;
    }
}

void MinimalHUD::Desconder() {
    if (engine::Object* button = unDockbtn.TryGet()) button->SetActive(true);
}

}  // namespace umbravox
