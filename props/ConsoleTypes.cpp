/*
 * Describes two keyboard-terminal components to the registry, giving the fields and operations of
 * each a name paired with a member pointer. Both are declared over KeyboardTerminal as their base.
 */
#include "props/ConsoleTypes.h"

#include "interaction/CheckDoor.h"
#include "platform/core/Reflect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "props/EasterEgg.h"
#include "props/MeshBlinkManager.h"
#include "puzzles/EasterURL.h"
#include "puzzles/KeyboardTerminal.h"

namespace umbravox {

// Each string is independent of the C++ identifier beside it: renaming a member leaves the
// registered name unchanged, and changing the string affects whatever looks the member up by name.
void RegisterConsoleTypes() {
    using M = MeshBlinkManager;
    engine::DeclareComponent<M>("MeshBlinkManager")
        .Base<KeyboardTerminal>()
        .Field("meshBlinkObjects", &M::meshBlinkObjects)
        .Field("CamDoors", &M::CamDoors)
        .Field("gt", &M::gt)
        .Field("canal", &M::canal)
        .Field("huevos", &M::huevos)
        .Field("numberPAred", &M::numberPAred)
        .Field("ZonaPared", &M::ZonaPared)
        .Field("errorMsg", &M::errorMsg)
        .Field("cvDoor", &M::cvDoor)
        .Op("ActivaOrdenador", &M::ActivaOrdenador)
        .Op("CompletadoPassword", &M::CompletadoPassword)
        .Op("WrongPass", &M::WrongPass)
        .Op("ChangeDoors", &M::ChangeDoors)
        .Op("SoloAbre", &M::SoloAbre)
        .Op("EnableCamLock", &M::EnableCamLock)
        .Op("SalirGestionDoor", &M::SalirGestionDoor)
        .Op("DameNumberPared", &M::DameNumberPared)
        .Op("USbFOund", &M::USbFOund)
        .Op("LlaveEncontrada", &M::LlaveEncontrada)
        .Op("LlavesDentro", &M::LlavesDentro)
        .Op("SacaTexto", &M::SacaTexto)
        .Op("SacaTextosPalo", &M::SacaTextosPalo)
        .Op("KillPlayer", &M::KillPlayer)
        .Op("Reload", &M::Reload);

    using E = EasterEgg;
    // CompletadoPassword and WrongPass are registered for both types, here bound to EasterEgg's
    // own versions. A value given to easterAbiero before start does not last, because EasterEgg's
    // OnStart resets it to false.
    engine::DeclareComponent<E>("EasterEgg")
        .Base<KeyboardTerminal>()
        .Field("easterAbiero", &E::easterAbiero)
        .Field("pantallas", &E::pantallas)
        .Field("m_MainTexture", &E::m_MainTexture)
        .Field("canal", &E::canal)
        .Op("CompletadoPassword", &E::CompletadoPassword)
        .Op("WrongPass", &E::WrongPass);
}

}  // namespace umbravox
