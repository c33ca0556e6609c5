#include "interaction/InteractionManagerScript.h"

#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "core/OrvPlayer.h"
#include "interaction/DejarObjeto.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractionHelpers.h"
#include "interaction/InventoryConsumer.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "interaction/PhysicsOps.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"
#include "player/InputManager.h"
#include "player/TouchActions.h"
#include "settings/PrefKeys.h"
#include "ui/OrvHud.h"
#include "ui/OrvMenu.h"

namespace umbravox {

namespace {

using eInteractionType = BaseInteraccion::eInteractionType;
using DockState = ControlPlayer::ePlayerDockingState;

constexpr float kHeldSlerpFactor = 0.2f;  // of the way to the target rotation per frame

bool Pressed(eInput id) {
    InputManager* input = InputManager::instance.TryGet();
    return input != nullptr && input->GetButtonDown(id);
}

std::string StateName(InteractionManagerScript::eInteractionState state) {
    switch (state) {
        case InteractionManagerScript::eInteractionState::FREE:
            return "FREE";
        case InteractionManagerScript::eInteractionState::IN_MENU:
            return "IN_MENU";
        case InteractionManagerScript::eInteractionState::SUSPENDED:
            return "SUSPENDED";
    }
    return std::to_string(static_cast<int>(state));
}

BaseInteraccion* InteractableOf(engine::Object* object) {
    return object != nullptr ? object->GetComponent<BaseInteraccion>() : nullptr;
}

TouchActions* TouchPanel() {
    OrvHud* hud = OrvHud::Instance.TryGet();
    return hud != nullptr ? hud->GetComponent<TouchActions>() : nullptr;
}

void ShowTouchButton(const engine::Ref<engine::Object>& button, bool shown) {
    if (engine::Object* b = button.TryGet()) b->SetActive(shown);
}

}  // namespace

// [SECTION] Lifecycle and set-up

void InteractionManagerScript::OnCreate() {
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
    ForgetVanishedTargets();
    switch (currentInteractionState) {
        case eInteractionState::IN_MENU:
            if (Pressed(eInput::INPUT_MENU)) closeMenu();
            break;
        case eInteractionState::SUSPENDED:
            break;
        case eInteractionState::FREE:
            UpdateFocus();
            if (Pressed(eInput::INPUT_INTERACT) && !dockingInProgress && !examiningObject) DoInteractAction();
            if (Pressed(eInput::IMPUT_DROP) && currentHeldObject) DropHeldObject();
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
    ForgetVanishedTargets();
    refreshHUDData();
}

void InteractionManagerScript::ForgetVanishedTargets() {
    // A stored, switched-off or destroyed object can be neither focused nor a place to put things back.
    auto gone = [](const engine::Ref<engine::Object>& ref) {
        engine::Object* o = ref.TryGet();
        return o == nullptr || !o->activeInHierarchy() || o->IsBeingDestroyed();
    };
    if (currentInteractableObject.RawPointer() != nullptr && gone(currentInteractableObject))
        currentInteractableObject.Reset();
    if (currentPutbackObject.RawPointer() != nullptr && gone(currentPutbackObject))
        currentPutbackObject.Reset();
    if (engine::Object* held = currentHeldObject.TryGet(); held != nullptr && held->IsBeingDestroyed())
        EmptyHand();
}

void InteractionManagerScript::UpdateFocus() {
    std::optional<engine::Ray> ray = ViewRay();
    if (!ray) return;
    auto hit = CastViewRay(world(), ray->origin, ray->direction, interactionRange, interactionLayerMask);
    if (!hit) return;  // the sky: focus and put-back target stay as they were
    engine::Object* hitObject = hit->object;
    BaseInteraccion* interactable = InteractableOf(hitObject);
    if (interactable == nullptr && hit->bodyObject != nullptr) {
        hitObject = hit->bodyObject;
        interactable = InteractableOf(hitObject);
    }

    if (dockingInProgress || examiningObject || interactable == nullptr) {
        DropFocus();
        auto placeHit = CastViewRay(world(), ray->origin, ray->direction, interactionRange, putbackLayerMask);
        DejarObjeto* place = placeHit ? placeHit->object->GetComponent<DejarObjeto>() : nullptr;
        if (place != nullptr && currentHeldObject) {
            if (place->putBackMatchesObject(currentHeldObject.Get()) &&
                placeHit->distance < place->interactionDistance)
                currentPutbackObject = &place->object();
            else
                currentPutbackObject.Reset();
            ApplyFocusedSensitivity();
            updateObjectHighlights();
        } else {
            DropFocus();
            currentPutbackObject.Reset();
            updateObjectHighlights();
            if (!cameraZoomedIn) StartSmoothReturn();
        }
        return;
    }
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

void InteractionManagerScript::UpdateHeldObjectPosition() {
    engine::Object* held = currentHeldObject.TryGet();
    if (held == nullptr) return;
    engine::Object* anchor = HandAnchorFor(held);
    engine::Object* pickupAnchor = interactionObjectPickupLocation.TryGet();
    if (anchor == nullptr || pickupAnchor == nullptr) return;
    held->SetPosition(anchor->Position());
    engine::Vec3 offset{0.f};
    if (InteractablePickupScript* pickup = HeldPickup()) offset = pickup->pickupRotationOffset;
    engine::Vec3 base = engine::math::EulerAngles(lastObjectHeldRotation);
    engine::Quat target = pickupAnchor->Rotation() * engine::math::Euler(base + offset);
    held->SetRotation(glm::slerp(held->Rotation(), target, kHeldSlerpFactor));
    updateObjectHighlights();
}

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

void InteractionManagerScript::WatchDocking() {
    bool wasDocking = dockingInProgress;
    ControlPlayer* ctrl = mCtrlPlayer.TryGet();
    if (dockingInProgress && ctrl != nullptr && ctrl->currentDockingState == DockState::IDLE) {
        dockingInProgress = false;
        InteractableDockScript* dock = Dock();
        if (currentDockActionType == DockState::UNDOCKING) {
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
    float step = smoothMouseChangeRate * world().time().deltaTime;
    engine::Vec3 from(input->lookSensitivity, 0.f);
    engine::Vec3 to(targetMouseSensitivity, 0.f);
    engine::Vec3 next = engine::math::MoveTowards(from, to, step);
    input->lookSensitivity = engine::Vec2(next.x, next.y);
}

// [SECTION] Interact

void InteractionManagerScript::DoInteractAction() {
    BaseInteraccion* focus = FocusedInteractable();
    if (!currentHeldObject) {
        if (focus == nullptr) return;
        lastObjectHeldRotation = engine::Quat(1.f, 0.f, 0.f, 0.f);
        switch (focus->getInteractionType()) {
            case eInteractionType::PICKUP:
                TakeIntoHand(&focus->object());
                break;
            case eInteractionType::STATIC:
                focus->interact();
                break;
            case eInteractionType::ACTIVATE:
                attemptActivation(&focus->object());
                break;
            case eInteractionType::INVENTORY: {
                auto* item = static_cast<InteractableInventoryItemScript*>(focus);
                if (!item->pickupPermitted) break;
                if (item->directoInventario) {
                    putObjectIntoInventory(item);
                    item->doPickupPutdown(false);
                } else {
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
                    BaseInteraccion::TypeName(focus->getInteractionType()) +
                    "'. No case exists to manage this (Which might be just fine, depending).");
                break;
        }
        updateObjectHighlights();
        return;
    }

    if (currentPutbackObject) {
        Depositar();
        return;
    }
    if (focus == nullptr) return;
    eInteractionType type = focus->getInteractionType();
    if (!focus->interactionsAllowedWhenHoldingObject()) {
        if (type == eInteractionType::STATIC) {
            focus->interact();
        } else if (type != eInteractionType::ACTIVATE && type != eInteractionType::DOCK) {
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
            engine::Object* next = &focus->object();
            DropHeldObject();
            static_cast<InteractablePickupScript*>(focus)->doPickupPutdown(false);
            focus->unHighlightObject();
            moveObjectToPlayersHand(next);
            cameraZoomedIn = false;
            RestoreSensitivity();
            break;
        }
        case eInteractionType::INVENTORY: {
            auto* item = static_cast<InteractableInventoryItemScript*>(focus);
            if (!item->pickupPermitted) break;
            if (item->directoInventario) {
                putObjectIntoInventory(item);
                item->doPickupPutdown(false);
            } else {
                SetKinematic(item->object(), false);
                DropHeldObject();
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
                BaseInteraccion::TypeName(type) +
                "' for object that allows interaction when object being held. No case exists to "
                "manage this.");
            break;
    }
    updateObjectHighlights();
}

void InteractionManagerScript::GetHeldObject() {
    DoInteractAction();
}

void InteractionManagerScript::attemptActivation(engine::Object* target) {
    OrvInteraccionActivar* act = target != nullptr ? target->GetComponent<OrvInteraccionActivar>() : nullptr;
    if (act == nullptr) {
        engine::Log::Warning(
            "KyvInteractionManagerScript.attemptActivation():: Given non-Activate type object "
            "called '" +
            (target != nullptr ? target->name() : std::string("null")) + "'. No activation will take place.");
        return;
    }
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
        if (act->removeOnUse) {
            world().Destroy(&held->object());
            EmptyHand();
        }
        act->activate();
    };
    auto inInventory = [&] {
        InventoryManagerScript* inventory = inventoryManager.TryGet();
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
            if (heldMatches)
                inHand();
            else
                inInventory();
            break;
    }
}

// [SECTION] Hand, world and inventory transfers

void InteractionManagerScript::TakeIntoHand(engine::Object* target) {
    if (auto* pickup = target->GetComponent<InteractablePickupScript>()) {
        pickup->doPickupPutdown(false);
        pickup->unHighlightObject();
    }
    moveObjectToPlayersHand(target);
    DropFocus();
    cameraZoomedIn = false;
    RestoreSensitivity();
}

void InteractionManagerScript::moveObjectToPlayersHand(engine::Object* target) {
    if (target == nullptr) return;
    SetKinematic(*target, true);
    SetCollidersTrigger(*target, true);
    if (engine::Object* anchor = HandAnchorFor(target)) {
        target->SetPosition(anchor->Position());
        target->SetParent(anchor);
    }
    currentHeldObject = target;
    SetLayerRecursively(*target, LayerNamed(world(), "ExamineObjects"));
    auto* item = target->GetComponent<InteractableInventoryItemScript>();
    if (item != nullptr && item->directoInventario) {
        putObjectIntoInventory(item);
        EmptyHand();
        engine::Log::Info("sucede solo saco?");
    }
}

void InteractionManagerScript::tossObject(InteractablePickupScript* pickup) {
    engine::Object& thrown = pickup->object();
    std::optional<engine::Ray> ray = ViewRay();
    engine::Vec3 forward = ray ? ray->direction : engine::math::Forward();
    engine::Vec3 from =
        interactionObjectTossLocation ? interactionObjectTossLocation->Position() : thrown.Position();
    engine::Vec3 start =
        from + pickup->tossOffsetUp * engine::math::Up() + pickup->tossOffsetForward * forward;
    // Face to a wall (a drop at death skips the wall check) the object must not start inside or behind it.
    // While held its colliders are triggers, so the way is measured before they turn solid.
    if (ray)
        start = ClearOfSurfaces(world(), ray->origin, start, kTossClearance,
                                LayerNamed(world(), "PickupObjects"));
    thrown.SetParent(nullptr);
    SetCollidersTrigger(thrown, false);
    SetKinematic(thrown, false);
    thrown.SetPosition(start);
    AddImpulse(thrown, forward * tossImpulseFactor * pickup->tossStrength);
    SetLayerRecursively(thrown, LayerNamed(world(), "PickupObjects"));
    pickup->drop();
}

void InteractionManagerScript::tossNoToss(InteractablePickupScript* pickup) {
    engine::Object& dropped = pickup->object();
    engine::Log::Info("tiramos sin fuerza " + dropped.name());
    dropped.SetParent(nullptr);
    SetCollidersTrigger(dropped, false);
    SetKinematic(dropped, true);
    SetLayerRecursively(dropped, LayerNamed(world(), "PickupObjects"));
    pickup->drop();
}

bool InteractionManagerScript::SePuedeTirar() {
    std::optional<engine::Ray> ray = ViewRay();
    if (!ray) return true;
    if (!CastViewRay(world(), ray->origin, ray->direction, distToss, LayerTirar)) return true;
    engine::Log::Info("no lanzar");
    if (GameGestor* game = GameGestor::Instance.TryGet()) game->SacaTexto("nolaunch");
    return false;
}

void InteractionManagerScript::EmptyHand() {
    currentHeldObject.Reset();
    // A put-back place was chosen for the object that just left the hand, never for the next one.
    currentPutbackObject.Reset();
}

void InteractionManagerScript::DropHeldObject() {
    InteractablePickupScript* pickup = HeldPickup();
    if (pickup == nullptr) return;
    pickup->doPickupPutdown(false);
    tossObject(pickup);
    EmptyHand();
}

void InteractionManagerScript::Depositar() {
    InteractablePickupScript* pickup = HeldPickup();
    if (pickup == nullptr) return;
    engine::Object& held = pickup->object();
    if (engine::Object* place = currentPutbackObject.TryGet()) {
        pickup->doPickupPutdown(true);
        held.SetPositionAndRotation(place->Position(), place->Rotation());
        held.SetParent(nullptr);
        SetKinematic(held, true);
        StopBody(held);
        SetLayerRecursively(held, LayerNamed(world(), "PickupObjects"));
        EmptyHand();
    } else {
        if (!SePuedeTirar()) return;
        pickup->doPickupPutdown(false);
        tossObject(pickup);
        EmptyHand();
    }
    updateObjectHighlights();
}

void InteractionManagerScript::DropToMaquinas() {
    InteractablePickupScript* pickup = HeldPickup();
    if (pickup == nullptr) return;
    pickup->doPickupPutdown(false);
    tossNoToss(pickup);
    EmptyHand();
}

void InteractionManagerScript::DropToDestroy() {
    InteractablePickupScript* pickup = HeldPickup();
    if (pickup == nullptr) return;
    pickup->doPickupPutdown(false);
    world().Destroy(&pickup->object());
    EmptyHand();
}

void InteractionManagerScript::RemoveLate() {
    if (engine::Object* held = currentHeldObject.TryGet()) world().Destroy(held);
    EmptyHand();
}

void InteractionManagerScript::holdObjectFromGameLoad(InteractablePickupScript* pickup) {
    if (pickup != nullptr) moveObjectToPlayersHand(&pickup->object());
}

void InteractionManagerScript::holdObjectFromGameLoad(engine::Object* target) {
    moveObjectToPlayersHand(target);
}

void InteractionManagerScript::GetInfoFromHand(engine::Object* target) {
    if (target == nullptr) return;
    currentInteractableObject = target;
    if (auto* pickup = target->GetComponent<InteractablePickupScript>()) {
        pickup->doPickupPutdown(false);
        pickup->unHighlightObject();
    }
}

void InteractionManagerScript::putObjectIntoInventory(InteractableInventoryItemScript* item,
                                                      bool /*playSound*/) {
    if (item == nullptr) return;
    InventoryManagerScript* inventory = inventoryManager.TryGet();
    if (inventory == nullptr) {
        engine::Log::Error(":: There was no InventoryManagerScript attached to '" + object().name() +
                           "'. The item stays where it is.");
        return;
    }
    engine::Object& stored = item->object();
    // The object leaves the hand and the view: nothing may keep pointing at it.
    if (currentHeldObject == &stored) EmptyHand();
    if (currentInteractableObject == &stored) DropFocus();
    if (!inventory->addInventoryItem(item)) {
        world().Destroy(&stored);
        return;
    }
    SetKinematic(stored, true);
    SetCollidersTrigger(stored, true);
    if (engine::Object* anchor = interactionInventoryLocation.TryGet()) {
        stored.SetPosition(anchor->Position());
        stored.SetParent(anchor);
    }
    SetLayerRecursively(stored, LayerNamed(world(), "ExamineObjects"));
    stored.SetActive(false);
}

void InteractionManagerScript::dropObjectFromInventory(InteractableInventoryItemScript* item) {
    if (item == nullptr) {
        engine::Log::Error(
            "KyvInteractionManagerScript.dropObjectFromInventory() was given no item to drop.");
        return;
    }
    if (!SePuedeTirar()) {
        // Blocked by a wall: the item returns to the inventory rather than vanish between the two.
        putObjectIntoInventory(item);
        return;
    }
    item->object().SetActive(true);
    tossObject(item);
}

void InteractionManagerScript::holdObjectFromInventory(InteractableInventoryItemScript* item) {
    engine::Log::Info("lo cojo");
    if (item == nullptr) return;
    if (currentHeldObject) {
        if (InteractableInventoryItemScript* heldItem = HeldItem()) {
            putObjectIntoInventory(heldItem);
        } else if (InteractablePickupScript* pickup = HeldPickup()) {
            if (!SePuedeTirar()) {
                putObjectIntoInventory(item);
                return;
            }
            pickup->doPickupPutdown(false);
            tossObject(pickup);
            EmptyHand();
        } else {
            engine::Log::Warning(
                "KyvInteractionManagerScript.holdObjectFromInventory():: Asked to hold unsupported "
                "type '" +
                BaseInteraccion::TypeName(getHeldObjectType()) + "' object. Nothing will be held.");
            putObjectIntoInventory(item);
            return;
        }
    }
    item->object().SetActive(true);
    moveObjectToPlayersHand(&item->object());
}

void InteractionManagerScript::consumeObjectFromInventory(InteractableInventoryItemScript* item) {
    if (item == nullptr) return;
    if (auto* consumer = item->GetComponent<InventoryConsumer>()) {
        item->object().SetActive(true);
        consumer->consumeItem();
        return;
    }
    engine::Log::Error("KyvInteractionManagerScript.consumeObjectFromInventory() asked to consume item '" +
                       item->object().name() +
                       "' but this item has no KyvInventoryConsumer attached. Destroying item instead!");
    world().Destroy(&item->object());
}

// [SECTION] Docking

void InteractionManagerScript::DockForced(InteractableDockScript* dock) {
    if (dock != nullptr) DockPlayer(dock);
}

void InteractionManagerScript::DockFromFocus(InteractableDockScript* dock) {
    if (currentDock) {
        engine::Log::Info("no podemos seguir saltando" + currentDock->name());
        UnDockPlayer();
    }
    DockPlayer(dock);
}

void InteractionManagerScript::DockPlayer(InteractableDockScript* dock) {
    currentDock = &dock->object();
    dock->dock();
    engine::Object* focus = dock->myFocusTransform.Get();
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet())
        ctrl->dockThePlayer(dock->myDockTransform.Get(), focus->Position(), dock->SmoothDock());
    currentDockActionType = DockState::DOCKING;
    dockingInProgress = true;
    if (CamController* rig = CamController::instance.TryGet()) {
        rig->docked = true;
        if (SoundManager* sound = SoundManager::Instance.TryGet()) sound->SoundSonido3D("hide", focus);
        if (engine::Component* camPickup = rig->camPickup.TryGet()) camPickup->SetEnabled(false);
        rig->canLook = false;
        rig->soloFollow = true;
        rig->LookAtPosition(focus->Position());
        rig->UpdateCameraToCurrentRotation();
    }
    if (TouchActions* touch = TouchPanel()) {
        ShowTouchButton(touch->btnCrouch, false);
        ShowTouchButton(touch->btnMenu, false);
    }
}

void InteractionManagerScript::UnDockPlayer() {
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) ctrl->unDockThePlayer(true);
    if (InteractableDockScript* dock = Dock()) dock->unDock();
    currentDockActionType = DockState::UNDOCKING;
    dockingInProgress = true;
    if (CamController* rig = CamController::instance.TryGet())
        if (engine::Component* camPickup = rig->camPickup.TryGet()) camPickup->SetEnabled(true);
    if (TouchActions* touch = TouchPanel()) {
        ShowTouchButton(touch->btnCrouch, true);
        ShowTouchButton(touch->btnMenu, true);
    }
}

void InteractionManagerScript::Levantate() {
    if (!currentDock) return;
    UnDockPlayer();
    CamController* rig = CamController::instance.TryGet();
    engine::Object* player = thePlayer.TryGet();
    if (rig != nullptr && player != nullptr) {
        rig->object().SetParent(player);
        rig->object().SetParent(nullptr);
    }
}

void InteractionManagerScript::LeaveDockAtOnce() {
    ControlPlayer* ctrl = mCtrlPlayer.TryGet();
    if (!currentDock && (ctrl == nullptr || !ctrl->playerDocked)) return;  // not in a dock: nothing to undo
    if (ctrl != nullptr) ctrl->LeaveDockAtOnce();
    InteractableDockScript* dock = Dock();
    currentDock = nullptr;
    dockingInProgress = false;
    currentDockActionType = DockState::IDLE;
    busyDocking = false;
    if (dock != nullptr) {
        dock->unDock();
        dock->finishUnDocking();
    }
    if (CamController* rig = CamController::instance.TryGet()) {
        rig->docked = false;
        rig->soloFollow = false;
        if (engine::Component* camPickup = rig->camPickup.TryGet()) camPickup->SetEnabled(true);
    }
    if (TouchActions* touch = TouchPanel()) {
        ShowTouchButton(touch->btnCrouch, true);
        ShowTouchButton(touch->btnMenu, true);
    }
}

void InteractionManagerScript::restoreCurrentDockFromSavedGame(engine::Object* dock) {
    currentDock = dock;
    dockingInProgress = false;
}

// [SECTION] States

void InteractionManagerScript::ChangeState(eInteractionState state) {
    currentInteractionState = state;
    if (!myHUD) myHUD = OrvHud::Instance.TryGet();
    if (OrvHud* hud = myHUD.TryGet()) hud->InteractionStateChangeTo(state);
}

void InteractionManagerScript::BeginCutscene(bool /*showCursor*/) {
    ChangeState(eInteractionState::SUSPENDED);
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
    examiningObject = false;
}

void InteractionManagerScript::suspendPlayerAndInteraction() {
    BeginCutscene(false);
    engine::Log::Info("suspendet");
}

void InteractionManagerScript::resumePlayerAndInteraction(bool /*resetLook*/) {
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) {
        ctrl->movementEnabled = true;
        ctrl->playerFrozen = false;
    }
    ChangeState(eInteractionState::FREE);
}

void InteractionManagerScript::openMenu() {
    OrvMenu* menu = OrvMenu::Instance.TryGet();
    engine::Log::Info("Sacar menu" + StateName(currentInteractionState) + "y ademas " +
                      (menu != nullptr ? menu->object().name() : std::string("null")));
    if (menu == nullptr) return;
    RestoreSensitivity();
    menu->activateMenu();
    ChangeState(eInteractionState::IN_MENU);
    world().SetTimeScale(0.f);
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) ctrl->movementEnabled = false;
    if (CamController* rig = CamController::instance.TryGet()) rig->jumpscare = true;
}

void InteractionManagerScript::closeMenu() {
    OrvMenu* menu = OrvMenu::Instance.TryGet();
    if (currentInteractionState != eInteractionState::IN_MENU || menu == nullptr) return;
    if (CamController* rig = CamController::instance.TryGet()) rig->jumpscare = false;
    menu->deactivateMenu();
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) ctrl->movementEnabled = true;
    world().SetTimeScale(1.f);
    ChangeState(eInteractionState::FREE);
}

void InteractionManagerScript::SalidaMenu() {
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) ctrl->movementEnabled = true;
    world().SetTimeScale(1.f);
    ChangeState(eInteractionState::FREE);
    if (CamController* rig = CamController::instance.TryGet()) rig->jumpscare = false;
}

