#pragma once
// An object the player activates: buttons, levers, switches, doors. It raises scene-configured lists and
// may require inventory items.
//
// - Reads as STATIC until its deferred set-up (0.25 s after its first frame) makes it ACTIVATE, localizes
//   its labels, applies the toggle-at-start switches and moves it to `layerMecanic`.
// - activate() fires by `eventFireType`: ONCE only the first time, EVERYTIME each time, TOGGLE switching
//   between the activation and deactivation lists. failToActivate() shows the failure label and raises the
//   failure list; it is what a missing required item leads to, never an error.
// - The interaction manager checks the item requirement (hand, inventory or either) before calling activate.

#include <string>

#include "interaction/BaseInteraccion.h"
#include "interaction/GenericEvent.h"
#include "interaction/InventoryManagerScript.h"
#include "platform/core/EnumNames.h"

namespace umbravox {

class OrvInteraccionActivar : public BaseInteraccion {
  public:
    using eInventoryItems = InventoryManagerScript::eInventoryItems;
    enum class eInventoryRequirementMode { IN_HAND = 0, IN_INVENTORY = 1, IN_HAND_OR_INVENTORY = 2 };

    bool canInteractWithWhileHoldingObject = true;  // = true
    bool requiereObjetoInventario = false;          // an item is required
    eInventoryItems requiredItemType = eInventoryItems::Blocked;
    int requiredInventoryQuantity = 1;  // stored items needed (an item in the hand counts alone)
    eInventoryRequirementMode requiredToBeInHand = eInventoryRequirementMode::IN_HAND_OR_INVENTORY;
    bool removeOnUse = false;  // consume the required items on success
    std::string abreSound;     // sound group names: success/open, failure, close
    std::string errorSound;
    std::string cierraSound;
    GenericEvent::eEventFireType eventFireType = GenericEvent::eEventFireType::ONCE;
    GenericEvent ActivationEvent;
    GenericEvent ActivationFailureEvent;
    GenericEvent DeactivationEvent;
    bool toggleOffRequiresInventory = false;  // switching a toggle off needs the item too
    std::string toggleOnInteractionString;    // label while off (key, then text)
    std::string toggleOffInteractionString;   // label while on
    std::string failedInteractionString;      // label after a failure
    bool toggleOnAtStart = false;
    bool toggleOffAtStart = false;
    int layerMecanic = 16;     // = 16: layer taken at set-up
    bool estaAbierto = false;  // doors: open
    bool toggleOn = false;     // current toggle state
    bool eventHasFiredOnce = false;
    bool canDebug = false;  // extra log lines

    [[nodiscard]] bool interactionsAllowedWhenHoldingObject() override {
        return canInteractWithWhileHoldingObject;
    }
    virtual void activate();
    // False when activate() would do nothing (a ONCE that has fired): the required items are then neither
    // checked nor consumed.
    [[nodiscard]] virtual bool CanFire() const;
    void failToActivate();

    void RequiereItem(bool required);
    // Sets the label, the toggle-on label and the failure label to `text`: its localized text when the
    // table holds `text` as a key, else `text` itself.
    void ChangeFailed(const std::string& text);
    void SoloFailed(const std::string& key) { failedInteractionString = key; }
    void SonidoOK();
    void SonidoNo();
    void ChangeTypeItem(eInventoryItems type) { requiredItemType = type; }

    [[nodiscard]] bool RequireInventoryItem() const { return requiereObjetoInventario; }
    [[nodiscard]] eInventoryItems RequiredItemType() const { return requiredItemType; }
    [[nodiscard]] bool IsToggledOn() const { return toggleOn; }

  protected:
    void DeferredSetup() override;
    void SwitchOn();
    void SwitchOff();
    void Toggle();           // off when on, else on, each with its sound
    void RaiseActivation();  // the activation list and its sound
};

}  // namespace umbravox

// The names data, scripts and logs use for the members, in member order.
template <>
struct engine::EnumNames<umbravox::OrvInteraccionActivar::eInventoryRequirementMode> {
    static constexpr const char* names[] = {"IN_HAND", "IN_INVENTORY", "IN_HAND_OR_INVENTORY"};
};
