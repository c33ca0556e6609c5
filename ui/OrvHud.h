#pragma once
// The in-game HUD: draws only from the interaction manager's HUD record, once per frame after the manager.
//
// - One per scene (`Instance`); a second one logs a warning and destroys its own object.
// - Set-up (`initialize`) runs once, from the core bootstrap or before the first frame.
// - Each frame it takes the manager's record and draws it (`updateHUD`). The interaction manager tells it
//   every state change (`InteractionStateChangeTo`).
// - Its object also carries the touch controls, which other subsystems reach through `Instance`.

#include "core/Singleton.h"
#include "interaction/InteractionManagerScript.h"
#include "interaction/OrvHUDData.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class OrvHud : public engine::Component {
  public:
    static inline engine::Ref<OrvHud> Instance = InstanceSlot<OrvHud>("OrvHud::Instance");  // set at creation

    bool initialized = false;
    OrvHUDData myHUDData;    // replaced every frame by the interaction manager's record
    bool veoGanzua = false;  // the focused object is a lock

    void OnCreate() override;
    void OnStart() override { initialize(); }
    void OnUpdate() override;
    void OnDestroy() override;

    virtual void initialize() = 0;
    virtual void updateHUD() = 0;
    virtual void InteractionStateChangeTo(InteractionManagerScript::eInteractionState state) = 0;
};

}  // namespace umbravox
