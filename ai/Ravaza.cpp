#include "ai/Ravaza.h"

#include "ai/GestorIA.h"
#include "core/OrvPlayer.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/Renderer.h"
#include "player/ControlPlayer.h"

namespace umbravox {

void Ravaza::OnStart() {
    if (OrvPlayer* player = OrvPlayer::instance.TryGet()) thePlayer = &player->object();
    // Place sets the facing itself, so the agent must not turn the body.
    if (engine::NavMeshAgent* agent = mAgent.TryGet()) agent->updateRotation = false;
}

void Ravaza::Colocar() {
    Place(*thePlayer, true);
}

void Ravaza::ColocarFactory() {
    Place(*posFactory, false);
}

void Ravaza::Place(const engine::Object& where, bool setReturnPoint) {
    mRenderer->SetEnabled(true);
    engine::NavMeshAgent& agent = *mAgent;
    agent.SetEnabled(true);
    GestorIA::Instance->ChangeChase(true);
    // The player's pivot stands above the floor; the decoy must stand on the mesh below it, or its agent
    // drags it back to where it last was on the mesh.
    engine::Vec3 spot = where.Position();
    if (auto* navigation = world().GetSystem<engine::NavigationSystem>())
        if (auto onMesh = navigation->SamplePosition(spot, kFloorReach)) spot = *onMesh;
    // A warp that fails, for instance with no mesh near, falls back to moving the object directly.
    if (!agent.Warp(spot)) object().SetPosition(spot);
    object().SetRotation(where.Rotation());
    // Colocar sets the return point at once, and Asentado sets it again from wherever the settled
    // body ended up.
    if (setReturnPoint) SetPlayerReturnPoint();
    Invoke("Asentado", kSettleDelay);
}

void Ravaza::Asentado() {
    mAgent->SetEnabled(false);
    SetPlayerReturnPoint();
}

void Ravaza::SetPlayerReturnPoint() {
    if (auto* controller = thePlayer->GetComponent<ControlPlayer>())
        controller->previousWorldPosition = object().Position();
}

void Ravaza::Esconder() {
    GestorIA::Instance->ChangeChase(false);
    mAgent->SetEnabled(true);
    mRenderer->SetEnabled(false);
}

}  // namespace umbravox