// [SECTION] Focus and look sensitivity

void InteractionManagerScript::DropFocus() {
    if (BaseInteraccion* focus = FocusedInteractable()) focus->unHighlightObject();
    currentInteractableObject.Reset();
}

void InteractionManagerScript::FocusOn(engine::Object* target) {
    currentInteractableObject = target;
}

void InteractionManagerScript::SetLookSensitivity(engine::Vec2 value) {
    if (InputManager* input = InputManager::instance.TryGet()) input->lookSensitivity = value;
}

void InteractionManagerScript::ApplyFocusedSensitivity() {
    if (!slowMouseOnInteractableObjectHighlight) return;
    // Set at once, so a smooth return still under way must not pull it back.
    smoothMouseChange = false;
    SetLookSensitivity(highlightedMouseSensitivity);
}

void InteractionManagerScript::RestoreSensitivity() {
    SetLookSensitivity(startingMouseSensitivity);
    smoothMouseChange = false;
}

void InteractionManagerScript::StartSmoothReturn() {
    targetMouseSensitivity = startingMouseSensitivity;
    smoothMouseChange = true;
}

void InteractionManagerScript::changeMouseSensitivityFromMenu(float sensitivity) {
    SetLookSensitivity(engine::Vec2(sensitivity, sensitivity));
    pref::Set(world(), pref::looksensitivity, sensitivity);
    pref::Save(world());
    float stored = pref::Get(world(), pref::looksensitivity);
    startingMouseSensitivity = engine::Vec2(stored, stored);
    smoothMouseChange = false;
    highlightedMouseSensitivity = startingMouseSensitivity * highlightedMouseSensitivityMultiplier;
}

