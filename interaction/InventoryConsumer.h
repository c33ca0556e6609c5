#pragma once
// What consuming an inventory item does; a consumable item's object carries one kind of it.
//
// - consumeItem() marks consumption started; kinds extend it and call finishConsumption() when done, after
//   which the own object is destroyed on the next frame. The game itself defines no kind.

#include "platform/core/Component.h"

namespace umbravox {

class InventoryConsumer : public engine::Component {
  public:
    bool consumptionStarted = false;
    bool consumptionCompleted = false;

    void OnUpdate() override;
    virtual void consumeItem() { consumptionStarted = true; }
    void finishConsumption() { consumptionCompleted = true; }
    [[nodiscard]] bool ConsumptionStarted() const { return consumptionStarted; }
};

}  // namespace umbravox
