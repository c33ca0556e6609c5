#include "ai/Ravaza.h"

#include "ai/GestorIA.h"
#include "core/OrvPlayer.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Renderer.h"
#include "player/ControlPlayer.h"

namespace umbravox {

void Ravaza::OnStart() {
    if (OrvPlayer* player = OrvPlayer::instance.TryGet()) thePlayer = &player->object();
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
    if (!agent.Warp(where.Position())) object().SetPosition(where.Position());
    object().SetRotation(where.Rotation());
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