void InteractionManagerScript::refreshAlternateMouseSensitivities() {
    highlightedMouseSensitivity = startingMouseSensitivity * highlightedMouseSensitivityMultiplier;
}

void InteractionManagerScript::resetPlayerOnReturnToMainMenu() {
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) {
        ctrl->playerDocked = false;
        ctrl->isCrouching = false;
    }
}

// [SECTION] Highlights and the HUD record

void InteractionManagerScript::updateObjectHighlights() {
    eInteractionType held = getHeldObjectType();
    BaseInteraccion* focus = FocusedInteractable();
    eInteractionType looked = focus != nullptr ? focus->getInteractionType() : eInteractionType::NULL_TYPE;
    if (currentPutbackObject) looked = eInteractionType::PUT_BACK;

    bool handFull = held == eInteractionType::PICKUP || held == eInteractionType::INVENTORY;
    if (held != eInteractionType::NULL_TYPE && !handFull) {
        engine::Log::Error(
            "KyvInteractionManagerScript.updateControlHints():: Player is holding object of type '" +
            BaseInteraccion::TypeName(held) + "' which is not implemented.");
        return;
    }
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) ctrl->hipnotizado = looked == eInteractionType::SPIRAL;

    switch (looked) {
        case eInteractionType::NULL_TYPE:
            if (focus != nullptr) focus->unHighlightObject();
            break;
        case eInteractionType::PUT_BACK:
            if (!handFull && focus != nullptr) focus->unHighlightObject();
            break;
        case eInteractionType::STATIC:
        case eInteractionType::PICKUP:
            if (!handFull) focus->highlightObject();
            break;
        case eInteractionType::ACTIVATE:
            if (!handFull || focus->interactionsAllowedWhenHoldingObject()) focus->highlightObject();
            break;
        case eInteractionType::INVENTORY:
            focus->highlightObject();
            break;
        case eInteractionType::DOCK:
            if (!static_cast<InteractableDockScript*>(focus)->isOccupied()) focus->highlightObject();
            break;
        case eInteractionType::SPIRAL:
            break;
        default:
            engine::Log::Error("KyvInteractionManagerScript:: Given bad eInteractionType '" +
                               BaseInteraccion::TypeName(looked) + "'.");
            break;
    }
}

