#pragma once
// An object that only shows a label when focused (signs, closed doors, scenery).
//
// - Type STATIC from creation. Interacting does nothing beyond the base.

#include <string>

#include "interaction/BaseInteraccion.h"

namespace umbravox {

class InteractableStaticScript : public BaseInteraccion {
  public:
    bool canInteractWithWhileHoldingObject = true;  // = true

    void OnCreate() override { interactionType = eInteractionType::STATIC; }
    [[nodiscard]] bool interactionsAllowedWhenHoldingObject() override {
        return canInteractWithWhileHoldingObject;
    }
    // The label becomes the localized text of `key`.
    void setInteractionString(const std::string& key);
};

}  // namespace umbravox
