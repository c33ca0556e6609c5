// The interaction manager: set-up, the frame, interact, states, focus and look sensitivity, lookups.
//
// [SECTION] Lifecycle and set-up
// [SECTION] The frame
// [SECTION] Interact
// [SECTION] States
// [SECTION] Focus and look sensitivity
// [SECTION] Lookups
//
// Transfers between hand, world and inventory live in InteractionManagerTransfers.cpp, docking in
// InteractionManagerDocking.cpp, highlights and the HUD record in InteractionManagerHud.cpp.

#include "interaction/InteractionManagerScript.h"

#include "core/OrvPlayer.h"
#include "interaction/DejarObjeto.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractionHelpers.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "interaction/PhysicsOps.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"
#include "player/InputManager.h"
#include "settings/PrefKeys.h"
#include "ui/OrvHud.h"
#include "ui/OrvMenu.h"

namespace umbravox {

namespace {

using eInteractionType = BaseInteraccion::eInteractionType;
using DockState = ControlPlayer::ePlayerDockingState;

// Applied per frame, not per second: towards a fixed target 0.8^n of the turn is left after n
// frames, about 11% after ten.
constexpr float kHeldSlerpFactor = 0.2f;  // of the way to the target rotation per frame

// Without an InputManager each button reads as not pressed, so the frame still runs but takes no
// commands.
bool Pressed(eInput id) {
    InputManager* input = InputManager::instance.TryGet();
    return input != nullptr && input->GetButtonDown(id);
}

// Accepts null so that callers can pass a TryGet() result straight in.
BaseInteraccion* InteractableOf(engine::Object* object) {
    return object != nullptr ? object->GetComponent<BaseInteraccion>() : nullptr;
}

}  // namespace

// [SECTION] Lifecycle and set-up

void InteractionManagerScript::OnCreate() {
    // The first manager stays. A later one destroys its whole object, not just this component, and
    // leaves Instance pointing at the first.
    if (Instance && Instance.TryGet() != this) {
        engine::Log::Warning(object().name() +
                             ":: Duplicate instance of KyvInteractionManager, deleting second one.");
        world().Destroy(&object());
        return;
    }
    Instance = this;
}

void InteractionManagerScript::OnStart() {
    initialize();
}

void InteractionManagerScript::OnDestroy() {
    ReleaseInstance(Instance, this);
}

// Runs its body once; later calls stop at the flag. A missing partner is logged and its reference
// left empty instead of ending set-up, so users of these references have to test them first. The
// HUD, player and camera rig must exist by now to be picked up here.
void InteractionManagerScript::initialize() {
    if (initialized) return;
    initialized = true;

    inventoryManager = GetComponent<InventoryManagerScript>();
    if (!inventoryManager)
        engine::Log::Error(":: There was no InventoryManagerScript attached to '" + object().name() +
                           "'. Inventory will not work.");
    myHUD = OrvHud::Instance.TryGet();
    if (!myHUD) engine::Log::Warning(":: Cannot find instance of HUD!");
    myHUDData = OrvHUDData{};

    if (OrvPlayer* player = OrvPlayer::instance.TryGet()) {
        thePlayer = &player->object();
        mCtrlPlayer = player->GetComponent<ControlPlayer>();
    }
    if (!thePlayer || !mCtrlPlayer) engine::Log::Warning(":: Player could not be found!");

    engine::Object* rig = CamController::instance ? &CamController::instance->object() : nullptr;
    // Child order on the rig is a contract, and moving a child swaps anchors without an error.
    // With only three children, indices 3 and 4 give null and the check below reports it.
    auto anchor = [rig](int index) {
        return rig != nullptr && index < rig->ChildCount() ? rig->Child(index) : nullptr;
    };
    interactionObjectPickupLocation = anchor(0);
    interactionObjectTossLocation = anchor(1);
    interactionObjectExamineLocation = anchor(2);
    interactionInventoryLocation = anchor(3);
    interactionObjectPickupWeapon = anchor(4);
    if (!interactionObjectPickupLocation || !interactionObjectTossLocation ||
        !interactionObjectExamineLocation || !interactionInventoryLocation || !interactionObjectPickupWeapon)
        engine::Log::Error(
            ":: Player or its components are missing. The camera rig must carry the hand, throw, "
            "examine, inventory and weapon anchors as its first five children.");

    // One stored number serves both axes. If it were 2 and the multiplier 0.5, the speed over a
    // highlighted object would be 1 on each axis. The product is stored, so it has to be
    // recomputed when either factor changes.
    float stored = pref::Get(world(), pref::looksensitivity);
    startingMouseSensitivity = engine::Vec2(stored, stored);
    highlightedMouseSensitivity = startingMouseSensitivity * highlightedMouseSensitivityMultiplier;

    if (!OrvMenu::Instance)
        engine::Log::Warning(
            ":: There is no Menu present in your scene. This will mean openMenu() and closeMenu() "
            "won't function as expected but the game will still run.");
}

// [SECTION] The frame

void InteractionManagerScript::OnUpdate() {
    // Comes before the states, so that no action of this frame works on a target destroyed or
    // switched off since the last one.
    ForgetVanishedTargets();
    switch (currentInteractionState) {
        case eInteractionState::IN_MENU:
            if (Pressed(eInput::INPUT_MENU)) closeMenu();
            break;
        // No button is read in this state, so the way out is a call such as EndCutscene or
        // resumePlayerAndInteraction.
        case eInteractionState::SUSPENDED:
            break;
        case eInteractionState::FREE:
            // Focus is settled before the buttons are read, so the interact button acts on what is
            // in view now and not on last frame's target.
            UpdateFocus();
            if (Pressed(eInput::INPUT_INTERACT) && !dockingInProgress && !examiningObject) DoInteractAction();
            if (Pressed(eInput::IMPUT_DROP) && currentHeldObject) DropHeldObject();
            // Follows the steps that may change the hand, so the object placed at the anchor is
            // the one held now.
            UpdateHeldObjectPosition();
            if (Pressed(eInput::INPUT_PUT_IN_INVENTORY) && !dockingInProgress) PutInInventoryPressed();
            if (Pressed(eInput::INPUT_CLOSE) && currentDock && !examiningObject && !busyDocking) {
                engine::Log::Info("Prevenir esto");
                UnDockPlayer();
            }
            if (Pressed(eInput::INPUT_MENU) && !dockingInProgress && !examiningObject) openMenu();
            WatchDocking();
            SmoothSensitivity();
            break;
    }
    // Repeated because the actions above can store or destroy objects, and the HUD record below
    // must not describe those.
    ForgetVanishedTargets();
    refreshHUDData();
}

void InteractionManagerScript::ForgetVanishedTargets() {
    // A stored, switched-off or destroyed object can be neither focused nor a place to put things back.
    auto gone = [](const engine::Ref<engine::Object>& ref) {
        engine::Object* o = ref.TryGet();
        return o == nullptr || !o->activeInHierarchy() || o->isBeingDestroyed();
    };
    // gone() also says yes to an empty reference, so the first test skips the reset where nothing
    // is stored.
    if (currentInteractableObject.RawPointer() != nullptr && gone(currentInteractableObject))
        currentInteractableObject.Reset();
    if (currentPutbackObject.RawPointer() != nullptr && gone(currentPutbackObject))
        currentPutbackObject.Reset();
    // The hand is judged by destruction alone: a held object that is merely switched off stays
    // held.
    if (engine::Object* held = currentHeldObject.TryGet(); held != nullptr && held->isBeingDestroyed())
        EmptyHand();
}

// Casts a ray from the screen centre and settles focus, put-back target and look speed from what
// it meets. The interaction layers are tried first; the put-back layers get a cast of their own
// when the first hit gives nothing usable.
void InteractionManagerScript::UpdateFocus() {
    std::optional<engine::Ray> ray = ViewRay();
    if (!ray) return;
    auto hit = CastViewRay(world(), ray->origin, ray->direction, interactionRange, interactionLayerMask);
    if (!hit) return;  // the sky: focus and put-back target stay as they were
    engine::Object* hitObject = hit->object;
    BaseInteraccion* interactable = InteractableOf(hitObject);
    // The object struck may lack the component while the object that owns its body has it, as when
    // a collider sits on a child part.
    if (interactable == nullptr && hit->bodyObject != nullptr) {
        hitObject = hit->bodyObject;
        interactable = InteractableOf(hitObject);
    }

    // During a dock transition or an examination a usable hit is treated as none, so focus is lost
    // and cannot be gained until it ends.
    if (dockingInProgress || examiningObject || interactable == nullptr) {
        DropFocus();
        // The same ray with another mask. An interactable object in view therefore keeps put-back
        // places behind it from being looked for.
        auto placeHit = CastViewRay(world(), ray->origin, ray->direction, interactionRange, putbackLayerMask);
        DejarObjeto* place = placeHit ? placeHit->object->GetComponent<DejarObjeto>() : nullptr;
        if (place != nullptr && currentHeldObject) {
            // The place must accept this very object and lie nearer than its own reach. The
            // comparison is strict: with a reach of 2, a hit at exactly 2 does not count.
            if (place->putBackMatchesObject(currentHeldObject.Get()) &&
                placeHit->distance < place->interactionDistance)
                currentPutbackObject = &place->object();
            else
                currentPutbackObject.Reset();
            // Applied over a put-back place whether or not it matches the held object.
            ApplyFocusedSensitivity();
            updateObjectHighlights();
        } else {
            DropFocus();
            currentPutbackObject.Reset();
            updateObjectHighlights();
            // While zoomed in, the look speed in force is left alone.
            if (!cameraZoomedIn) StartSmoothReturn();
        }
        return;
    }
    // interactionRange limits the cast, but the object's own distance decides. With a range of 5
    // and a distance of 2, a hit at 3 gives no focus and also drops an earlier one.
    if (hit->distance < interactable->interactionDistance) {
        DropFocus();
        FocusOn(hitObject);
        ApplyFocusedSensitivity();
        updateObjectHighlights();
    } else if (currentInteractableObject) {
        DropFocus();
        updateObjectHighlights();
    }
}

// Position snaps to the anchor while rotation trails behind it. A weapon takes its position from
// the weapon anchor, but its rotation still follows the ordinary hand anchor, so both anchors must
// exist.
void InteractionManagerScript::UpdateHeldObjectPosition() {
    engine::Object* held = currentHeldObject.TryGet();
    if (held == nullptr) return;
    engine::Object* anchor = HandAnchorFor(held);
    engine::Object* pickupAnchor = interactionObjectPickupLocation.TryGet();
    if (anchor == nullptr || pickupAnchor == nullptr) return;
    held->SetPosition(anchor->Position());
    engine::Vec3 offset{0.f};
    if (InteractablePickupScript* pickup = HeldPickup()) offset = pickup->pickupRotationOffset;
    // Resting rotation and pickup offset are added axis by axis as Euler angles, then turned with
    // the anchor. A base of (0, 90, 0) and an offset of (0, -90, 0) cancel out, leaving the
    // anchor's own rotation.
    engine::Vec3 base = engine::math::EulerAngles(lastObjectHeldRotation);
    engine::Quat target = pickupAnchor->Rotation() * engine::math::Euler(base + offset);
    held->SetRotation(glm::slerp(held->Rotation(), target, kHeldSlerpFactor));
    updateObjectHighlights();
}

// An item in view comes before one in the hand: with both present, the one in view is passed on,
// and the held item has its turn when no item is focused. While a held object is being examined
// the button only refreshes the highlights.
void InteractionManagerScript::PutInInventoryPressed() {
    auto* focusedItem = dynamic_cast<InteractableInventoryItemScript*>(FocusedInteractable());
    if (currentHeldObject) {
        if (!examiningObject) {
            if (focusedItem != nullptr)
                putObjectIntoInventory(focusedItem);
            else if (InteractableInventoryItemScript* held = HeldItem())
                putObjectIntoInventory(held);
        }
    } else if (focusedItem != nullptr) {
        putObjectIntoInventory(focusedItem);
    }
    updateObjectHighlights();
}

// Polls the player's docking state to learn that a glide has ended: IDLE while the flag is still
// up means it is over, and the stored action picks the finish call.
void InteractionManagerScript::WatchDocking() {
    // Taken before the flag is lowered, so the highlights are also refreshed on the frame in which
    // the transition ends.
    bool wasDocking = dockingInProgress;
    ControlPlayer* ctrl = mCtrlPlayer.TryGet();
    if (dockingInProgress && ctrl != nullptr && ctrl->currentDockingState == DockState::IDLE) {
        dockingInProgress = false;
        InteractableDockScript* dock = Dock();
        if (currentDockActionType == DockState::UNDOCKING) {
            // dock was fetched before the reference is cleared. The docking branch keeps
            // currentDock, since the player now stays in that place.
            if (dock != nullptr) dock->finishUnDocking();
            currentDock.Reset();
        } else if (currentDockActionType == DockState::DOCKING) {
            if (dock != nullptr) dock->finishDocking();
        } else {
            engine::Log::Warning(
                "KyvInteractionManagerScript:: Dock action finished, but was not dock or undock, which makes "
                "no "
                "sense. Did you start a dock using alternate functions?");
        }
        updateObjectHighlights();
        refreshHUDData();
    }
    if (wasDocking) updateObjectHighlights();
}

void InteractionManagerScript::SmoothSensitivity() {
    if (!smoothMouseChange) return;
    InputManager* input = InputManager::instance.TryGet();
    if (input == nullptr) return;
    // Scaled by frame time so the return takes equally long at different frame rates: a rate of 2
    // and a frame of 0.02 give a step of 0.04.
    float step = smoothMouseChangeRate * world().time().deltaTime;
    engine::Vec3 from(input->lookSensitivity, 0.f);
    engine::Vec3 to(targetMouseSensitivity, 0.f);
    engine::Vec3 next = engine::math::MoveTowards(from, to, step);
    // Arriving at the target does not lower smoothMouseChange. The functions that set a speed at
    // once lower it.
    input->lookSensitivity = engine::Vec2(next.x, next.y);
}

// [SECTION] Interact

void InteractionManagerScript::DoInteractAction() {
    // Read once, so it still tells how the hand was at the press after DropHeldObject or
    // TakeIntoHand has run. Three stages follow: putting back, objects that refuse a full hand,
    // then the choice by type.
    const bool handFull = static_cast<bool>(currentHeldObject);
    // Putting back comes before whatever is in focus, so one press never does both.
    if (handFull && currentPutbackObject) {
        Depositar();
        return;
    }
    BaseInteraccion* focus = FocusedInteractable();
    if (focus == nullptr) return;
    const eInteractionType type = focus->getInteractionType();
    // The quaternion takes w first, so this is the identity: an object taken into an empty hand
    // starts with no turn of its own. With a full hand the previous resting rotation is kept.
    if (!handFull) lastObjectHeldRotation = engine::Quat(1.f, 0.f, 0.f, 0.f);
    // With a full hand, an object that wants both hands free answers only as a static one.
    if (handFull && !focus->interactionsAllowedWhenHoldingObject()) {
        if (type == eInteractionType::STATIC) {
            focus->interact();
        } else if (type != eInteractionType::ACTIVATE && type != eInteractionType::DOCK) {
            // Activators and docks are refused without a message; the remaining kinds are logged,
            // as no rule exists for them here.
            engine::Log::Warning(
                "KyvInteractionManagerScript:: Unhandled eInteractionType '" +
                BaseInteraccion::TypeName(type) +
                "' for object that DOES NOT allow interaction when object being held. No case "
                "exists to manage this.");
        }
        return;
    }
    switch (type) {
        case eInteractionType::STATIC:
            focus->interact();
            break;
        case eInteractionType::ACTIVATE:
            attemptActivation(&focus->object());
            break;
        case eInteractionType::PICKUP: {
            // Read before the drop, so the swap does not depend on what dropping does to the
            // focus.
            engine::Object* next = &focus->object();
            if (handFull) DropHeldObject();
            TakeIntoHand(next);
            if (!handFull) DropFocus();
            break;
        }
        case eInteractionType::INVENTORY: {
            auto* item = static_cast<InteractableInventoryItemScript*>(focus);
            // A forbidden item ignores the press, though the highlights after the switch are still
            // refreshed.
            if (!item->pickupPermitted) break;
            // These items go straight to the inventory, so the hand keeps what it holds and no
            // swap is needed.
            if (item->directoInventario) {
                putObjectIntoInventory(item);
                item->doPickupPutdown(false);
            } else {
                if (handFull) {
                    SetKinematic(item->object(), false);
                    DropHeldObject();
                }
                item->doPickupPutdown(false);
                moveObjectToPlayersHand(&item->object());
                DropFocus();
            }
            break;
        }
        case eInteractionType::DOCK:
            DockFromFocus(static_cast<InteractableDockScript*>(focus));
            break;
        default:
            engine::Log::Warning(
                "KyvInteractionManagerScript:: Unhandled eInteractionType '" +
                BaseInteraccion::TypeName(type) + "'" +
                (handFull ? " for object that allows interaction when object being held" : "") +
                ". No case exists to manage this.");
            break;
    }
    updateObjectHighlights();
}

// Takes the same path as the interact button, but without OnUpdate's checks for a running dock
// transition or examination.
void InteractionManagerScript::GetHeldObject() {
    DoInteractAction();
}

// Finds out whether an item is asked for, looks for it in the hand or the inventory, and ends in
// activate() or failToActivate(). A target without the activator component is logged and gets
// neither.
void InteractionManagerScript::attemptActivation(engine::Object* target) {
    OrvInteraccionActivar* act = target != nullptr ? target->GetComponent<OrvInteraccionActivar>() : nullptr;
    if (act == nullptr) {
        engine::Log::Warning(
            "KyvInteractionManagerScript.attemptActivation():: Given non-Activate type object "
            "called '" +
            (target != nullptr ? target->name() : std::string("null")) + "'. No activation will take place.");
        return;
    }
    // Two ways to need an item: the general flag, or a toggle that is already on and asks for one
    // to go off. With the general flag off, such a toggle is switched on freely and asks only on
    // the way back.
    bool required =
        act->requiereObjetoInventario || (act->eventFireType == GenericEvent::eEventFireType::TOGGLE &&
                                          act->toggleOn && act->toggleOffRequiresInventory);
    // An activation that cannot take place must not eat the items it asks for.
    if (!required || !act->CanFire()) {
        act->activate();
        return;
    }
    InteractableInventoryItemScript* held = HeldItem();
    bool heldMatches = held != nullptr && held->inventoryItemType == act->requiredItemType;
    auto inHand = [&] {
        if (!heldMatches) {
            act->failToActivate();
            return;
        }
        // The item is given up before activate() runs, so whatever the activation sets off finds
        // the cost already paid.
        if (act->removeOnUse) {
            world().Destroy(&held->object());
            EmptyHand();
        }
        act->activate();
    };
    auto inInventory = [&] {
        InventoryManagerScript* inventory = inventoryManager.TryGet();
        // The stock is compared before anything is removed, so falling short costs nothing: with 2
        // items where 3 are needed, the activation fails and both stay. A missing inventory counts
        // as falling short.
        if (inventory == nullptr ||
            inventory->inventoryQuantity(act->requiredItemType) < act->requiredInventoryQuantity) {
            act->failToActivate();
            return;
        }
        if (act->removeOnUse)
            inventory->destroyInventoryItemsOfType(act->requiredItemType, act->requiredInventoryQuantity);
        act->activate();
    };
    switch (act->requiredToBeInHand) {
        case OrvInteraccionActivar::eInventoryRequirementMode::IN_HAND:
            inHand();
            break;
        case OrvInteraccionActivar::eInventoryRequirementMode::IN_INVENTORY:
            inInventory();
            break;
        case OrvInteraccionActivar::eInventoryRequirementMode::IN_HAND_OR_INVENTORY:
            // A matching item in the hand is preferred even if the inventory holds enough. It
            // suffices alone, since the hand path does not look at requiredInventoryQuantity.
            if (heldMatches)
                inHand();
            else
                inInventory();
            break;
    }
}

// [SECTION] States

void InteractionManagerScript::ChangeState(eInteractionState state) {
    // Stored before the HUD is told, so the HUD can already read the new state during its call.
    currentInteractionState = state;
    // Looked up again while empty, so a HUD that appeared after set-up is still found.
    if (!myHUD) myHUD = OrvHud::Instance.TryGet();
    if (OrvHud* hud = myHUD.TryGet()) hud->InteractionStateChangeTo(state);
}

// Stops button handling through the state and holds the player through two flags. The argument has
// no effect here.
void InteractionManagerScript::BeginCutscene(bool /*showCursor*/) {
    ChangeState(eInteractionState::SUSPENDED);
    // A frozen player cannot finish the glide out (an enemy pulling him out captures him at once): he is
    // out now, where he went in, or he would stay in the dock through the capture.
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet(); ctrl != nullptr && currentDock &&
                                                    currentDockActionType == DockState::UNDOCKING &&
                                                    dockingInProgress) {
        ctrl->object().SetPosition(ctrl->previousWorldPosition);
        LeaveDockAtOnce();
    }
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) {
        ctrl->movementEnabled = false;
        ctrl->playerFrozen = true;
    }
}

