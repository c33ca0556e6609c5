/*
 * Keeps one HUD registered as the shared instance, and each frame takes the interaction manager's
 * record before the derived class draws it.
 */
#include "ui/OrvHud.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void OrvHud::OnCreate() {
    if (Instance && Instance.TryGet() != this) {
        engine::Log::Warning("KyvHUD:: deleting second one (called '" + object().name() + "').");
        world().Destroy(&object());
        return;
    }
    Instance = this;
}

void OrvHud::OnUpdate() {
    // With no manager the previous record stays and is drawn again.
    if (InteractionManagerScript* manager = InteractionManagerScript::Instance.TryGet())
        myHUDData = manager->GetHUDData();
    updateHUD();
}

void OrvHud::OnDestroy() {
    ReleaseInstance(Instance, this);
}

}  // namespace umbravox
