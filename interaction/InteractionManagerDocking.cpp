// The interaction manager: docking the player into hiding places and out again.

#include "interaction/InteractionManagerScript.h"

#include "audio/SoundManager.h"
#include "interaction/InteractableDockScript.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"
#include "player/TouchActions.h"
#include "ui/OrvHud.h"

namespace umbravox {

namespace {

using DockState = ControlPlayer::ePlayerDockingState;

// The panel is a component on the HUD's own object, so without a HUD there is none and callers
// skip the buttons.
TouchActions* TouchPanel() {
    OrvHud* hud = OrvHud::Instance.TryGet();
    return hud != nullptr ? hud->GetComponent<TouchActions>() : nullptr;
}

void ShowTouchButton(const engine::Ref<engine::Object>& button, bool shown) {
    if (engine::Object* b = button.TryGet()) b->SetActive(shown);
}

}  // namespace

// Null is dropped here because DockPlayer dereferences its argument at once.
void InteractionManagerScript::DockForced(InteractableDockScript* dock) {
    if (dock != nullptr) DockPlayer(dock);
}

void InteractionManagerScript::DockFromFocus(InteractableDockScript* dock) {
    if (currentDock) {
        engine::Log::Info("no podemos seguir saltando" + currentDock->name());
        UnDockPlayer();
    }
    DockPlayer(dock);
}

// Starts the glide in and returns. WatchDocking ends it in a later step, once the player's docking
// state reads IDLE. The dock must be non-null and have a focus transform, as both are dereferenced
// here.
void InteractionManagerScript::DockPlayer(InteractableDockScript* dock) {
    currentDock = &dock->object();
    dock->dock();
    engine::Object* focus = dock->myFocusTransform.Get();
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet())
        ctrl->dockThePlayer(dock->myDockTransform.Get(), focus->Position(), dock->SmoothDock());
    // WatchDocking reads this pair: the flag says a transition is running, the action says which
    // finish call is due at its end.
    currentDockActionType = DockState::DOCKING;
    dockingInProgress = true;
    // The camera is turned to the focus point with free look off. The camera pickup component
    // stays disabled until UnDockPlayer or LeaveDockAtOnce enables it again.
    if (CamController* rig = CamController::instance.TryGet()) {
        rig->docked = true;
        if (SoundManager* sound = SoundManager::Instance.TryGet()) sound->SoundSonido3D("hide", focus);
        if (engine::Component* camPickup = rig->camPickup.TryGet()) camPickup->SetEnabled(false);
        rig->canLook = false;
        rig->soloFollow = true;
        rig->LookAtPosition(focus->Position());
        rig->UpdateCameraToCurrentRotation();
    }
    if (TouchActions* touch = TouchPanel()) {
        ShowTouchButton(touch->btnCrouch, false);
        ShowTouchButton(touch->btnMenu, false);
    }
}

// Starts the glide out. currentDock stays set, because WatchDocking still has to call
// finishUnDocking on it.
void InteractionManagerScript::UnDockPlayer() {
    if (ControlPlayer* ctrl = mCtrlPlayer.TryGet()) ctrl->unDockThePlayer(true);
    if (InteractableDockScript* dock = Dock()) dock->unDock();
    currentDockActionType = DockState::UNDOCKING;
    dockingInProgress = true;
    if (CamController* rig = CamController::instance.TryGet())
        if (engine::Component* camPickup = rig->camPickup.TryGet()) camPickup->SetEnabled(true);
    if (TouchActions* touch = TouchPanel()) {
        ShowTouchButton(touch->btnCrouch, true);
        ShowTouchButton(touch->btnMenu, true);
    }
}

void InteractionManagerScript::Levantate() {
    if (!currentDock) return;
    UnDockPlayer();
    CamController* rig = CamController::instance.TryGet();
    engine::Object* player = thePlayer.TryGet();
    if (rig != nullptr && player != nullptr) {
        rig->object().SetParent(player);
        rig->object().SetParent(nullptr);
    }
}

// Leaves without a glide: what WatchDocking would settle later is settled in this one call, so the
// dock gets unDock and finishUnDocking back to back.
void InteractionManagerScript::LeaveDockAtOnce() {
    ControlPlayer* ctrl = mCtrlPlayer.TryGet();
    if (!currentDock && (ctrl == nullptr || !ctrl->playerDocked)) return;  // not in a dock: nothing to undo
    if (ctrl != nullptr) ctrl->LeaveDockAtOnce();
    // Fetched before currentDock is cleared, since Dock() finds the component through that
    // reference.
    InteractableDockScript* dock = Dock();
    currentDock = nullptr;
    // With the flag down, WatchDocking does not finish the same dock a second time.
    dockingInProgress = false;
    currentDockActionType = DockState::IDLE;
    busyDocking = false;
    if (dock != nullptr) {
        dock->unDock();
        dock->finishUnDocking();
    }
    if (CamController* rig = CamController::instance.TryGet()) {
        rig->docked = false;
        rig->soloFollow = false;
        if (engine::Component* camPickup = rig->camPickup.TryGet()) camPickup->SetEnabled(true);
    }
    if (TouchActions* touch = TouchPanel()) {
        ShowTouchButton(touch->btnCrouch, true);
        ShowTouchButton(touch->btnMenu, true);
    }
}

// Restores the reference alone, with no glide, camera or button change. The flag is lowered so
// that WatchDocking waits for no transition.
void InteractionManagerScript::restoreCurrentDockFromSavedGame(engine::Object* dock) {
    currentDock = dock;
    dockingInProgress = false;
}

}  // namespace umbravox
