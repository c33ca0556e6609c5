#include "interaction/Escondite.h"

#include "ai/GestorIA.h"
#include "ai/Ravaza.h"
#include "core/GameGestor.h"
#include "core/OrvPlayer.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Object.h"
#include "platform/render/Renderer.h"
#include "player/CamController.h"
#include "settings/MenuHUD.h"
#include "ui/UIEffects.h"

namespace umbravox {

void Escondite::HidePlayer(bool hide) {
    if (OrvPlayer* player = OrvPlayer::instance.TryGet()) player->HidePlayer(hide);
}

void Escondite::ShowCull(bool show) {
    if (engine::Renderer* cull = cullDisabled.TryGet()) cull->SetEnabled(show);
}

void Escondite::DockStarted() {
    if (GestorIA* director = GestorIA::Instance.TryGet()) director->CheckPlayerDockRavaza();
    HidePlayer(true);
}

void Escondite::DockFactory() {
    InteractionManagerScript::Instance->busyDocking = true;
    if (GestorIA* director = GestorIA::Instance.TryGet()) director->DockFactory();
}

void Escondite::SoloEsconde() {
    HidePlayer(true);
    if (GestorIA* director = GestorIA::Instance.TryGet()) director->PierdePlayer();
}

void Escondite::DockCompleted() {
    GameGestor::Instance->UsandoCamara(true);
    ShowCull(false);
}

void Escondite::PuedeMirar() {
    engine::Object* dockObject = InteractionManagerScript::Instance->currentDock.TryGet();
    const auto* dock = dockObject != nullptr ? dockObject->GetComponent<InteractableDockScript>() : nullptr;
    // Pulled out or stood up before the look was granted: nothing to look around from.
    if (dock == nullptr) return;
    CamController& rig = *CamController::instance;
    rig.soloFollow = false;
    rig.canLook = true;
    rig.clampX = dock->DockedViewLimits();
    rig.clampY = dock->DockedViewVertical;
    // The look toward the focus was taken where he stood; seated, he faces it from the seat.
    if (const engine::Object* focus = dock->FocusTransform()) {
        rig.object().SetPosition(rig.eyesPosition->Position());
        rig.LookAtPosition(focus->Position());
        rig.UpdateCameraToCurrentRotation();
    }
}

void Escondite::UnDockCompleted() {
    CamController::instance->LookAtPosition(object().Position());
    GameGestor::Instance->UsandoCamara(false);
    ShowCull(true);
}

void Escondite::LiberaPlayer() {
    if (GestorIA* director = GestorIA::Instance.TryGet())
        if (Ravaza* decoy = director->falsoPlayer.TryGet()) decoy->Esconder();
    CamController& rig = *CamController::instance;
    rig.docked = false;
    // Standing up mid-glide skips PuedeMirar; the view must not stay locked to the body.
    rig.soloFollow = false;
    if (!rig.jumpscare) rig.canLook = true;
    rig.UpdateCameraToCurrentRotation();
    if (OrvPlayer* player = OrvPlayer::instance.TryGet()) {
        // A pull-out ends in a capture, which has taken him off every layer the enemies look at.
        const GestorIA* director = GestorIA::Instance.TryGet();
        if (director == nullptr || !director->playerCaught) player->HidePlayer(false);
        // Re-base the rig in world space.
        rig.object().SetParent(&player->object());
        rig.object().SetParent(nullptr);
    }
    InteractionManagerScript::Instance->busyDocking = false;
}

void Escondite::QuitaFade() {
    MenuHUD::Instance->FadeBackBlack->DoFadeOut();
}

}  // namespace umbravox