void InteractionManagerScript::refreshHUDData() {
    OrvHUDData& d = myHUDData;
    d.examiningObject = examiningObject;
    d.zoomedIn = cameraZoomedIn;
    InteractableDockScript* dock = Dock();
    d.dockedRightNow = static_cast<bool>(currentDock);
    d.dockTransitionHappeningRightNow = dockingInProgress;
    d.currentDockHint = dock != nullptr ? dock->DockHintText() : std::string();
    d.currentUndockHint = dock != nullptr ? dock->UnDockHintText() : std::string();

    BaseInteraccion* held = InteractableOf(currentHeldObject.TryGet());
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
    d.lookedAtPickupPutbackString.clear();
    if (currentPutbackObject) {
        if (InteractableInventoryItemScript* heldItem = HeldItem())
            d.lookedAtPickupPutbackString = heldItem->ItemName();
        else if (InteractablePickupScript* pickup = HeldPickup())
            d.lookedAtPickupPutbackString = Localize(pickup->putBackString);
    }
}

void InteractionManagerScript::unhideAllUI() {
    updateObjectHighlights();
    refreshHUDData();
}

// [SECTION] Lookups

InteractionManagerScript::eInteractionType InteractionManagerScript::getHeldObjectType() const {
    BaseInteraccion* held = InteractableOf(currentHeldObject.TryGet());
    return held != nullptr ? held->getInteractionType() : eInteractionType::NULL_TYPE;
}

