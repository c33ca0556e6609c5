/*
 * Binds the session core's types to the engine's registry by pairing text names with member
 * pointers, Field for data and Op for calls. RegisterCoreTypes is the entry point: it runs the
 * audio, services and settings registrations first, then the declaring helpers. DeclareBootstrap
 * in turn runs the helpers for the staging types and the timed charge. The compiler checks the
 * member pointers but not the strings, so renaming a member means changing its text by hand, along
 * with whatever refers to it by that text.
 */
#include "core/CoreTypes.h"

#include "audio/AudioTypes.h"
#include "audio/itemStatus.h"
#include "core/BandasCine.h"
#include "core/CineHari.h"
#include "core/ForceLookMe.h"
#include "core/GameGestor.h"
#include "core/GestorCabinas.h"
#include "core/GestorCutScn.h"
#include "core/GestorFrases.h"
#include "core/GestorTimming.h"
#include "core/GestorVagon.h"
#include "core/LoadLevelScript.h"
#include "core/OrvCore.h"
#include "core/OrvEventSystem.h"
#include "core/OrvEventTrigger.h"
#include "core/OrvPlayer.h"
#include "core/PlayerStart.h"
#include "core/RaycastMenu.h"
#include "core/SceneryTypes.h"
#include "core/SetupScreen.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflect.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/Renderer.h"
#include "platform/ui/Text.h"
#include "platform/ui/Toggle.h"
#include "player/CamController.h"
#include "player/Salud.h"
#include "player/TouchActions.h"
#include "services/AdsGestion.h"
#include "services/CustomAnalytics.h"
#include "services/ServicesTypes.h"
#include "settings/MenuHUD.h"
#include "settings/SettingsTypes.h"
#include "ui/OrvHud.h"