void InteractionManagerScript::EndCutscene(bool /*hideCursor*/) {
    ChangeState(eInteractionState::FREE);
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) {
        ctrl->playerFrozen = false;
        ctrl->movementEnabled = true;
    }
    // Left true, this would keep blocking focus, interact and the menu button once the state is
    // FREE.
    examiningObject = false;
}

void InteractionManagerScript::suspendPlayerAndInteraction() {
    BeginCutscene(false);
    engine::Log::Info("suspendet");
}

// Unlike EndCutscene, this leaves examiningObject as it was, so an examination under way goes on
// afterwards.
void InteractionManagerScript::resumePlayerAndInteraction(bool /*resetLook*/) {
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) {
        ctrl->movementEnabled = true;
        ctrl->playerFrozen = false;
    }
    ChangeState(eInteractionState::FREE);
}

void InteractionManagerScript::openMenu() {
    OrvMenu* menu = OrvMenu::Instance.TryGet();
    engine::Log::Info("Sacar menu" + engine::EnumName(currentInteractionState) + "y ademas " +
                      (menu != nullptr ? menu->object().name() : std::string("null")));
    // Returns before time or state is touched: without a menu, closeMenu would refuse to undo
    // them.
    if (menu == nullptr) return;
    // Drops the slowed speed of a focused object at once, along with any gradual return still
    // under way.
    RestoreSensitivity();
    menu->activateMenu();
    ChangeState(eInteractionState::IN_MENU);
    // Game time stands still from here, yet OnUpdate must go on being called, as it reads the
    // button that closes the menu.
    world().SetTimeScale(0.f);
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) ctrl->movementEnabled = false;
    if (CamController* rig = CamController::instance.TryGet()) rig->jumpscare = true;
}

