#include "threats/LordArena.h"

#include "core/GameGestor.h"
#include "core/OrvPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "threats/Disparando.h"

namespace umbravox {

void LordArena::OnStart() {
    GameGestor* manager = GameGestor::Instance.TryGet();
    if (manager == nullptr) {
        engine::Log::Warning("LordArena: no game manager to hand the boss '" + lord->name() + "' to");
        return;
    }
    if (!manager->myLord) manager->myLord = lord.Get();
}

void LordArena::EquipaArma() {
    if (auto* gun = OrvPlayer::instance->GetComponent<Disparando>()) gun->Equipados(true);
}

}  // namespace umbravox
