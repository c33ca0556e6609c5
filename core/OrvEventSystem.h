#pragma once
// Marks the game scene's one UI event system.
//
// - Registers at creation in `instance`; a second one destroys its own object, silently.

#include "core/Singleton.h"
#include "platform/core/Component.h"

namespace umbravox {

class OrvEventSystem : public engine::Component {
  public:
    static inline engine::Ref<OrvEventSystem> instance =
        InstanceSlot<OrvEventSystem>("OrvEventSystem::instance");

  protected:
    void OnCreate() override;
    void OnDestroy() override;
};

}  // namespace umbravox
