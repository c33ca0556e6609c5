#pragma once
// The record the interaction manager rebuilds as the last step of every frame and the HUD draws from.
//
// - Plain data: the HUD reads it and never writes it, so what it shows is at most one frame old.
// - Fields tied to one kind of focused object (inventory name and permission, dock hint and occupancy,
//   pickup and activate permissions) are only written when the focus has that kind; otherwise they keep
//   their last value.

#include <string>

#include "interaction/BaseInteraccion.h"

namespace umbravox {

struct OrvHUDData {
    using eInteractionType = BaseInteraccion::eInteractionType;

    bool examiningObject = false;                  // never true in this game
    bool zoomedIn = false;                         // never true in this game
    bool dockedRightNow = false;                   // a dock is set
    bool dockTransitionHappeningRightNow = false;  // docking or undocking runs
    std::string currentDockHint;                   // docked: the dock's hint texts
    std::string currentUndockHint;
    eInteractionType heldType = eInteractionType::NULL_TYPE;
    std::string heldObjectInteractionString;
    bool heldObjectinteractionsAllowedWhenHoldingObject = false;
    std::string heldObjectInventoryItemName;  // held item's name; kept while a plain pickup is held
    eInteractionType lookedAtType = eInteractionType::NULL_TYPE;  // PUT_BACK while a place is targeted
    std::string lookedAtInteractionString;
    bool cerradura = false;  // the focus is a lock; kept when nothing is focused
    bool lookedAtInventoryPickupPermitted = false;
    std::string lookedAtInventoryItemName;
    std::string lookedAtDockHint;
    bool lookedAtDockOccupied = false;
    bool lookedAtPickupInteractionsAllowedWhenHoldingObject = false;
    std::string lookedAtPickupPutbackString;  // while a place is targeted: what would be put back
    bool lookedAtActivateAllowedWhenHoldingObject = false;  // kept when the focus is no activatable
};

}  // namespace umbravox
