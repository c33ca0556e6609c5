/*
 * Brings up a game scene on a timer and later moves the player back to a start point. OnCreate
 * schedules Registra, which claims the shared slot and runs Initialize at most once; Initialize
 * creates the objects and calls into their singletons as it goes, so its order matters. Reload and
 * Reset form a pair around a short delay: the first takes control away, the second returns it.
 */
#include "core/OrvCore.h"

#include "core/GameGestor.h"
#include "core/GestorVagon.h"
#include "core/OrvPlayer.h"
#include "core/PlayerStart.h"
#include "core/Require.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "ui/OrvHud.h"

namespace umbravox {

void OrvCore::OnCreate() {
    // The method is named by a string, so renaming Registra means changing it here too.
    Invoke("Registra", kRegisterDelay);
}

void OrvCore::OnDestroy() {
    ReleaseInstance(instance, this);
}

void OrvCore::Registra() {
    if (instance && instance.TryGet() != this) {
        world().Destroy(&object());
        return;
    }
    instance = this;
    if (initialized || testing) return;
    // Set before the work starts, so a further Registra call cannot run Initialize again, even if
    // the first run was cut short by an exception.
    initialized = true;
    Initialize();
}

void OrvCore::Initialize() {
    // Both registrations fall due in the same frame; the game manager's must come first.
    if (!GameGestor::Instance)
        if (GameGestor* manager = world().FindFirst<GameGestor>()) manager->Registra();

    world().Instantiate(MenuPausa);
    world().Instantiate(inputManagerPrefab);
    if (ThePlayer) world().Instantiate(ThePlayer);  // else the scene holds the player
    CamController::instance->Inicializa();
    world().Instantiate(InGameHud);
    OrvHud::Instance->initialize();
    world().Instantiate(InteractionPrefab);
    InteractionManagerScript::Instance->initialize();
    GameGestor::Instance->CogeReferences();
    mGesVagon->InicioCasa();
}

void OrvCore::Reload() {
    engine::Object& player = OrvPlayer::instance->object();
    auto& control = Require<ControlPlayer>(player, "the player's ControlPlayer");
    // A death while seated must not carry the seat into the next day.
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance.TryGet())
        interaction->LeaveDockAtOnce();
    control.playerFrozen = true;
    control.SetEnabled(false);
    CamController::instance->canLook = false;

    // Reload uses the start point's own transform, which PlayerStart.MoveInit may have moved;
    // RecolocaSolo reads the fixed `posInicial` marker instead.
    const engine::Object& start = puntoIni->object();
    player.SetPositionAndRotation(start.Position(), start.Rotation());
    CamController::instance->object().SetRotation(start.Rotation());
    // Comes after SetRotation because it takes the rotation the camera object has at that moment.
    CamController::instance->UpdateCameraToCurrentRotation();
    Invoke("Reset", kResetDelay);
}

void OrvCore::Reset() {
    auto& control = Require<ControlPlayer>(OrvPlayer::instance->object(), "the player's ControlPlayer");
    control.SetEnabled(true);
    control.playerFrozen = false;
    CamController::instance->canLook = true;
}

// Schedules no Reset and leaves `playerFrozen` untouched, so the caller has to enable the control
// and `canLook` again.
void OrvCore::RecolocaSolo() {
    engine::Object& player = OrvPlayer::instance->object();
    Require<ControlPlayer>(player, "the player's ControlPlayer").SetEnabled(false);
    CamController::instance->canLook = false;
    const engine::Object& marker = *puntoIni->posInicial;
    player.SetPositionAndRotation(marker.Position(), marker.Rotation());
    CamController::instance->object().SetRotation(marker.Rotation());
    CamController::instance->UpdateCameraToCurrentRotation();
}

}  // namespace umbravox