void InteractionManagerScript::closeMenu() {
    OrvMenu* menu = OrvMenu::Instance.TryGet();
    // Without the state test, a call during a cutscene would set FREE and give the player his
    // movement back.
    if (currentInteractionState != eInteractionState::IN_MENU || menu == nullptr) return;
    if (CamController* rig = CamController::instance.TryGet()) rig->jumpscare = false;
    menu->deactivateMenu();
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) ctrl->movementEnabled = true;
    world().SetTimeScale(1.f);
    ChangeState(eInteractionState::FREE);
}

// Makes the same resets as closeMenu but without its checks, so it works from any state and with
// no menu instance. It does not deactivate the menu.
void InteractionManagerScript::SalidaMenu() {
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) ctrl->movementEnabled = true;
    world().SetTimeScale(1.f);
    ChangeState(eInteractionState::FREE);
    if (CamController* rig = CamController::instance.TryGet()) rig->jumpscare = false;
}

// [SECTION] Focus and look sensitivity

void InteractionManagerScript::DropFocus() {
    // The glow goes off first, because the object is reached through the reference cleared next.
    if (BaseInteraccion* focus = FocusedInteractable()) focus->unHighlightObject();
    currentInteractableObject.Reset();
}

// Stores the reference and leaves the glow alone, so callers follow it with
// updateObjectHighlights.
void InteractionManagerScript::FocusOn(engine::Object* target) {
    currentInteractableObject = target;
}

