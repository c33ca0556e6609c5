/*
 * Describes the components and assets of the services group to the reflection layer, giving each
 * type, field and operation a name in text. RegisterServicesTypes is the entry point and runs one
 * helper per topic. Most members are bound straight to their C++ counterpart; two coordinator
 * operations need a small adapter for their object argument. The names are typed by hand, so
 * renaming a C++ member does not change its text name, and code that uses the text must be kept in
 * step.
 */
#include "services/ServicesTypes.h"

#include <vector>

#include "core/GestorCabinas.h"
#include "platform/core/Object.h"
#include "platform/core/Reflect.h"
#include "platform/timeline/Director.h"
#include "player/TouchActions.h"
#include "services/AdsGestion.h"
#include "services/ControlLogros.h"
#include "services/CustomAnalytics.h"
#include "services/HintList.h"
#include "services/HintTarget.h"
#include "services/InstanceADS.h"
#include "services/ItemPuzz.h"
#include "services/ManagerHariHint.h"
#include "services/RateCode.h"
#include "ui/OrvHud.h"

namespace umbravox {

namespace {

void DeclareAds() {
    using A = InstanceADS;
    // PreguntaEdad has to keep this spelling, which InstanceADS::OnStart uses for its timed call.
    // ConnectPuzzleButton is private and not listed; it is scheduled with a lambda instead.
    engine::DeclareComponent<A>("InstanceADS")
        .Field("tipoVideo", &A::tipoVideo)
        .Field("testGame", &A::testGame)
        .Field("CanvasEdad", &A::CanvasEdad)
        .Field("TextAge", &A::TextAge)
        .Field("slEdad", &A::slEdad)
        .Field("cineAds", &A::cineAds)
        .Field("btnPidePuzzle", &A::btnPidePuzzle)
        .Field("enGamePlay", &A::enGamePlay)
        .Op("PideVideoInter", &A::PideVideoInter)
        .Op("PideVideoRew", &A::PideVideoRew)
        .Op("ShowInterstitialAds", &A::ShowInterstitialAds)
        .Op("FinDeVideo", &A::FinDeVideo)
        .Op("showAppOpen", &A::showAppOpen)
        .Op("OpenMyUrl", &A::OpenMyUrl)
        .Op("PreguntaEdad", &A::PreguntaEdad)
        .Op("SetAge", &A::SetAge)
        .Op("ShowAgeText", &A::ShowAgeText);
}

// Declares the coordinator together with the two components that call it, ItemPuzz and HintTarget.
void DeclareCoordinator() {
    using G = AdsGestion;
    // The type's record is kept after the chain, because the two operations with adapters are
    // appended to its list by hand.
    engine::TypeInfo& info = engine::DeclareComponent<G>("AdsGestion")
                                 .Field("qItem", &G::qItem)
                                 .Field("oldItem", &G::oldItem)
                                 .Field("itemsList", &G::itemsList)
                                 .Field("llave1", &G::llave1)
                                 .Field("llave2", &G::llave2)
                                 .Field("palanca", &G::palanca)
                                 .Field("metal1", &G::metal1)
                                 .Field("metal2", &G::metal2)
                                 .Field("metal3", &G::metal3)
                                 .Field("metal4", &G::metal4)
                                 .Field("myPath", &G::myPath)
                                 .Field("objetosPath", &G::objetosPath)
                                 .Field("objetoElegido", &G::objetoElegido)
                                 .Field("_gesCabinas", &G::_gesCabinas)
                                 .Op("CompletadoHint", &G::CompletadoHint)
                                 .Op("Capitulo", &G::Capitulo)
                                 .Op("AskRevealPAth", &G::AskRevealPAth)
                                 .Op("VideoVistoPAth", &G::VideoVistoPAth)
                                 .Op("CloseHudPistas", &G::CloseHudPistas)
                                 .Op("ShowGhostAds", &G::ShowGhostAds)
                                 .Op("ShowPorDead", &G::ShowPorDead)
                                 .Op("MuestraControl", &G::MuestraControl)
                                 .Op("QuitoControl", &G::QuitoControl)
                                 .Op("UpdateItems", &G::UpdateItems)
                                 .Info();
    // Both adapters below take the entry number first and the object second. They read a[0] and
    // a[1] by these positions, so a change of order here has to be made in them too.
    const std::vector<engine::ArgKind> entryAndObject{engine::ArgKind::Int, engine::ArgKind::Object};
    info.ops.push_back(engine::OpWithParams<G>(
        "ReplaceObjectByIndex", entryAndObject, [](G& g, const engine::Value::List& a) {
            g.ReplaceObjectByIndex(a[0].As<int>(), a[1].As<engine::Object*>());
        }));
    // The entry is named by its object, as scene data names it.
    info.ops.push_back(
        engine::OpWithParams<G>("DameItemQuest", entryAndObject, [](G& g, const engine::Value::List& a) {
            // DameItemQuest wants the ItemPuzz component, so it is looked up on the object given.
            // A null object, or one without that component, is passed on as a null entry.
            auto* entry = a[1].As<engine::Object*>();
            g.DameItemQuest(a[0].As<int>(), entry != nullptr ? entry->GetComponent<ItemPuzz>() : nullptr);
        }));
    engine::DeclareComponent<ItemPuzz>("ItemPuzz")
        .Field("gastado", &ItemPuzz::gastado)
        .Field("numItem", &ItemPuzz::numItem)
        .Field("touch", &ItemPuzz::touch)
        .Field("check", &ItemPuzz::check)
        .Field("onEarned", &ItemPuzz::onEarned)
        .Op("DameItem", &ItemPuzz::DameItem)
        .Op("Tachame", &ItemPuzz::Tachame)
        .Op("SetEstado", &ItemPuzz::SetEstado);
    // One field is enough: the component acts by itself in OnStart and offers nothing to call.
    engine::DeclareComponent<HintTarget>("HintTarget").Field("entry", &HintTarget::entry);
}

// Declares the hint list's asset, its screen line and its manager, then the guide's line on the
// HUD.
void DeclareHints() {
    // Declared as an asset, not a component, because itemPuzzle derives from engine::Asset and
    // sits on no object.
    engine::DeclareAsset<itemPuzzle>("itemPuzzle")
        .Field("unlocked", &itemPuzzle::unlocked)
        .Field("unlocRadar", &itemPuzzle::unlocRadar)
        .Field("itemNoDisp", &itemPuzzle::itemNoDisp)
        .Field("qPista", &itemPuzzle::qPista)
        .Field("txtPista", &itemPuzzle::txtPista)
        .Field("miIcon", &itemPuzzle::miIcon);
    // The miIcon of a line refers to an image object, while the miIcon of the asset above is a
    // sprite name in text; the two share only the name.
    engine::DeclareComponent<itemMenu>("itemMenu")
        .Field("item", &itemMenu::item)
        .Field("descRadar", &itemMenu::descRadar)
        .Field("desciTem", &itemMenu::desciTem)
        .Field("miIcon", &itemMenu::miIcon)
        .Op("MuestraCosas", &itemMenu::MuestraCosas);
    // The operations that take a line number are listed with the plain ones; the look-up they
    // share, Line, is private and stays out.
    engine::DeclareComponent<GestorItem>("GestorItem")
        .Field("listado", &GestorItem::listado)
        .Field("tratoQuest", &GestorItem::tratoQuest)
        .Op("Limpiando", &GestorItem::Limpiando)
        .Op("Desbloquea", &GestorItem::Desbloquea)
        .Op("DevuelveTexto", &GestorItem::DevuelveTexto)
        .Op("SetNoDisponible", &GestorItem::SetNoDisponible)
        .Op("PonPista", &GestorItem::PonPista)
        .Op("PonRadar", &GestorItem::PonRadar)
        .Op("QuitaMenu", &GestorItem::QuitaMenu);
    using H = ManagerHariHint;
    // BuscaHud and MuestraBotonHari are the names that ManagerHariHint passes to Invoke and
    // CancelInvoke, so the texts must stay equal on both sides.
    engine::DeclareComponent<H>("ManagerHariHint")
        .Field("hariIco", &H::hariIco)
        .Field("myHUD", &H::myHUD)
        .Field("myTouchHud", &H::myTouchHud)
        .Field("category", &H::category)
        .Field("fraseSumada", &H::fraseSumada)
        .Field("fraseEnd1", &H::fraseEnd1)
        .Op("AbreDialogo", &H::AbreDialogo)
        .Op("BuscaHud", &H::BuscaHud)
        .Op("MuestraBotonHari", &H::MuestraBotonHari);
}

void DeclareRatingAndAnalytics() {
    // Only the call is declared; the count of requests is private and is read through
    // requestsMade() in C++.
    engine::DeclareComponent<RateCode>("RateCode").Op("Rateanos", &RateCode::Rateanos);
    engine::DeclareComponent<ControlLogros>("ControlLogros")
        .Field("ghost", &ControlLogros::ghost)
        .Field("ghostIco", &ControlLogros::ghostIco)
        .Field("mLogro", &ControlLogros::mLogro)
        .Op("UnlokcAchieve", &ControlLogros::UnlokcAchieve)
        .Op("NewUpdateIcon", &ControlLogros::NewUpdateIcon);
    engine::DeclareComponent<CustomAnalytics>("CustomAnalytics").Op("Lv1Done", &CustomAnalytics::Lv1Done);
}

}  // namespace

// The helpers above have internal linkage, so other source files can reach these declarations only
// through this function.
void RegisterServicesTypes() {
    DeclareAds();
    DeclareCoordinator();
    DeclareHints();
    DeclareRatingAndAnalytics();
}

}  // namespace umbravox
