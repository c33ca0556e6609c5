#include "settings/SettingsTypes.h"

#include "platform/core/Reflect.h"
#include "settings/AjustesMenu.h"
#include "settings/MenuHUD.h"
#include "ui/UIEffects.h"

namespace umbravox {

void RegisterSettingsTypes() {
    engine::DeclareComponent<AjustesMenu>("AjustesMenu")
        .Field("loading", &AjustesMenu::loading)
        .Op("LoadGame", &AjustesMenu::LoadGame);

    using M = MenuHUD;
    engine::DeclareComponent<M>("MenuHUD")
        .Field("initialized", &M::initialized)
        .Field("botonSkip", &M::botonSkip)
        .Field("botonAMenu", &M::botonAMenu)
        .Field("botonRate", &M::botonRate)
        .Field("btnVideo", &M::btnVideo)
        .Field("scoresEnd", &M::scoresEnd)
        .Field("dias", &M::dias)
        .Field("txtEndChapter", &M::txtEndChapter)
        .Field("pistasFondo", &M::pistasFondo)
        .Field("pistas", &M::pistas)
        .Field("FadeBackBlack", &M::FadeBackBlack)
        .Field("wdContinue", &M::wdContinue)
        .Field("wdEndPart1", &M::wdEndPart1)
        .Field("wdEndChapter", &M::wdEndChapter)
        .Field("msgFinal", &M::msgFinal)
        .Field("LoreWin", &M::LoreWin)
        .Field("loretxt", &M::loretxt)
        .Field("Titleloretxt", &M::Titleloretxt)
        .Field("HudCamara", &M::HudCamara)
        .Field("wdTrivia", &M::wdTrivia)
        .Field("askFrase", &M::askFrase)
        .Field("reply1", &M::reply1)
        .Field("reply2", &M::reply2)
        .Field("reply3", &M::reply3)
        .Op("RateME", &M::RateME)
        .Op("Continua", &M::Continua)
        .Op("Continue", &M::Continue)
        .Op("Cancela", &M::Cancela)
        .Op("ToMenu", &M::ToMenu);
}

}  // namespace umbravox