void InteractionManagerScript::SetLookSensitivity(engine::Vec2 value) {
    // The InputManager holds the speed in force; the members here are only the values to switch
    // between.
    if (InputManager* input = InputManager::instance.TryGet()) input->lookSensitivity = value;
}

void InteractionManagerScript::ApplyFocusedSensitivity() {
    // With the option off, neither the speed nor a return under way is touched.
    if (!slowMouseOnInteractableObjectHighlight) return;
    // Set at once, so a smooth return still under way must not pull it back.
    smoothMouseChange = false;
    SetLookSensitivity(highlightedMouseSensitivity);
}

// Jumps back in one step, where StartSmoothReturn leaves the change to SmoothSensitivity over
// several frames.
void InteractionManagerScript::RestoreSensitivity() {
    SetLookSensitivity(startingMouseSensitivity);
    smoothMouseChange = false;
}

// UpdateFocus may call this on frame after frame. It sets only the goal and the flag, so a return
// under way carries on from the speed reached.
void InteractionManagerScript::StartSmoothReturn() {
    targetMouseSensitivity = startingMouseSensitivity;
    smoothMouseChange = true;
}

void InteractionManagerScript::changeMouseSensitivityFromMenu(float sensitivity) {
    SetLookSensitivity(engine::Vec2(sensitivity, sensitivity));
    pref::Set(world(), pref::looksensitivity, sensitivity);
    pref::Save(world());
    // Read back instead of using the argument, so the starting speed is what the preferences
    // return, the same source initialize uses.
    float stored = pref::Get(world(), pref::looksensitivity);
    startingMouseSensitivity = engine::Vec2(stored, stored);
    // A return still under way heads for the old starting speed and would pull the new one away.
    smoothMouseChange = false;
    highlightedMouseSensitivity = startingMouseSensitivity * highlightedMouseSensitivityMultiplier;
}