std::array<std::string, 6> InteractionManagerScript::FetchCurrentInteractionDebugData() const {
    auto nameOf = [](const engine::Ref<engine::Object>& ref) {
        engine::Object* o = ref.TryGet();
        return o != nullptr ? o->name() : std::string();
    };
    BaseInteraccion* focus = FocusedInteractable();
    BaseInteraccion* held = InteractableOf(currentHeldObject.TryGet());
    return {nameOf(currentInteractableObject),
            focus != nullptr ? BaseInteraccion::TypeName(focus->getInteractionType()) : std::string(),
            nameOf(currentPutbackObject),
            currentPutbackObject ? BaseInteraccion::TypeName(eInteractionType::PUT_BACK) : std::string(),
            nameOf(currentHeldObject),
            held != nullptr ? BaseInteraccion::TypeName(held->getInteractionType()) : std::string()};
}

BaseInteraccion* InteractionManagerScript::FocusedInteractable() const {
    return InteractableOf(currentInteractableObject.TryGet());
}

InteractablePickupScript* InteractionManagerScript::HeldPickup() const {
    engine::Object* held = currentHeldObject.TryGet();
    return held != nullptr ? held->GetComponent<InteractablePickupScript>() : nullptr;
}

InteractableInventoryItemScript* InteractionManagerScript::HeldItem() const {
    engine::Object* held = currentHeldObject.TryGet();
    return held != nullptr ? held->GetComponent<InteractableInventoryItemScript>() : nullptr;
}

InteractableDockScript* InteractionManagerScript::Dock() const {
    engine::Object* dock = currentDock.TryGet();
    return dock != nullptr ? dock->GetComponent<InteractableDockScript>() : nullptr;
}

std::optional<engine::Ray> InteractionManagerScript::ViewRay() const {
    engine::Camera* cam = engine::Camera::Main(world());
    if (cam == nullptr) return std::nullopt;
    return cam->ViewportPointToRay(engine::Vec3(0.5f, 0.5f, 0.f));
}

engine::Object* InteractionManagerScript::HandAnchorFor(engine::Object* target) const {
    auto* pickup = target != nullptr ? target->GetComponent<InteractablePickupScript>() : nullptr;
    if (pickup != nullptr && pickup->isWeapon) return interactionObjectPickupWeapon.TryGet();
    return interactionObjectPickupLocation.TryGet();
}

std::string InteractionManagerScript::Localize(const std::string& key) const {
    return umbravox::Localize(world(), key);
}

}  // namespace umbravox
