#pragma once
// The action buttons of an inventory screen: hold, drop, consume and cancel, found as the children
// "HoldButton", "DropButton", "ConsumeButton" and "CancelButton" (a missing one is logged at creation).

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class OrvMenuButton;

class InventoryActionsPanel : public engine::Component {
  public:
    engine::Ref<OrvMenuButton> holdButton;
    engine::Ref<OrvMenuButton> dropButton;
    engine::Ref<OrvMenuButton> consumeButton;
    engine::Ref<OrvMenuButton> cancelButton;

    // Enables or disables the hold, drop and consume buttons.
    void setButtonStates(bool canHold, bool canDrop, bool canConsume);
    // The first usable one of hold, drop and consume, else cancel (nullptr when even that is missing).
    [[nodiscard]] OrvMenuButton* getFirstPermittedActionButton() const;

  protected:
    void OnCreate() override;
};

}  // namespace umbravox