// Needed after the multiplier or the starting speed changes, since the stored product does not
// follow them.
void InteractionManagerScript::refreshAlternateMouseSensitivities() {
    highlightedMouseSensitivity = startingMouseSensitivity * highlightedMouseSensitivityMultiplier;
}

// Lowers the player's flags directly, without a glide or any call to a dock.
void InteractionManagerScript::resetPlayerOnReturnToMainMenu() {
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) {
        ctrl->playerDocked = false;
        ctrl->isCrouching = false;
    }
}

// [SECTION] Lookups

InteractionManagerScript::eInteractionType InteractionManagerScript::getHeldObjectType() const {
    // NULL_TYPE stands both for an empty hand and for a held object without an interaction
    // component.
    BaseInteraccion* held = HeldInteractable();
    return held != nullptr ? held->getInteractionType() : eInteractionType::NULL_TYPE;
}

// The order is fixed: name and type of the focus, then of the put-back target, then of the held
// object. Absent entries are empty strings, so positions never shift.
std::array<std::string, 6> InteractionManagerScript::FetchCurrentInteractionDebugData() const {
    auto nameOf = [](const engine::Ref<engine::Object>& ref) {
        engine::Object* o = ref.TryGet();
        return o != nullptr ? o->name() : std::string();
    };
    BaseInteraccion* focus = FocusedInteractable();
    BaseInteraccion* held = HeldInteractable();
    return {nameOf(currentInteractableObject),
            focus != nullptr ? BaseInteraccion::TypeName(focus->getInteractionType()) : std::string(),
            nameOf(currentPutbackObject),
            currentPutbackObject ? BaseInteraccion::TypeName(eInteractionType::PUT_BACK) : std::string(),
            nameOf(currentHeldObject),
            held != nullptr ? BaseInteraccion::TypeName(held->getInteractionType()) : std::string()};
}

