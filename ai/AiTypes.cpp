#include "ai/AiTypes.h"

#include "ai/GestorIA.h"
#include "ai/GestorPatrulla.h"
#include "platform/core/Reflect.h"

namespace umbravox {

void RegisterAiTypes() {
    engine::DeclareComponent<GestorIA>("GestorIA")
        .Field("mePuedoEsconde", &GestorIA::mePuedoEsconde)
        .Field("playerCaught", &GestorIA::playerCaught)
        .Field("finalFight", &GestorIA::finalFight)
        .Field("BossVivo", &GestorIA::BossVivo)
        .Op("StartParty", &GestorIA::StartParty)
        .Op("HideBoss", &GestorIA::HideBoss)
        .Op("ChangeChase", &GestorIA::ChangeChase)
        .Op("CheckPlayerDock", &GestorIA::CheckPlayerDock)
        .Op("CheckPlayerDockRavaza", &GestorIA::CheckPlayerDockRavaza)
        .Op("DockFactory", &GestorIA::DockFactory)
        .Op("CyborgCiego", &GestorIA::CyborgCiego)
        .Op("EnCinematico", &GestorIA::EnCinematico)
        .Op("Alive", &GestorIA::Alive)
        .Op("PierdePlayer", &GestorIA::PierdePlayer)
        .Op("ReanudaPlayer", &GestorIA::ReanudaPlayer);
    engine::DeclareComponent<GestorPatrulla>("GestorPatrulla")
        .Field("patrolDuration", &GestorPatrulla::patrolDuration)
        .Field("waitDuration", &GestorPatrulla::waitDuration)
        .Field("canCountdown", &GestorPatrulla::canCountdown)
        .Op("MyStart", &GestorPatrulla::MyStart);
}

}  // namespace umbravox
