/*
 * Gives the interaction components the names by which scene data reads and writes their fields and
 * by which events call their operations. RegisterInteractionTypes is the single way in: on its
 * first call it runs the Declare functions one after another, and the door types along with them.
 * Each function ties a string to a member pointer, and derived components name their base, which
 * is declared before them. Renaming a C++ member therefore stops the build here, while changing a
 * string still compiles but no longer matches the data that uses it.
 */
#include "interaction/InteractionTypes.h"

#include "core/ExecutionOrder.h"
#include "interaction/DejarObjeto.h"
#include "interaction/DoorTypes.h"
#include "interaction/InteraccionMueble.h"
#include "interaction/InteractSymbol.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractableInventoryItemScript.h"
#include "interaction/InteractableSpiralScript.h"
#include "interaction/InteractableStaticScript.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/InventoryConsumer.h"
#include "interaction/InventoryManagerScript.h"
#include "interaction/MuebleActivar.h"
#include "interaction/OrvteractableJournalScript.h"
#include "platform/core/Reflect.h"

namespace umbravox {

namespace {

using engine::ArgKind;
using engine::DeclareComponent;
using engine::DeclareRecord;
using engine::Value;

// Declares the members shared by the interactable kinds. It runs first, so the base is known
// before the static, spiral, journal, pickup, dock and activatable declarations name it through
// Base.
void DeclareBase() {
    DeclareComponent<BaseInteraccion>("BaseInteraccion")
        .Field("interactionType", &BaseInteraccion::interactionType)
        .Field("interactionManager", &BaseInteraccion::interactionManager)
        .Field("interactionDistance", &BaseInteraccion::interactionDistance)
        .Field("hasBeenDiscovered", &BaseInteraccion::hasBeenDiscovered)
        .Field("interactionString", &BaseInteraccion::interactionString)
        .Field("esCerradura", &BaseInteraccion::esCerradura)
        .Op("interact", &BaseInteraccion::interact)
        .Op("discoverObject", &BaseInteraccion::discoverObject)
        .Op("highlightObject", &BaseInteraccion::highlightObject)
        .Op("unHighlightObject", &BaseInteraccion::unHighlightObject)
        .Op("wsetInteractionString", &BaseInteraccion::wsetInteractionString);
}

// Three kinds that derive straight from the base. canInteractWithWhileHoldingObject is not a base
// field: here the static and spiral kinds each declare it and the journal does not, so data can
// set it only on the kinds that list it.
void DeclareSimpleKinds() {
    // setInteractionString is registered here and on the spiral kind, apart from the base's
    // wsetInteractionString. The two names differ, so data has to use the exact one.
    DeclareComponent<InteractableStaticScript>("InteractableStaticScript")
        .Base<BaseInteraccion>()
        .Field("canInteractWithWhileHoldingObject",
               &InteractableStaticScript::canInteractWithWhileHoldingObject)
        .Op("setInteractionString", &InteractableStaticScript::setInteractionString);
    DeclareComponent<InteractableSpiralScript>("InteractableSpiralScript")
        .Base<BaseInteraccion>()
        .Field("canInteractWithWhileHoldingObject",
               &InteractableSpiralScript::canInteractWithWhileHoldingObject)
        .Op("setInteractionString", &InteractableSpiralScript::setInteractionString);
    // hasBeenRead is progress rather than set-up, yet it is registered like the rest, so data can
    // carry a journal that was already read.
    DeclareComponent<OrvteractableJournalScript>("OrvteractableJournalScript")
        .Base<BaseInteraccion>()
        .Field("postReadInteractionString", &OrvteractableJournalScript::postReadInteractionString)
        .Field("journalPages", &OrvteractableJournalScript::journalPages)
        .Field("hasBeenRead", &OrvteractableJournalScript::hasBeenRead)
        .Op("activateJournal", &OrvteractableJournalScript::activateJournal)
        .Op("deactivateJournal", &OrvteractableJournalScript::deactivateJournal);
}

// The pickup comes first, then the inventory item that builds on it. The same relation lets the
// manager throw an item through tossObject, which takes any pickup.
void DeclarePickups() {
    using P = InteractablePickupScript;
    // The three toss fields feed the manager's tossObject. tossOffsetUp and tossOffsetForward move
    // the starting point along the world's up axis and the throw direction; tossStrength scales
    // the impulse. With the manager's factor at 2.5, a strength of 3 gives 7.5. beingPutBack,
    // pickedUp and the two FiredOnce flags are running state, registered beside the configuration.
    DeclareComponent<P>("InteractablePickupScript")
        .Base<BaseInteraccion>()
        .Field("putBackString", &P::putBackString)
        .Field("colocadosItems", &P::colocadosItems)
        .Field("autoGeneratePutBackObject", &P::autoGeneratePutBackObject)
        .Field("pickupRotationOffset", &P::pickupRotationOffset)
        .Field("isWeapon", &P::isWeapon)
        .Field("tossStrength", &P::tossStrength)
        .Field("tossOffsetUp", &P::tossOffsetUp)
        .Field("tossOffsetForward", &P::tossOffsetForward)
        .Field("rotationLockType", &P::rotationLockType)
        .Field("esKinematic", &P::esKinematic)
        .Field("enableSounds", &P::enableSounds)
        .Field("canCallAI", &P::canCallAI)
        .Field("pickupSounds", &P::pickupSounds)
        .Field("putBackSounds", &P::putBackSounds)
        .Field("impactSounds", &P::impactSounds)
        .Field("impactSoundCountdown", &P::impactSoundCountdown)
        .Field("playImpactSounds", &P::playImpactSounds)
        .Field("beingPutBack", &P::beingPutBack)
        .Field("pickedUp", &P::pickedUp)
        .Field("OnPickupEvent", &P::OnPickupEvent)
        .Field("OnPutBackEvent", &P::OnPutBackEvent)
        .Field("OnDropEvent", &P::OnDropEvent)
        .Field("pickupRepeatMode", &P::pickupRepeatMode)
        .Field("putbackRepeatMode", &P::putbackRepeatMode)
        .Field("pickupEventFiredOnce", &P::pickupEventFiredOnce)
        .Field("putbackEventFiredOnce", &P::putbackEventFiredOnce)
        .Field("dropRepeatMode", &P::dropRepeatMode)
        .Op("doPickupPutdown", &P::doPickupPutdown)
        .Op("drop", &P::drop)
        .Op("isCurrentlyPickedUp", &P::isCurrentlyPickedUp)
        .Op("startExamination", &P::startExamination)
        .Op("endExamination", &P::endExamination)
        .Op("generatePutBackPlace", &P::generatePutBackPlace);

    using I = InteractableInventoryItemScript;
    // Adds what an item needs on top of a pickup, so the toss and sound fields above apply to
    // items too. directoInventario has a direct effect in the manager: moveObjectToPlayersHand
    // sends such an item straight on to the inventory instead of leaving it in the hand.
    DeclareComponent<I>("InteractableInventoryItemScript")
        .Base<InteractablePickupScript>()
        .Field("inventoryItemType", &I::inventoryItemType)
        .Field("inventoryQuantity", &I::inventoryQuantity)
        .Field("directoInventario", &I::directoInventario)
        .Field("pickupPermitted", &I::pickupPermitted)
        .Field("canBeHeld", &I::canBeHeld)
        .Field("canBeDropped", &I::canBeDropped)
        .Field("canBeConsumed", &I::canBeConsumed)
        .Field("itemName", &I::itemName)
        .Field("stackable", &I::stackable)
        .Field("myConsumer", &I::myConsumer)
        .Op("ChangeTypeItem", &I::ChangeTypeItem)
        .Op("CambiaPickup", &I::CambiaPickup)
        .Op("restarPickup", &I::restarPickup)
        .Op("consumeInventoryItem", &I::consumeInventoryItem);
}

// Docking has four events, a start and a finish for each direction, and four operations to match.
// The finishing operations are registered separately, so an event can report the end of a movement
// as well as ask for its start.
void DeclareDock() {
    using D = InteractableDockScript;
    DeclareComponent<D>("InteractableDockScript")
        .Base<BaseInteraccion>()
        .Field("canInteractWithWhileHoldingObject", &D::canInteractWithWhileHoldingObject)
        .Field("myDockTransform", &D::myDockTransform)
        .Field("myFocusTransform", &D::myFocusTransform)
        .Field("dockedViewLimits", &D::dockedViewLimits)
        .Field("DockedViewVertical", &D::DockedViewVertical)
        .Field("smoothDock", &D::smoothDock)
        .Field("dockHintText", &D::dockHintText)
        .Field("unDockHintText", &D::unDockHintText)
        .Field("playDockSounds", &D::playDockSounds)
        .Field("dockingSound", &D::dockingSound)
        .Field("unDockingSound", &D::unDockingSound)
        .Field("occupied", &D::occupied)
        .Field("DockStartedEvent", &D::DockStartedEvent)
        .Field("DockFinishedEvent", &D::DockFinishedEvent)
        .Field("UnDockStartedEvent", &D::UnDockStartedEvent)
        .Field("UnDockFinishedEvent", &D::UnDockFinishedEvent)
        .Op("dock", &D::dock)
        .Op("unDock", &D::unDock)
        .Op("finishDocking", &D::finishDocking)
        .Op("finishUnDocking", &D::finishUnDocking);
}

// Objects that can be activated, with an optional item requirement. OrvInteraccionActivar is
// declared before the two kinds that derive from it; MuebleActivar follows as a component of its
// own.
void DeclareActivatables() {
    using A = OrvInteraccionActivar;
    // Each outcome has its own event: activation, failed activation and deactivation.
    // Configuration such as toggleOnAtStart sits beside running state such as toggleOn,
    // estaAbierto and eventHasFiredOnce. Setting a state field from data only writes the value; it
    // does not run activate or fire an event.
    DeclareComponent<A>("OrvInteraccionActivar")
        .Base<BaseInteraccion>()
        .Field("canInteractWithWhileHoldingObject", &A::canInteractWithWhileHoldingObject)
        .Field("requiereObjetoInventario", &A::requiereObjetoInventario)
        .Field("requiredItemType", &A::requiredItemType)
        .Field("requiredInventoryQuantity", &A::requiredInventoryQuantity)
        .Field("requiredToBeInHand", &A::requiredToBeInHand)
        .Field("removeOnUse", &A::removeOnUse)
        .Field("abreSound", &A::abreSound)
        .Field("errorSound", &A::errorSound)
        .Field("cierraSound", &A::cierraSound)
        .Field("eventFireType", &A::eventFireType)
        .Field("ActivationEvent", &A::ActivationEvent)
        .Field("ActivationFailureEvent", &A::ActivationFailureEvent)
        .Field("DeactivationEvent", &A::DeactivationEvent)
        .Field("toggleOffRequiresInventory", &A::toggleOffRequiresInventory)
        .Field("toggleOnInteractionString", &A::toggleOnInteractionString)
        .Field("toggleOffInteractionString", &A::toggleOffInteractionString)
        .Field("failedInteractionString", &A::failedInteractionString)
        .Field("toggleOnAtStart", &A::toggleOnAtStart)
        .Field("toggleOffAtStart", &A::toggleOffAtStart)
        .Field("layerMecanic", &A::layerMecanic)
        .Field("estaAbierto", &A::estaAbierto)
        .Field("toggleOn", &A::toggleOn)
        .Field("eventHasFiredOnce", &A::eventHasFiredOnce)
        .Field("canDebug", &A::canDebug)
        .Op("activate", &A::activate)
        .Op("failToActivate", &A::failToActivate)
        .Op("RequiereItem", &A::RequiereItem)
        .Op("ChangeFailed", &A::ChangeFailed)
        .Op("SoloFailed", &A::SoloFailed)
        .Op("SonidoOK", &A::SonidoOK)
        .Op("SonidoNo", &A::SonidoNo)
        .Op("ChangeTypeItem", &A::ChangeTypeItem);
    // Adds no fields of its own: what data can set on it comes from OrvInteraccionActivar.
    DeclareComponent<InteractSymbol>("InteractSymbol")
        .Base<OrvInteraccionActivar>()
        .Op("NecesitoCosas", &InteractSymbol::NecesitoCosas);
    DeclareComponent<InteraccionMueble>("InteraccionMueble")
        .Base<OrvInteraccionActivar>()
        .Field("abrirArmario", &InteraccionMueble::abrirArmario)
        .Field("cabinetClose", &InteraccionMueble::cabinetClose)
        .Field("cabinet", &InteraccionMueble::cabinet)
        .Op("actuateDoors", &InteraccionMueble::actuateDoors);
    // No Base here: this component is not an interactable, so the base fields and operations, such
    // as interactionString or interact, do not exist on it. Its operations can be called by name
    // without going through an interaction.
    DeclareComponent<MuebleActivar>("MuebleActivar")
        .Field("cabinetOpen", &MuebleActivar::cabinetOpen)
        .Field("puertaIzquirda", &MuebleActivar::puertaIzquirda)
        .Field("puertaDerecha", &MuebleActivar::puertaDerecha)
        .Field("cerrar", &MuebleActivar::cerrar)
        .Field("abrir", &MuebleActivar::abrir)
        .Op("openCabinet", &MuebleActivar::openCabinet)
        .Op("closeCabinet", &MuebleActivar::closeCabinet)
        .Op("setCabinetOpen", &MuebleActivar::setCabinetOpen)
        .Op("setCabinetClosed", &MuebleActivar::setCabinetClosed)
        .Op("isCabinetOpen", &MuebleActivar::isCabinetOpen);
}

// The place where a pickup can be put back. It is declared without a base and so has an
// interactionDistance of its own, separate from the base field of the same name.
void DeclarePutBackPlace() {
    DeclareComponent<DejarObjeto>("DejarObjeto")
        .Field("myPickupObject", &DejarObjeto::myPickupObject)
        .Field("interactionDistance", &DejarObjeto::interactionDistance)
        .Field("objectNameToMatch", &DejarObjeto::objectNameToMatch)
        .Op("assignMatchingForObject", &DejarObjeto::assignMatchingForObject)
        .Op("setInteractionDistance", &DejarObjeto::setInteractionDistance);
}

// The inventory side: a note record, the inventory itself and the component that uses up an item.
void DeclareInventory() {
    // A plain record with a title and a body: it is not a component and has no operations. It is
    // declared ahead of the component that has the notes field.
    DeclareRecord<NoteEntry>("NoteEntry")
        .Field("noteTitle", &NoteEntry::noteTitle)
        .Field("noteBody", &NoteEntry::noteBody);
    using M = InventoryManagerScript;
    // Data reaches dropping, holding and consuming through these operations. The manager's
    // counterparts, such as dropObjectFromInventory, are not registered, so they can be called
    // from C++ only.
    DeclareComponent<M>("InventoryManagerScript")
        .Field("inventoryItems", &M::inventoryItems)
        .Field("notes", &M::notes)
        .Op("clearInventoryItems", &M::clearInventoryItems)
        .Op("dropItemFromInventory", &M::dropItemFromInventory)
        .Op("holdItemFromInventory", &M::holdItemFromInventory)
        .Op("consumeItemFromInventory", &M::consumeItemFromInventory);
    // consumeItem is also what the manager calls in consumeObjectFromInventory, after it has
    // activated the stored object. Calling it by name skips that activation.
    DeclareComponent<InventoryConsumer>("InventoryConsumer")
        .Field("consumptionStarted", &InventoryConsumer::consumptionStarted)
        .Field("consumptionCompleted", &InventoryConsumer::consumptionCompleted)
        .Op("consumeItem", &InventoryConsumer::consumeItem)
        .Op("finishConsumption", &InventoryConsumer::finishConsumption);
}

// Registers the manager's settings, running state and the operations that events may call.
// currentDockActionType, myHUD and myHUDData are left out, so data cannot name them.
void DeclareManager() {
    using S = InteractionManagerScript;
    // The only declaration here with an explicit place in the execution order. Writing
    // currentHeldObject from data changes just that reference: parent, physics and layer stay as
    // they were. Use holdObjectFromGameLoad to put an object into the hand completely. LayerTirar
    // and distToss are the mask and the length of the check that can refuse a throw.
    DeclareComponent<S>("InteractionManagerScript")
        .Order(order::kInteractionManager)
        .Field("putbackLayerMask", &S::putbackLayerMask)
        .Field("interactionLayerMask", &S::interactionLayerMask)
        .Field("interactionRange", &S::interactionRange)
        .Field("currentInteractableObject", &S::currentInteractableObject)
        .Field("currentHeldObject", &S::currentHeldObject)
        .Field("currentPutbackObject", &S::currentPutbackObject)
        .Field("interactionObjectPickupLocation", &S::interactionObjectPickupLocation)
        .Field("interactionObjectPickupWeapon", &S::interactionObjectPickupWeapon)
        .Field("interactionObjectExamineLocation", &S::interactionObjectExamineLocation)
        .Field("interactionObjectTossLocation", &S::interactionObjectTossLocation)
        .Field("interactionInventoryLocation", &S::interactionInventoryLocation)
        .Field("examiningObject", &S::examiningObject)
        .Field("busyDocking", &S::busyDocking)
        .Field("cameraZoomedIn", &S::cameraZoomedIn)
        .Field("slowMouseOnInteractableObjectHighlight", &S::slowMouseOnInteractableObjectHighlight)
        .Field("highlightedMouseSensitivityMultiplier", &S::highlightedMouseSensitivityMultiplier)
        .Field("highlightedMouseSensitivity", &S::highlightedMouseSensitivity)
        .Field("startingMouseSensitivity", &S::startingMouseSensitivity)
        .Field("targetMouseSensitivity", &S::targetMouseSensitivity)
        .Field("smoothMouseChange", &S::smoothMouseChange)
        .Field("smoothMouseChangeRate", &S::smoothMouseChangeRate)
        .Field("thePlayer", &S::thePlayer)
        .Field("mCtrlPlayer", &S::mCtrlPlayer)
        .Field("lastObjectHeldRotation", &S::lastObjectHeldRotation)
        .Field("tossImpulseFactor", &S::tossImpulseFactor)
        .Field("currentDock", &S::currentDock)
        .Field("dockingInProgress", &S::dockingInProgress)
        .Field("inventoryManager", &S::inventoryManager)
        .Field("currentInteractionState", &S::currentInteractionState)
        .Field("initialized", &S::initialized)
        .Field("LayerTirar", &S::LayerTirar)
        .Field("distToss", &S::distToss)
        .Op("initialize", &S::initialize)
        .Op("BeginCutscene", &S::BeginCutscene)
        .Op("EndCutscene", &S::EndCutscene)
        .Op("suspendPlayerAndInteraction", &S::suspendPlayerAndInteraction)
        .Op("resumePlayerAndInteraction", &S::resumePlayerAndInteraction)
        .Op("openMenu", &S::openMenu)
        .Op("closeMenu", &S::closeMenu)
        .Op("SalidaMenu", &S::SalidaMenu)
        .Op("GetHeldObject", &S::GetHeldObject)
        .Op("Depositar", &S::Depositar)
        .Op("DropHeldObject", &S::DropHeldObject)
        .Op("DropToMaquinas", &S::DropToMaquinas)
        .Op("DropToDestroy", &S::DropToDestroy)
        .Op("RemoveLate", &S::RemoveLate)
        .Op("holdObjectFromGameLoad", ArgKind::Object,
            [](S& self, const Value& v) {
                // holdObjectFromGameLoad has two overloads, so a plain member pointer would be
                // ambiguous; the lambda picks the object version and states the argument kind
                // itself. A value that is not an object becomes null, which that version ignores.
                self.holdObjectFromGameLoad(v.Is<engine::Object*>() ? v.As<engine::Object*>() : nullptr);
            })
        .Op("GetInfoFromHand", &S::GetInfoFromHand)
        .Op("unhideAllUI", &S::unhideAllUI)
        .Op("Levantate", &S::Levantate)
        .Op("restoreCurrentDockFromSavedGame", &S::restoreCurrentDockFromSavedGame)
        .Op("changeMouseSensitivityFromMenu", &S::changeMouseSensitivityFromMenu)
        .Op("refreshAlternateMouseSensitivities", &S::refreshAlternateMouseSensitivities)
        .Op("resetPlayerOnReturnToMainMenu", &S::resetPlayerOnReturnToMainMenu);
}

}  // namespace

// May be called more than once: the declarations run on the first call and later calls do nothing.
void RegisterInteractionTypes() {
    // A function-local static is initialised exactly once, even when threads arrive together, so
    // the lambda's body cannot declare a type twice. The value itself has no meaning.
    static const bool done = [] {
        // A new component belongs after the one it names as its base; the calls below keep to that
        // order.
        DeclareBase();
        DeclareSimpleKinds();
        DeclarePickups();
        DeclareDock();
        DeclareActivatables();
        // The door types have their own registration, called from here so that whoever registers
        // the interaction types gets the doors as well. It runs after the base and the activatable
        // kinds are declared.
        RegisterDoorTypes();
        DeclarePutBackPlace();
        DeclareInventory();
        DeclareManager();
        return true;
    }();
    (void)done;
}

}  // namespace umbravox
