/*
 * Turns one use of an object into an event list, a sound and, for toggles, a new label.
 * DeferredSetup checks the scene's settings, applies the start switches and localizes the labels;
 * afterwards activate() picks the path by fire type. A toggle goes through SwitchOn or SwitchOff,
 * the other types through RaiseActivation. toggleOn, eventHasFiredOnce and interactionString carry
 * the state from one use to the next.
 */
#include "interaction/OrvInteraccionActivar.h"

#include "interaction/InteractionHelpers.h"
#include "interaction/SoundOut.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace umbravox {

void OrvInteraccionActivar::DeferredSetup() {
    interactionType = eInteractionType::ACTIVATE;
    const std::string& name = object().name();
    // Only one object fits in the hand, so a quantity above 1 contradicts IN_HAND and is doubtful
    // with IN_HAND_OR_INVENTORY; IN_INVENTORY logs nothing.
    if (requiereObjetoInventario && requiredInventoryQuantity > 1) {
        std::string type = InventoryManagerScript::ItemTypeName(requiredItemType);
        std::string head = "KyvInteractableActivateScript:: Object '" + name +
                           "' is configured to require more than one '" + type + "' but also that the '" +
                           type + "'s are ";
        if (requiredToBeInHand == eInventoryRequirementMode::IN_HAND) {
            engine::Log::Error(
                head +
                "in player's hand. Player can only activate with one object in hand at a time. This "
                "activation will not work correctly.");
        } else if (requiredToBeInHand == eInventoryRequirementMode::IN_HAND_OR_INVENTORY) {
            engine::Log::Warning(
                head +
                "in either in player's hand or in inventory. Player can only activate with one "
                "object in hand at a time. This activation will may work as expected.");
        }
    }
    if (toggleOnAtStart && toggleOffAtStart)
        engine::Log::Warning("KyvInteractableActivateScript:: Object '" + name +
                             "' has both Toggle On At Start and Toggle Off At Start set to true.");
    bool toggles = eventFireType == GenericEvent::eEventFireType::TOGGLE;
    if (!toggles && !DeactivationEvent.Empty())
        engine::Log::Warning(
            "Object '" + name + "' is of fire type '" + FireTypeName(eventFireType) +
            "', but has a DeactivationEvent specified. This event will not fire unless you use "
            "TOGGLE type.");
    if (toggles && DeactivationEvent.Empty())
        engine::Log::Warning(
            "Object '" + name +
            "' is of fire type 'TOGGLE', but has no DeactivationEvent specified. Consider using a "
            "different type.");
    if (toggles) {
        // Calls the switches directly instead of Toggle, so the lists are raised without a sound.
        // With both flags set, both lists are raised and the object ends switched off.
        if (toggleOnAtStart) SwitchOn();
        if (toggleOffAtStart) SwitchOff();
    }
    interactionString = Localize(toggleOnInteractionString);
    if (canDebug) engine::Log::Info("La lio" + name);
    // Each key is replaced by its text here, so later label swaps can copy the fields without
    // another lookup.
    toggleOffInteractionString = Localize(toggleOffInteractionString);
    toggleOnInteractionString = Localize(toggleOnInteractionString);
    failedInteractionString = Localize(failedInteractionString);
    object().SetLayer(layerMecanic);
}

void OrvInteraccionActivar::SwitchOn() {
    // State and label change before the list is raised, so whatever it calls already finds the
    // object on. SwitchOff keeps the same order.
    toggleOn = true;
    interactionString = toggleOffInteractionString;
    ActivationEvent.Raise();
    if (canDebug) engine::Log::Info("La lio");
}

void OrvInteraccionActivar::SwitchOff() {
    toggleOn = false;
    interactionString = toggleOnInteractionString;
    DeactivationEvent.Raise();
    if (canDebug) engine::Log::Info("La lio");
}

void OrvInteraccionActivar::activate() {
    switch (eventFireType) {
        case GenericEvent::eEventFireType::TOGGLE:
            Toggle();
            return;
        case GenericEvent::eEventFireType::EVERYTIME:
            RaiseActivation();
            return;
        case GenericEvent::eEventFireType::ONCE:
            if (eventHasFiredOnce) return;
            // Set before raising, so a listener that calls activate() again returns at the check
            // above.
            eventHasFiredOnce = true;
            RaiseActivation();
            return;
    }
    engine::Log::Warning("alerta aviso '" + FireTypeName(eventFireType) + "' not yet implementado!");
}

void OrvInteraccionActivar::Toggle() {
    if (toggleOn) {
        SwitchOff();
        PlaySoundAt(world(), cierraSound, object());
    } else {
        SwitchOn();
        PlaySoundAt(world(), abreSound, object());
    }
}

void OrvInteraccionActivar::RaiseActivation() {
    ActivationEvent.Raise();
    PlaySoundAt(world(), abreSound, object());
}

// Mirrors the ONCE check in activate(); a change to one needs the same change in the other.
bool OrvInteraccionActivar::CanFire() const {
    return eventFireType != GenericEvent::eEventFireType::ONCE || !eventHasFiredOnce;
}

// Leaves toggleOn and eventHasFiredOnce alone, so a failed try does not use up a ONCE. The failure
// label stays until something else sets interactionString.
void OrvInteraccionActivar::failToActivate() {
    interactionString = failedInteractionString;
    if (canDebug) engine::Log::Info("Inter" + interactionString);
    ActivationFailureEvent.Raise();
    PlaySoundAt(world(), errorSound, object());
}

void OrvInteraccionActivar::RequiereItem(bool required) {
    requiereObjetoInventario = required;
    if (canDebug) engine::Log::Info("No reuiqere" + std::string(required ? "True" : "False"));
}

// toggleOffInteractionString is left out, so a later SwitchOn still shows its own text.
void OrvInteraccionActivar::ChangeFailed(const std::string& text) {
    engine::Log::Info("poner ahora " + text);
    // Level data passes keys like every other label, so a fitted box reads right in every language.
    const std::string label = LocalizeIfKey(world(), text);
    interactionString = label;
    toggleOnInteractionString = label;
    failedInteractionString = label;
}

void OrvInteraccionActivar::SonidoOK() {
    PlaySoundAt(world(), abreSound, object());
}

// Unlike failToActivate(), this passes no object to the sound call and changes no label and raises
// no list.
void OrvInteraccionActivar::SonidoNo() {
    PlaySoundFlat(world(), errorSound);
}

}  // namespace umbravox
