/*
 * Registers the player, places him after a short delay and switches his layers and navigation
 * obstacle. StartPlacement reads the core's start point and then the difficulty, so OrvCore and
 * GameGestor must both be registered by then.
 */
#include "core/OrvPlayer.h"

#include "core/GameGestor.h"
#include "core/OrvCore.h"
#include "core/PlayerStart.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshObstacle.h"

namespace umbravox {

void OrvPlayer::OnCreate() {
    if (instance && instance.TryGet() != this) {
        world().Destroy(&object());
        return;
    }
    instance = this;
}

void OrvPlayer::OnStart() {
    Invoke("StartPlacement", kStartPlacementDelay);
}

void OrvPlayer::OnDestroy() {
    ReleaseInstance(instance, this);
}

void OrvPlayer::StartPlacement() {
    // Only the position is set; the rotation stays as it was.
    object().SetPosition(OrvCore::instance->puntoIni->posInicial->Position());
    SetObs();
}

void OrvPlayer::HidePlayer(bool hide) {
    const int layer = hide ? kLayerHidden : kLayerVisible;
    object().SetLayer(layer);
    Eyes->SetLayer(layer);
    Pies->SetLayer(layer);
}

void OrvPlayer::SetObs() {
    if (GameGestor::Instance->dificil == 0) nacObs->SetEnabled(true);
}

}  // namespace umbravox
