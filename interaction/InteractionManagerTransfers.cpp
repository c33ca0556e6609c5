// The interaction manager: moving objects between the hand, the world and the inventory.

#include "interaction/InteractionManagerScript.h"

#include "core/GameGestor.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractionHelpers.h"
#include "interaction/InventoryConsumer.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/PhysicsOps.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

// Takes an object out of the world. The pickup's own bookkeeping and highlight are settled first,
// then the shared move runs. holdObjectFromGameLoad and holdObjectFromInventory call
// moveObjectToPlayersHand directly and so skip that bookkeeping. `target` must not be null.
void InteractionManagerScript::TakeIntoHand(engine::Object* target) {
    if (auto* pickup = target->GetComponent<InteractablePickupScript>()) {
        pickup->doPickupPutdown(false);
        pickup->unHighlightObject();
    }
    moveObjectToPlayersHand(target);
    cameraZoomedIn = false;
    // The look may have been slowed while the object was focused, so the normal sensitivity has to
    // come back now that it is held.
    RestoreSensitivity();
}

// Puts the object under its hand anchor and records it as held. It overwrites currentHeldObject
// without looking at the old value, so holdObjectFromGameLoad and holdObjectFromInventory free the
// hand before they call it.
void InteractionManagerScript::moveObjectToPlayersHand(engine::Object* target) {
    if (target == nullptr) return;
    // Kinematic with trigger colliders: the body neither falls nor pushes things while it follows
    // the anchor.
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
        // An item with directoInventario only passes through the hand. It is already recorded as
        // held, so putObjectIntoInventory recognises it and clears the hand before storing it.
        putObjectIntoInventory(item);
        EmptyHand();
        engine::Log::Info("sucede solo saco?");
    }
}

// Throws the object along the view, or along the world's forward axis without a main camera. The
// impulse is direction times tossImpulseFactor times tossStrength: with the default factor 2.5 and
// a strength of 2 it is 5. It does not touch currentHeldObject, because dropObjectFromInventory
// also throws objects that were never in the hand.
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
    // The order matters: the object leaves its anchor before it is placed, and it stops being
    // kinematic before the impulse, which a kinematic body would not react to.
    thrown.SetParent(nullptr);
    SetCollidersTrigger(thrown, false);
    SetKinematic(thrown, false);
    thrown.SetPosition(start);
    AddImpulse(thrown, forward * tossImpulseFactor * pickup->tossStrength);
    SetLayerRecursively(thrown, LayerNamed(world(), "PickupObjects"));
    pickup->drop();
}

// Lets go without a throw: no impulse and no new position. The body stays kinematic, so it does
// not fall, while solid colliders and the pickup layer make it a world object again.
void InteractionManagerScript::tossNoToss(InteractablePickupScript* pickup) {
    engine::Object& dropped = pickup->object();
    engine::Log::Info("tiramos sin fuerza " + dropped.name());
    dropped.SetParent(nullptr);
    SetCollidersTrigger(dropped, false);
    SetKinematic(dropped, true);
    SetLayerRecursively(dropped, LayerNamed(world(), "PickupObjects"));
    pickup->drop();
}

// Casts the view ray over distToss (0.65 m by default) against the LayerTirar layers. A hit shows
// the "nolaunch" text and refuses the throw; without a main camera there is nothing to measure and
// the throw is allowed.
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

// Does nothing unless a pickup is held. The hand is emptied last, once the pickup has been told
// and thrown.
void InteractionManagerScript::DropHeldObject() {
    InteractablePickupScript* pickup = HeldPickup();
    if (pickup == nullptr) return;
    pickup->doPickupPutdown(false);
    tossObject(pickup);
    EmptyHand();
}

// With a put-back place targeted, the object is set down there exactly and stays kinematic;
// otherwise it is thrown if the way is clear. A refused throw returns early and leaves the object
// in the hand.
void InteractionManagerScript::Depositar() {
    InteractablePickupScript* pickup = HeldPickup();
    if (pickup == nullptr) return;
    engine::Object& held = pickup->object();
    if (engine::Object* place = currentPutbackObject.TryGet()) {
        // True tells the pickup that it goes back to its place; the other releases here pass
        // false.
        pickup->doPickupPutdown(true);
        held.SetPositionAndRotation(place->Position(), place->Rotation());
        held.SetParent(nullptr);
        SetKinematic(held, true);
        StopBody(held);
        SetLayerRecursively(held, LayerNamed(world(), "PickupObjects"));
        EmptyHand();
    } else {
        if (!SePuedeTirar()) return;
        DropHeldObject();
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

// The pickup is told it is being put down before its object is destroyed. RemoveLate skips that
// notice and also destroys held objects that are not pickups.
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
    if (pickup != nullptr) holdObjectFromGameLoad(&pickup->object());
}

// Whatever else is in the hand is stored or released first. If `target` is already held,
// FreeHandFor leaves it alone and the move simply runs again.
void InteractionManagerScript::holdObjectFromGameLoad(engine::Object* target) {
    if (target == nullptr) return;
    FreeHandFor(target);
    moveObjectToPlayersHand(target);
}

void InteractionManagerScript::FreeHandFor(engine::Object* next) {
    engine::Object* held = currentHeldObject.TryGet();
    // An inventory item is a pickup too, so it is tested first; otherwise it would be left in the
    // world instead of being stored.
    if (held == nullptr || held == next) return;
    // An object left under the hand anchor would follow the camera for good, out of every list.
    if (InteractableInventoryItemScript* item = HeldItem()) {
        putObjectIntoInventory(item, false);
    } else if (HeldPickup() != nullptr) {
        DropToMaquinas();
    } else {
        held->SetParent(nullptr);
    }
    EmptyHand();
}

// Focuses the object and runs the pickup's bookkeeping as TakeIntoHand does, but neither moves it
// nor records it as held.
void InteractionManagerScript::GetInfoFromHand(engine::Object* target) {
    if (target == nullptr) return;
    currentInteractableObject = target;
    if (auto* pickup = target->GetComponent<InteractablePickupScript>()) {
        pickup->doPickupPutdown(false);
        pickup->unHighlightObject();
    }
}

// Stores an item from the hand, the world or a failed drop. Without an inventory it logs an error
// and changes nothing.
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
    // When the inventory does not take the object in, it is destroyed: hand and focus have already
    // let go of it.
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
    // Checked before the item is activated, so a refused drop never shows it in the world.
    if (!SePuedeTirar()) {
        // Blocked by a wall: the item returns to the inventory rather than vanish between the two.
        putObjectIntoInventory(item);
        return;
    }
    item->object().SetActive(true);
    tossObject(item);
}

// Swaps the hand's content for `item`. A held inventory item is stored and another pickup is
// thrown; if that throw is blocked or the held object is neither, `item` goes back to the
// inventory and the hand keeps what it had.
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
    // Stored items are inactive, so the object is woken before it goes to the hand.
    item->object().SetActive(true);
    moveObjectToPlayersHand(&item->object());
}

// The item's InventoryConsumer decides what using it does. The object is activated first because
// storing had switched it off; without a consumer the item is destroyed.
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

}  // namespace umbravox
