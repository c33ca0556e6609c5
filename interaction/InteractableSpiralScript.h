#pragma once
// A hypnotic spiral: while it is focused the interaction manager sets the player's `hipnotizado` flag.
//
// - Type SPIRAL from creation. Its label is always "Hipnotizado".

#include <string>

#include "interaction/BaseInteraccion.h"

namespace umbravox {

class InteractableSpiralScript : public BaseInteraccion {
  public:
    bool canInteractWithWhileHoldingObject = true;  // = true

    void OnCreate() override { interactionType = eInteractionType::SPIRAL; }
    [[nodiscard]] bool interactionsAllowedWhenHoldingObject() override {
        return canInteractWithWhileHoldingObject;
    }
    // Ignores `key`: a spiral always reads "Hipnotizado".
    void setInteractionString(const std::string& key);
};

}  // namespace umbravox