namespace umbravox {

namespace {

// The level's timed charge.
void DeclareTimedCharge() {
    using T = GestorTimming;
    // The short alias is local to this function. DeclareBootstrap uses the same letter T for
    // OrvEventTrigger, so a line moved between the two would bind to a different class, or fail to
    // compile if the member does not exist there.
    engine::DeclareComponent<T>("GestorTimming")
        .Field("miContador", &T::miContador)
        .Field("miMesh", &T::miMesh)
        .Field("miBox", &T::miBox)
        .Field("miSize", &T::miSize)
        .Field("miRigi", &T::miRigi)
        .Field("contador", &T::contador)
        .Field("mSource", &T::mSource)
        .Field("clock", &T::clock)
        .Field("explosion", &T::explosion)
        .Field("PartisExplo", &T::PartisExplo)
        .Field("explotado", &T::explotado)
        .Field("autoExplota", &T::autoExplota)
        .Field("misalud", &T::misalud)
        .Op("DetonarInmediato", &T::DetonarInmediato)
        .Op("Continua", &T::Continua);
}

// The pieces that stage short scenes: cinema bars, forced looks and subtitles.
void DeclareStagingTypes() {
    using B = BandasCine;
    // The home and viewed positions, the step size and found_ are left out because OnStart derives
    // them from the fields listed here and from where the bars stand. A value given to them
    // beforehand would be overwritten at start.
    engine::DeclareComponent<B>("BandasCine")
        .Field("currentLetterBoxState", &B::currentLetterBoxState)
        .Field("myCanvas", &B::myCanvas)
        .Field("topBox", &B::topBox)
        .Field("bottomBox", &B::bottomBox)
        .Field("transitionTimeInSeconds", &B::transitionTimeInSeconds)
        .Field("movementAmountInCanvasUnits", &B::movementAmountInCanvasUnits)
        .Op("moveInLetterBox", &B::moveInLetterBox)
        .Op("moveOutLetterBox", &B::moveOutLetterBox)
        .Op("cancelLetterBox", &B::cancelLetterBox);
    using L = ForceLookMe;
    // All four data members are declared but no Op. The one public call, forceLookAt, takes three
    // floats and is made from code with its numbers, so it has no name here.
    engine::DeclareComponent<L>("ForceLookMe")
        .Field("gazeCounter", &L::gazeCounter)
        .Field("currentFocusPosition", &L::currentFocusPosition)
        .Field("focusLerpFactor", &L::focusLerpFactor)
        .Field("delayCounter", &L::delayCounter);
    // The cast fixes the signature being bound, the one that takes an engine::Object pointer. If
    // the name has several overloads, a bare member pointer would not tell Op which one to take,
    // so the cast has to follow any change to that parameter.
    engine::DeclareComponent<GestorCutScn>("GestorCutScn")
        .Field("cutsceneHasPlayed", &GestorCutScn::cutsceneHasPlayed)
        .Op("CutsceneRuidoso",
            static_cast<void (GestorCutScn::*)(engine::Object*)>(&GestorCutScn::CutsceneRuidoso));
    using F = GestorFrases;
    // Ops are listed by their bare method names, with no parameter kinds written beside them: Op
    // has the member pointer and its type to work from. OpWithParams, used for GameGestor below,
    // is the form that spells the kinds out.
    engine::DeclareComponent<F>("GestorFrases")
        .Field("fraseEnd1", &F::fraseEnd1)
        .Field("fraseSumada", &F::fraseSumada)
        .Field("category", &F::category)
        .Op("TMLFrase", &F::TMLFrase)
        .Op("TMLFraseBaja", &F::TMLFraseBaja)
        .Op("ResetFrase", &F::ResetFrase)
        .Op("SacaFraseString", &F::SacaFraseString)
        .Op("AddSkip", &F::AddSkip)
        .Op("FinCinema", &F::FinCinema);
    using H = CineHari;
    // Covers the eight public data members and the three public calls. ClosingDialogue and Say
    // stay out, being private: AnimaCambiaSprite passes the sequence to StartSequence directly,
    // and the "ClosingDialogue" text it uses there names the running sequence, not an Op.
    engine::DeclareComponent<H>("CineHari")
        .Field("frase", &H::frase)
        .Field("fraseHari", &H::fraseHari)
        .Field("animHari", &H::animHari)
        .Field("aSource", &H::aSource)
        .Field("danel", &H::danel)
        .Field("parteDanee", &H::parteDanee)
        .Field("parteHari", &H::parteHari)
        .Field("textFin", &H::textFin)
        .Op("SacaFrases", &H::SacaFrases)
        .Op("AnimaCambiaSprite", &H::AnimaCambiaSprite)
        .Op("ToMenu", &H::ToMenu);
}

// Kept apart from the other level types because of the length of its list, which ends in a
// different form from the rest: the last call is added by hand to the type's record, since it
// takes two arguments.
void DeclareGameGestor() {
    using G = GameGestor;
    // Instance, registered_ and myHUD are not listed: Registra sets the first two and
    // CogeReferences the third while the game runs. The names GameGestor passes to Invoke
    // (Registra, InitParty, DeleteDay, DelayedCaught and After1Sec) all appear below as Ops with
    // the same spelling, so keep the two places in step when renaming one.
    engine::DeclareComponent<G>("GameGestor")
        .Field("misAds", &G::misAds)
        .Field("dificil", &G::dificil)
        .Field("mCamCtrl", &G::mCamCtrl)
        .Field("myTouchHud", &G::myTouchHud)
        .Field("myMenu", &G::myMenu)
        .Field("CVControles", &G::CVControles)
        .Field("CVMenu", &G::CVMenu)
        .Field("mAnalytic", &G::mAnalytic)
        .Field("partida", &G::partida)
        .Field("vidas", &G::vidas)
        .Field("capitulo", &G::capitulo)
        .Field("enCinematica", &G::enCinematica)
        .Field("mostrarCursor", &G::mostrarCursor)
        .Field("quiereNiebla", &G::quiereNiebla)
        .Field("kilodestination", &G::kilodestination)
        .Field("textPatrol", &G::textPatrol)
        .Field("textPatroltime", &G::textPatroltime)
        .Field("textCitizen", &G::textCitizen)
        .Field("myLord", &G::myLord)
        .Field("notas", &G::notas)
        .Field("stepChapter", &G::stepChapter)
        .Field("cvPistas", &G::cvPistas)
        .Field("scrollRect", &G::scrollRect)
        .Field("myLetterBoxCanvas", &G::myLetterBoxCanvas)
        .Field("myCutScene", &G::myCutScene)
        .Field("safeBox", &G::safeBox)
        .Op("SacaTexto", &G::SacaTexto)
        .Op("SacaTextoM1", &G::SacaTextoM1)
        .Op("SacaTextoLimpio", &G::SacaTextoLimpio)
        .Op("TimeKO", &G::TimeKO)
        .Op("SacaTextoLimpioBajo", &G::SacaTextoLimpioBajo)
        .Op("SacaTextoLimpioBajoAuto", &G::SacaTextoLimpioBajoAuto)
        .Op("LimpiaPistas", &G::LimpiaPistas)
        .Op("LimpiaPistas2", &G::LimpiaPistas2)
        .Op("CVControlMenu", &G::CVControlMenu)
        .Op("LookAndMove", &G::LookAndMove)
        .Op("PrevioPickup", &G::PrevioPickup)
        .Op("PrevioCutscene", &G::PrevioCutscene)
        .Op("EndCutScene", &G::EndCutScene)
        .Op("IniciCutScn", &G::IniciCutScn)
        .Op("SecureEndTuto", &G::SecureEndTuto)
        .Op("FinCutScene", &G::FinCutScene)
        .Op("NotasCogida", &G::NotasCogida)
        .Op("MenuBotonesRemove", &G::MenuBotonesRemove)
        .Op("UsandoCamara", &G::UsandoCamara)
        .Op("MuertoQuitaControl", &G::MuertoQuitaControl)
        .Op("Muerto", &G::Muerto)
        .Op("ASkContinue", &G::ASkContinue)
        .Op("SiQuiereVideo", &G::SiQuiereVideo)
        .Op("ContinuaVida", &G::ContinuaVida)
        .Op("NoQuiereVideo", &G::NoQuiereVideo)
        .Op("GameOver", &G::GameOver)
        .Op("ActGameOver", &G::ActGameOver)
        .Op("SigueVideo", &G::SigueVideo)
        .Op("After1Sec", &G::After1Sec)
        .Op("ToMenu", &G::ToMenu)
        .Op("EnableFinalFight", &G::EnableFinalFight)
        .Op("DisableLord", &G::DisableLord)
        .Op("PauseGame", &G::PauseGame)
        .Op("ResumeGame", &G::ResumeGame)
        .Op("PonFade", &G::PonFade)
        .Op("QuitaFade", &G::QuitaFade)
        .Op("SacaRate", &G::SacaRate)
        .Op("QuitaRate", &G::QuitaRate)
        .Op("Rateanos", &G::Rateanos)
        .Op("ActivaVntVideo", &G::ActivaVntVideo)
        .Op("QuitaVntViddo", &G::QuitaVntViddo)
        .Op("ScrollToTop", &G::ScrollToTop)
        .Op("ActVideoRew", &G::ActVideoRew)
        .Op("QuitaVideos", &G::QuitaVideos)
        .Op("ActivoNiebla", &G::ActivoNiebla)
        .Op("UnlockSafe", &G::UnlockSafe)
        .Op("ActivoExtreme", &G::ActivoExtreme)
        .Op("FixBlacScreen", &G::FixBlacScreen)
        .Op("MsgCapitulo", &G::MsgCapitulo)
        .Op("CompletedVideoRewaPuzz", &G::CompletedVideoRewaPuzz)
        .Op("Registra", &G::Registra)
        .Op("CogeReferences", &G::CogeReferences)
        .Op("Comenzamos", &G::Comenzamos)
        .Op("InitParty", &G::InitParty)
        .Op("AfterInicio", &G::AfterInicio)
        .Op("DeleteDay", &G::DeleteDay)
        .Op("DelayedCaught", &G::DelayedCaught)
        .Info()
        .ops.push_back(
            engine::OpWithParams<G>("SacaTextoCiudadano", {engine::ArgKind::String, engine::ArgKind::Int},
                                    [](G& g, const engine::Value::List& a) {
                                        // The list has to hold two values in the order of the
                                        // kinds declared above, the text key at 0 and the number
                                        // at 1. With the number 3, SacaTextoCiudadano puts "3"
                                        // where the localized text has "{inocuok}". Adding a
                                        // parameter means changing the kinds, the indexes and the
                                        // call together.
                                        g.SacaTextoCiudadano(a[0].As<std::string>(), a[1].As<int>());
                                    }));
}

// Declares the level manager, the scene loader and the cabin manager. The aliases V and L hold
// only inside this function; L stood for ForceLookMe in DeclareStagingTypes and means
// LoadLevelScript here.
void DeclareLevelFlow() {
    using V = GestorVagon;
    // The strings copy the members letter for letter, odd capitals included: CVMEnu here but
    // CVMenu in GameGestor, and cvGameOVer with a capital V. Tidying one side alone would break
    // the match. GameOver and QuitaFade are also Ops of GameGestor, which is no clash, because
    // each list belongs to its own component type. GameGestor calls ComienzaCasa and PlayCutscene
    // directly as C++ methods, so those two have callers that do not go through these names.
    engine::DeclareComponent<V>("GestorVagon")
        .Field("mBrain", &V::mBrain)
        .Field("resetVideo", &V::resetVideo)
        .Field("numcinematic", &V::numcinematic)
        .Field("introshow", &V::introshow)
        .Field("tmpTML", &V::tmpTML)
        .Field("Scene1", &V::Scene1)
        .Field("Scene2", &V::Scene2)
        .Field("lv1Unloaded", &V::lv1Unloaded)
        .Field("lv2Loaded", &V::lv2Loaded)
        .Field("lv2Unloaded", &V::lv2Unloaded)
        .Field("escenaCargando", &V::escenaCargando)
        .Field("gameStarted", &V::gameStarted)
        .Field("ranCifra", &V::ranCifra)
        .Field("levelDoor", &V::levelDoor)
        .Field("door15UnLock", &V::door15UnLock)
        .Field("haveCard", &V::haveCard)
        .Field("llaveUsed", &V::llaveUsed)
        .Field("doorSystem", &V::doorSystem)
        .Field("eggUsed", &V::eggUsed)
        .Field("easterAbiero", &V::easterAbiero)
        .Field("playableIntro", &V::playableIntro)
        .Field("playableGameOver", &V::playableGameOver)
        .Field("playableGoodEnding", &V::playableGoodEnding)
        .Field("playableGoodEndingLord", &V::playableGoodEndingLord)
        .Field("playableEntraLord", &V::playableEntraLord)
        .Field("puertaCabina", &V::puertaCabina)
        .Field("_gestorCabinas", &V::_gestorCabinas)
        .Field("CitizenSaved", &V::CitizenSaved)
        .Field("allItemsStats", &V::allItemsStats)
        .Field("CVMEnu", &V::CVMEnu)
        .Field("cvGameOVer", &V::cvGameOVer)
        .Field("textEnd", &V::textEnd)
        .Field("puzzlePedido", &V::puzzlePedido)
        .Op("InicioCasa", &V::InicioCasa)
        .Op("ComienzaCasa", &V::ComienzaCasa)
        .Op("MovetoEngine", &V::MovetoEngine)
        .Op("MoveBackToCab", &V::MoveBackToCab)
        .Op("PlayCutscene", &V::PlayCutscene)
        .Op("PressedSkip", &V::PressedSkip)
        .Op("ComunFinCinematic", &V::ComunFinCinematic)
        .Op("GameOver", &V::GameOver)
        .Op("GoodEnding", &V::GoodEnding)
        .Op("FinLordDead", &V::FinLordDead)
        .Op("ReactivaCine", &V::ReactivaCine)
        .Op("ReloadPlayer", &V::ReloadPlayer)
        .Op("MsgIntro", &V::MsgIntro)
        .Op("ActivaSkip", &V::ActivaSkip)
        .Op("PongoFade", &V::PongoFade)
        .Op("QuitaFade", &V::QuitaFade)
        .Op("Devuelve", &V::Devuelve)
        .Op("SelfDestroy", &V::SelfDestroy)
        .Op("StartGame", &V::StartGame)
        .Op("ActivaCine", &V::ActivaCine);

    using L = LoadLevelScript;
    // LoadMenuFromGame is the call behind GameGestor::ToMenu. CineHari also has a ToMenu, but that
    // one loads "MainMenu" through loads::LoadScene and does not pass through this component, so a
    // change to the way back to the menu has to consider both.
    engine::DeclareComponent<L>("LoadLevelScript")
        .Field("SceneMenu", &L::SceneMenu)
        .Field("SceneGame", &L::SceneGame)
        .Field("loading", &L::loading)
        .Field("putoMaster", &L::putoMaster)
        .Field("loadCircle", &L::loadCircle)
        .Op("LoadGamePlay", &L::LoadGamePlay)
        .Op("LoadMenuFromGame", &L::LoadMenuFromGame)
        .Op("CargaMenu", &L::CargaMenu)
        .Op("LoadMainMenu", &L::LoadMainMenu)
        .Op("OpenMyUrl", &L::OpenMyUrl)
        .Op("Reload", &L::Reload);

    // Only data is declared, so this type offers no call by name. The capitals of llaveUSb are
    // those of the member.
    engine::DeclareComponent<GestorCabinas>("GestorCabinas")
        .Field("_gestorDoor", &GestorCabinas::_gestorDoor)
        .Field("llave1", &GestorCabinas::llave1)
        .Field("llave2", &GestorCabinas::llave2)
        .Field("llave3", &GestorCabinas::llave3)
        .Field("llaveUSb", &GestorCabinas::llaveUSb);
}

// Declares the types that set up a session and the player, then hands over to two more helpers at
// its end. RegisterCoreTypes does not call those two itself, so dropping their calls here would
// leave their types undeclared.
void DeclareBootstrap() {
    using C = OrvCore;
    // Registra is also the name of an Op of GameGestor, and Reload of one of LoadLevelScript. A
    // caller therefore needs the right component as well as the right name.
    engine::DeclareComponent<C>("OrvCore")
        .Field("InteractionPrefab", &C::InteractionPrefab)
        .Field("InGameHud", &C::InGameHud)
        .Field("MenuPausa", &C::MenuPausa)
        .Field("ThePlayer", &C::ThePlayer)
        .Field("inputManagerPrefab", &C::inputManagerPrefab)
        .Field("initialized", &C::initialized)
        .Field("puntoIni", &C::puntoIni)
        .Field("mGesVagon", &C::mGesVagon)
        .Field("testing", &C::testing)
        .Op("Registra", &C::Registra)
        .Op("Reload", &C::Reload)
        .Op("Reset", &C::Reset)
        .Op("RecolocaSolo", &C::RecolocaSolo);

    engine::DeclareComponent<PlayerStart>("PlayerStart")
        .Field("posInicial", &PlayerStart::posInicial)
        .Field("posVagon2", &PlayerStart::posVagon2)
        .Field("posBackInit", &PlayerStart::posBackInit)
        .Op("MoveInit", &PlayerStart::MoveInit);

    // HidePlayer is also called straight from GameGestor::DelayedCaught, with false, to bring the
    // player back into view when an attempt starts. A change to its parameter affects that call as
    // well as this binding.
    engine::DeclareComponent<OrvPlayer>("OrvPlayer")
        .Field("Eyes", &OrvPlayer::Eyes)
        .Field("Pies", &OrvPlayer::Pies)
        .Field("nacObs", &OrvPlayer::nacObs)
        .Field("enCocina", &OrvPlayer::enCocina)
        .Op("HidePlayer", &OrvPlayer::HidePlayer)
        .Op("SetObs", &OrvPlayer::SetObs)
        .Op("StartPlacement", &OrvPlayer::StartPlacement);

    // Declared with its name alone, having no fields or ops to offer. The line still matters, as
    // it is what makes the type known to the registry.
    engine::DeclareComponent<OrvEventSystem>("OrvEventSystem");
    using T = OrvEventTrigger;
    // The four events are declared as fields next to the plain settings, so they belong to the
    // component's data. The three ops start with small letters, as the methods do, unlike the ops
    // of the player types above.
    engine::DeclareComponent<T>("OrvEventTrigger")
        .Field("targetTag", &T::targetTag)
        .Field("armOnStart", &T::armOnStart)
        .Field("triggersToArmOnActivation", &T::triggersToArmOnActivation)
        .Field("triggersToDisarmOnActivation", &T::triggersToDisarmOnActivation)
        .Field("ArmEvent", &T::ArmEvent)
        .Field("DisarmEvent", &T::DisarmEvent)
        .Field("ActivationEvent", &T::ActivationEvent)
        .Field("ExitEvent", &T::ExitEvent)
        .Field("disarmOnActivation", &T::disarmOnActivation)
        .Field("myCollider", &T::myCollider)
        .Field("armed", &T::armed)
        .Field("tripped", &T::tripped)
        .Op("armTheTrigger", &T::armTheTrigger)
        .Op("disarmTheTrigger", &T::disarmTheTrigger)
        .Op("resetTrigger", &T::resetTrigger);
    // These types have no call of their own in RegisterCoreTypes; they are declared as part of the
    // bootstrap, after the player and trigger types.
    DeclareStagingTypes();
    DeclareTimedCharge();
}

// The display setup screen of the menus.
void DeclareDisplaySetup() {
    // Goes in through DeclareRecord, not DeclareComponent: it is a plain value with two members
    // and not something attached to an object.
    engine::DeclareRecord<ResItem>("ResItem")
        .Field("horizontal", &ResItem::horizontal)
        .Field("vertical", &ResItem::vertical);
    using S = SetupScreen;
    // Both data and calls are declared here. updateResLabel keeps its small first letter, while
    // the three other ops begin with a capital.
    engine::DeclareComponent<S>("SetupScreen")
        .Field("fullscreenTog", &S::fullscreenTog)
        .Field("vsyncTog", &S::vsyncTog)
        .Field("resolution", &S::resolution)
        .Field("resolution_label", &S::resolution_label)
        .Field("selectedResolution", &S::selectedResolution)
        .Op("ResLeft", &S::ResLeft)
        .Op("ResRight", &S::ResRight)
        .Op("updateResLabel", &S::updateResLabel)
        .Op("ApplyGraphics", &S::ApplyGraphics);
    using R = RaycastMenu;
    // Declared with the display setup although it is a separate component. It has four fields and
    // no ops.
    engine::DeclareComponent<R>("RaycastMenu")
        .Field("cam", &R::cam)
        .Field("distancia", &R::distancia)
        .Field("derecha", &R::derecha)
        .Field("waypoint", &R::waypoint);
}

}  // namespace

// A new core type needs its declaration in one of the helpers called here, or in a new helper
// added to this list. One that is not reached from here stays unknown to the registry as far as
// this function is concerned.
void RegisterCoreTypes() {
    // Assets and components that core fields refer to are declared first, so the references load by name.
    RegisterAudioTypes();
    RegisterServicesTypes();
    RegisterSettingsTypes();
    // Also brings in the staging types and the timed charge, so six core-side helpers run although
    // only five are called from here after the three registrations.
    DeclareBootstrap();
    DeclareLevelFlow();
    DeclareGameGestor();
    DeclareDisplaySetup();
    DeclareSceneryTypes();
}

}  // namespace umbravox
