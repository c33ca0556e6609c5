#pragma once
// A trigger volume that level designers chain without code: a box that fires event lists when a collider
// with `targetTag` enters or leaves it while armed, and that arms and disarms other triggers.
//
// - At creation it takes its object's box collider (adding one) and makes it a trigger volume.
// - Activation order: arm the listed triggers, disarm the listed ones, fire ActivationEvent (setting
//   `tripped`), then disarm itself when `disarmOnActivation`.
// - Arming while a tagged collider already stands inside fires nothing until it leaves and enters again.
// - `tripped` only records that an event fired; resetTrigger clears it; it blocks nothing.

#include <string>
#include <vector>

#include "interaction/GenericEvent.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class BoxCollider;
}

namespace umbravox {

class OrvEventTrigger : public engine::Component {
  public:
    std::string targetTag = "Player";                                     // = "Player"
    bool armOnStart = false;                                              // arm before the first frame
    std::vector<engine::Ref<OrvEventTrigger>> triggersToArmOnActivation;  // empty entries skipped
    std::vector<engine::Ref<OrvEventTrigger>> triggersToDisarmOnActivation;
    GenericEvent ArmEvent;
    GenericEvent DisarmEvent;
    GenericEvent ActivationEvent;
    GenericEvent ExitEvent;
    bool disarmOnActivation = true;  // = true
    engine::Ref<engine::BoxCollider> myCollider;
    bool armed = false;    // = false
    bool tripped = false;  // = false

    void armTheTrigger();
    void disarmTheTrigger();
    void resetTrigger() { tripped = false; }

    void OnCreate() override;
    void OnStart() override;
    void OnTriggerEnter(const engine::TriggerContact& contact) override;
    void OnTriggerExit(const engine::TriggerContact& contact) override;

  private:
    [[nodiscard]] bool IsTarget(const engine::TriggerContact& contact) const;
};

}  // namespace umbravox