// Null may mean no focus, a vanished object or one without the component. The component is looked
// up anew on each call, so the result should not be kept across steps that may destroy it.
BaseInteraccion* InteractionManagerScript::FocusedInteractable() const {
    return InteractableOf(currentInteractableObject.TryGet());
}

BaseInteraccion* InteractionManagerScript::HeldInteractable() const {
    return InteractableOf(currentHeldObject.TryGet());
}

// Asks the object for this component directly, so the answer does not depend on which
// BaseInteraccion the general lookup returns.
InteractablePickupScript* InteractionManagerScript::HeldPickup() const {
    engine::Object* held = currentHeldObject.TryGet();
    return held != nullptr ? held->GetComponent<InteractablePickupScript>() : nullptr;
}

InteractableInventoryItemScript* InteractionManagerScript::HeldItem() const {
    engine::Object* held = currentHeldObject.TryGet();
    return held != nullptr ? held->GetComponent<InteractableInventoryItemScript>() : nullptr;
}

// Can be null while currentDock is set, if the object carries no dock component, so testing one
// does not stand in for testing the other.
InteractableDockScript* InteractionManagerScript::Dock() const {
    engine::Object* dock = currentDock.TryGet();
    return dock != nullptr ? dock->GetComponent<InteractableDockScript>() : nullptr;
}

// Viewport coordinates run from 0 to 1, so 0.5 and 0.5 mean the centre at any resolution. Without
// a main camera there is no ray, and UpdateFocus then changes nothing.
std::optional<engine::Ray> InteractionManagerScript::ViewRay() const {
    engine::Camera* cam = engine::Camera::Main(world());
    if (cam == nullptr) return std::nullopt;
    return cam->ViewportPointToRay(engine::Vec3(0.5f, 0.5f, 0.f));
}

// Anything but a weapon pickup, null included, gets the ordinary hand anchor. The result is null
// if the rig lacked that child at set-up.
engine::Object* InteractionManagerScript::HandAnchorFor(engine::Object* target) const {
    auto* pickup = target != nullptr ? target->GetComponent<InteractablePickupScript>() : nullptr;
    if (pickup != nullptr && pickup->isWeapon) return interactionObjectPickupWeapon.TryGet();
    return interactionObjectPickupLocation.TryGet();
}

std::string InteractionManagerScript::Localize(const std::string& key) const {
    // The qualified name is required: inside the class a plain Localize finds this member, which
    // hides the free function.
    return umbravox::Localize(world(), key);
}

}  // namespace umbravox
