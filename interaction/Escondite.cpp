#include "interaction/Escondite.h"

#include "core/OrvPlayer.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Object.h"
#include "player/CamController.h"

namespace umbravox {

void Escondite::PuedeMirar() {
    CamController& rig = *CamController::instance;
    rig.soloFollow = false;
    rig.canLook = true;
    engine::Object* dockObject = InteractionManagerScript::Instance->currentDock.TryGet();
    if (const auto* dock =
            dockObject != nullptr ? dockObject->GetComponent<InteractableDockScript>() : nullptr) {
        rig.clampX = dock->DockedViewLimits();
        rig.clampY = dock->DockedViewVertical;
        // The look toward the focus was taken where he stood; seated, he faces it from the seat.
        if (const engine::Object* focus = dock->FocusTransform()) {
            rig.object().SetPosition(rig.eyesPosition->Position());
            rig.LookAtPosition(focus->Position());
            rig.UpdateCameraToCurrentRotation();
        }
    }
}

void Escondite::LiberaPlayer() {
    CamController& rig = *CamController::instance;
    rig.docked = false;
    // Standing up mid-glide skips PuedeMirar; the view must not stay locked to the body.
    rig.soloFollow = false;
    if (!rig.jumpscare) rig.canLook = true;
    rig.UpdateCameraToCurrentRotation();
    if (OrvPlayer* player = OrvPlayer::instance.TryGet()) {
        player->HidePlayer(false);
        // Re-base the rig in world space.
        rig.object().SetParent(&player->object());
        rig.object().SetParent(nullptr);
    }
    InteractionManagerScript::Instance->busyDocking = false;
}

}  // namespace umbravox
