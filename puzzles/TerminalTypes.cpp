/*
 * Enters the code lock terminals, the saved item positions and the hacking components in the
 * engine's registry, pairing each name with a member pointer. The two password terminals build on
 * KeyboardTerminal and name it as their base, so its members are listed once. There is no run-once
 * guard in this function: a second call makes the same declarations again, and the registry has to
 * accept that.
 */
#include "puzzles/TerminalTypes.h"

#include "ai/StateController.h"
#include "audio/itemStatus.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/core/Reflect.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzles/CogePassword.h"
#include "puzzles/EasterURL.h"
#include "puzzles/GetorItems.h"
#include "puzzles/KeyboardTerminal.h"
#include "puzzles/ManagerHacks.h"
#include "puzzles/PuzzleMaquinas.h"
#include "puzzles/UsbHack.h"

namespace umbravox {

void RegisterTerminalTypes() {
    // EasterURL is declared as an asset, unlike the components below: it is data with three fields
    // and no ops.
    engine::DeclareAsset<EasterURL>("EasterURL")
        .Field("urlYoutube", &EasterURL::urlYoutube)
        .Field("haveURL", &EasterURL::haveURL)
        .Field("canal", &EasterURL::canal);

    using K = KeyboardTerminal;
    // The shared keyboard part comes first, ahead of the two types that name it in Base<K>.
    // CompletadoPassword and WrongPass are missing here because each derived terminal declares its
    // own.
    engine::DeclareComponent<K>("KeyboardTerminal")
        .Field("usandoTeclado", &K::usandoTeclado)
        .Field("Ordenador", &K::Ordenador)
        .Field("fraseBuena", &K::fraseBuena)
        .Op("SacaTeclado", &K::SacaTeclado)
        .Op("OnEnterChannelName", &K::OnEnterChannelName);

    using M = PuzzleMaquinas;
    // Base<K> ties this type to the keyboard's declaration, so `usandoTeclado`, `Ordenador` and
    // `fraseBuena` need no lines of their own here.
    engine::DeclareComponent<M>("PuzzleMaquinas")
        .Base<K>()
        .Field("boxOpen", &M::boxOpen)
        .Field("crowbar", &M::crowbar)
        .Field("door1", &M::door1)
        .Field("door2", &M::door2)
        .Field("safecode", &M::safecode)
        .Field("cajaFuerte", &M::cajaFuerte)
        .Op("CompletadoPassword", &M::CompletadoPassword)
        .Op("WrongPass", &M::WrongPass)
        .Op("RewardBox", &M::RewardBox)
        .Op("LateMessge", &M::LateMessge)
        .Op("LateText", &M::LateText)
        .Op("SacaTexto", &M::SacaTexto);

    using C = CogePassword;
    // Declares the same op names as PuzzleMaquinas for the password's outcome, each bound to this
    // class's own method.
    engine::DeclareComponent<C>("CogePassword")
        .Base<K>()
        .Field("placa", &C::placa)
        .Field("easterAbiero", &C::easterAbiero)
        .Field("canal", &C::canal)
        .Field("huevos", &C::huevos)
        .Field("ZonaPared", &C::ZonaPared)
        .Op("CompletadoPassword", &C::CompletadoPassword)
        .Op("WrongPass", &C::WrongPass)
        .Op("ReloadPlayer", &C::ReloadPlayer);

    engine::DeclareComponent<GetorItems>("GetorItems")
        .Field("itemTaza", &GetorItems::itemTaza)
        .Field("itemTazaSt", &GetorItems::itemTazaSt)
        .Op("UpdatePos", &GetorItems::UpdatePos);

    using H = ManagerHacks;
    // A USB stick's pick-up event calls HackEarned from the same list as UsbHack.UpdateHackLv, so
    // renaming that op breaks the level gain while the stick's message still appears.
    engine::DeclareComponent<H>("ManagerHacks")
        .Field("panelHacks", &H::panelHacks)
        .Field("wdNotAvailable", &H::wdNotAvailable)
        .Field("txtMsg", &H::txtMsg)
        .Field("subGrupos", &H::subGrupos)
        .Field("titleHack", &H::titleHack)
        .Field("hacking", &H::hacking)
        .Field("robotHacked", &H::robotHacked)
        .Field("levelHack", &H::levelHack)
        .Field("humoHack", &H::humoHack)
        .Field("humoActivo", &H::humoActivo)
        .Op("OpenHacks", &H::OpenHacks)
        .Op("CloseHacks", &H::CloseHacks)
        .Op("OpenSubs", &H::OpenSubs)
        .Op("PressHack", &H::PressHack)
        .Op("HackEarned", &H::HackEarned)
        .Op("CantHack", &H::CantHack)
        .Op("StopRobot", &H::StopRobot)
        .Op("SonidoEmite", &H::SonidoEmite)
        .Op("DestroyTemp", &H::DestroyTemp);

    // GuardaStick must stay listed under exactly this name: UpdateHackLv schedules it with
    // Invoke("GuardaStick", kStoreDelay), and the compiler does not check that string.
    engine::DeclareComponent<UsbHack>("UsbHack")
        .Field("efectoAprende", &UsbHack::efectoAprende)
        .Op("UpdateHackLv", &UsbHack::UpdateHackLv)
        .Op("GuardaStick", &UsbHack::GuardaStick);
}

}  // namespace umbravox
