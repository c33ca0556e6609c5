/*
 * Gives the engine's registry the names of the puzzle components' fields and methods, each name
 * paired with a member pointer. RegisterPuzzlesTypes is the way in: its first call runs the
 * helpers in turn, and each helper here makes one chain of Field and Op calls per component. The
 * chains take addresses; they create no component and run none of the listed methods. The string
 * is the contract with whatever looks a member up by name, and the compiler checks the pointer
 * beside it but not the string.
 */
#include "puzzles/PuzzlesTypes.h"

#include "core/GameGestor.h"
#include "core/GestorCutScn.h"
#include "core/GestorVagon.h"
#include "interaction/InteractableDockScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Reflect.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/Renderer.h"
#include "platform/render/WorldText.h"
#include "platform/timeline/Director.h"
#include "platform/tween/EaseReflect.h"
#include "player/TouchActions.h"
#include "puzzles/BtnSetting.h"
#include "puzzles/MoveRele.h"
#include "puzzles/PuzzArmarioVG2.h"
#include "puzzles/PuzzSimon.h"
#include "puzzles/PuzzVagon1.h"
#include "puzzles/PuzzVagon2.h"
#include "puzzles/PuzzVagon3.h"
#include "puzzles/SendPalanca.h"
#include "puzzles/TapEvent.h"
#include "settings/MenuHUD.h"
#include "ui/OrvHud.h"

namespace umbravox {

namespace {

// The board and its buttons are declared together because they refer to each other: PuzzSimon
// lists `buttons` and BtnSetting lists `board`, so both sides of the link are reachable by name.
void DeclareSequenceBoard() {
    using S = PuzzSimon;
    // Name and pointer can change separately. If `rondas` is renamed in C++, &S::rondas stops
    // compiling and must follow, while the string "rondas" can stay so that users of the old name
    // still find it. Changing the string alone compiles without complaint and breaks those users
    // at run time.
    engine::DeclareComponent<S>("PuzzSimon")
        .Field("startingSequenceCount", &S::startingSequenceCount)
        .Field("rondas", &S::rondas)
        .Field("rondasWin", &S::rondasWin)
        .Field("simonSequence", &S::simonSequence)
        .Field("userSequence", &S::userSequence)
        .Field("animatingSequence", &S::animatingSequence)
        .Field("buttons", &S::buttons)
        .Field("facil", &S::facil)
        .Field("tiempo", &S::tiempo)
        .Field("tomaEmble", &S::tomaEmble)
        .Field("playing", &S::playing)
        .Field("mPuzVg5", &S::mPuzVg5)
        .Field("btnCollider", &S::btnCollider)
        .Field("gameCamera", &S::gameCamera)
        .Field("elapsedTime", &S::elapsedTime)
        .Field("waitTime", &S::waitTime)
        .Field("pregunta", &S::pregunta)
        .Field("posCamera", &S::posCamera)
        .Op("ResetGame", &S::ResetGame)
        .Op("AddToSimonSequence", &S::AddToSimonSequence)
        .Op("AddToUserSequence", &S::AddToUserSequence)
        .Op("ClearUserSequence", &S::ClearUserSequence)
        .Op("AnimateButtonSequence", &S::AnimateButtonSequence)
        .Op("ErrorSequence", &S::ErrorSequence)
        .Op("Completado", &S::Completado)
        .Op("TakeCamera", &S::TakeCamera)
        .Op("Activa", &S::Activa)
        .Op("ReplaceSequence", &S::ReplaceSequence);
    using B = BtnSetting;
    // A BtnSetting member left out of this chain still works from C++, but the registry has no
    // entry for it under this type. A new field or method that must be reached by name therefore
    // needs its own line here.
    engine::DeclareComponent<B>("BtnSetting")
        .Field("normalColor", &B::normalColor)
        .Field("highlightColor", &B::highlightColor)
        .Field("ID", &B::ID)
        .Field("spriteRenderer", &B::spriteRenderer)
        .Field("board", &B::board)
        .Field("busy", &B::busy)
        .Op("PressButton", &B::PressButton)
        .Op("AnimateButton", &B::AnimateButton)
        .Op("Emite", &B::Emite);
}

// Member names count per component, so the same name may stand in several chains:
// TryCompletePista, ExitComplete and ObtenidoPuzz are declared for PuzzVagon2 as well, and
// SendhintHari for PuzzVagon3. Calling one by name needs the component's name too.
void DeclareWagon1() {
    using P = PuzzVagon1;
    // Each Op takes a plain &P::Name, which works while the method has a single overload. A second
    // overload of, say, OpenWindow would make the pointer ambiguous, and this line would then need
    // a cast to the wanted signature.
    engine::DeclareComponent<P>("PuzzVagon1")
        .Field("myMenu", &P::myMenu)
        .Field("fraseEnd1", &P::fraseEnd1)
        .Field("hariIco", &P::hariIco)
        .Field("RavazaIco", &P::RavazaIco)
        .Field("fraseSumada", &P::fraseSumada)
        .Field("category", &P::category)
        .Field("initTuto", &P::initTuto)
        .Field("cutScMapa", &P::cutScMapa)
        .Field("panelico", &P::panelico)
        .Field("cam1", &P::cam1)
        .Field("endedTuto", &P::endedTuto)
        .Field("CVCables", &P::CVCables)
        .Field("mMiniRadio", &P::mMiniRadio)
        .Field("cvCablesScene", &P::cvCablesScene)
        .Field("luz2", &P::luz2)
        .Field("luz3", &P::luz3)
        .Field("verjaFinal", &P::verjaFinal)
        .Field("puertaCelda", &P::puertaCelda)
        .Field("dameCheat", &P::dameCheat)
        .Field("texCode", &P::texCode)
        .Field("previo", &P::previo)
        .Field("steps", &P::steps)
        .Field("mfinal", &P::mfinal)
        .Field("resuelto", &P::resuelto)
        .Field("clips", &P::clips)
        .Field("audioSour", &P::audioSour)
        .Field("myHUD", &P::myHUD)
        .Field("myTouchHud", &P::myTouchHud)
        .Field("opnGame", &P::opnGame)
        .Field("ventana1", &P::ventana1)
        .Field("wdDone", &P::wdDone)
        .Field("llave1", &P::llave1)
        .Field("paso0", &P::paso0)
        .Field("paso1", &P::paso1)
        .Field("paso2", &P::paso2)
        .Field("botonSalida", &P::botonSalida)
        .Field("verjas", &P::verjas)
        .Op("CogeRef", &P::CogeRef)
        .Op("FaseCero", &P::FaseCero)
        .Op("AbreDialogo", &P::AbreDialogo)
        .Op("UpdateFrase", &P::UpdateFrase)
        .Op("SkipTutorial", &P::SkipTutorial)
        .Op("SigueMostrando", &P::SigueMostrando)
        .Op("LastStepTuto", &P::LastStepTuto)
        .Op("SigueJugando", &P::SigueJugando)
        .Op("ShowGuideButton", &P::ShowGuideButton)
        .Op("SendhintHari", &P::SendhintHari)
        .Op("PuzzleFinal", &P::PuzzleFinal)
        .Op("CodeCorrecto", &P::CodeCorrecto)
        .Op("EndGateCinematic", &P::EndGateCinematic)
        .Op("JuegoCable", &P::JuegoCable)
        .Op("Perdemos", &P::Perdemos)
        .Op("Ganamos", &P::Ganamos)
        .Op("CableFollowUp", &P::CableFollowUp)
        .Op("OpenWindow", &P::OpenWindow)
        .Op("LookCam1", &P::LookCam1)
        .Op("HablaPreso", &P::HablaPreso)
        .Op("DelayedFade", &P::DelayedFade)
        .Op("SoundSlow", &P::SoundSlow)
        .Op("ActivaCheats", &P::ActivaCheats)
        .Op("Light2", &P::Light2)
        .Op("Light3", &P::Light3)
        .Op("TryCompletePista", &P::TryCompletePista)
        .Op("ExitComplete", &P::ExitComplete)
        .Op("ObtenidoPuzz", &P::ObtenidoPuzz);
}

// Declares the wagon-2 script with its helpers: the lever cabinet, the relay on each lever, and
// MoveRele, which lists `mPuz2` as the wagon script does.
void DeclareWagon2() {
    using A = PuzzArmarioVG2;
    // Pos1 to Pos3 are the cabinet's entry points for lever positions. SendPalanca calls them
    // directly in C++, so their strings matter to callers by name but not to that relay.
    engine::DeclareComponent<A>("PuzzArmarioVG2")
        .Field("pos1int", &A::pos1int)
        .Field("pos2int", &A::pos2int)
        .Field("pos3int", &A::pos3int)
        .Field("pos1ok", &A::pos1ok)
        .Field("pos2ok", &A::pos2ok)
        .Field("pos3ok", &A::pos3ok)
        .Field("contrlVentana", &A::contrlVentana)
        .Field("TrigerRobot", &A::TrigerRobot)
        .Op("Pos1", &A::Pos1)
        .Op("Pos2", &A::Pos2)
        .Op("Pos3", &A::Pos3)
        .Op("OpenFactory", &A::OpenFactory);
    // The scene events of a lever reach the cabinet through these three ops: mandaPos2(3), for
    // example, becomes miPuss->Pos2(3), with the position passed on unchanged. The ops use
    // `miPuss` without testing it, so the scene must set that field before a lever reports.
    engine::DeclareComponent<SendPalanca>("SendPalanca")
        .Field("miPuss", &SendPalanca::miPuss)
        .Op("mandaPos1", &SendPalanca::mandaPos1)
        .Op("mandaPos2", &SendPalanca::mandaPos2)
        .Op("mandaPos3", &SendPalanca::mandaPos3);
    using P = PuzzVagon2;
    // `RoombaCompleto` and `roombaCompleto` are two separate fields whose names differ only in the
    // case of the first letter. Keep the case of both strings exactly; making them uniform would
    // give two members the same name.
    engine::DeclareComponent<P>("PuzzVagon2")
        .Field("posInitromba", &P::posInitromba)
        .Field("llave2", &P::llave2)
        .Field("chapterAtStart", &P::chapterAtStart)
        .Field("repeatfina", &P::repeatfina)
        .Field("objPanel", &P::objPanel)
        .Field("doorElectro", &P::doorElectro)
        .Field("easeType", &P::easeType)
        .Field("RoombaOB", &P::RoombaOB)
        .Field("RoombaCompleto", &P::RoombaCompleto)
        .Field("roomba1", &P::roomba1)
        .Field("roomba2", &P::roomba2)
        .Field("roomba3", &P::roomba3)
        .Field("roomba4", &P::roomba4)
        .Field("stepMontaje", &P::stepMontaje)
        .Field("acierta", &P::acierta)
        .Field("activadores", &P::activadores)
        .Field("mvCamRail", &P::mvCamRail)
        .Field("mCamFac", &P::mCamFac)
        .Field("roombaCompleto", &P::roombaCompleto)
        .Field("xcv", &P::xcv)
        .Field("boxPanel", &P::boxPanel)
        .Field("RelePuesto", &P::RelePuesto)
        .Field("miniRele", &P::miniRele)
        .Field("tapaNoBatery", &P::tapaNoBatery)
        .Field("partisBoton", &P::partisBoton)
        .Field("maquina", &P::maquina)
        .Field("brillando", &P::brillando)
        .Field("brillos", &P::brillos)
        .Field("mescasa", &P::mescasa)
        .Field("door15", &P::door15)
        .Field("cineEscape", &P::cineEscape)
        .Field("paso3", &P::paso3)
        .Field("paso4", &P::paso4)
        .Field("paso5", &P::paso5)
        .Field("mPuz2", &P::mPuz2)
        .Field("finCapitulo", &P::finCapitulo)
        .Op("AvanzaPaso", &P::AvanzaPaso)
        .Op("MontaRobot", &P::MontaRobot)
        .Op("AciertaRobot", &P::AciertaRobot)
        .Op("MoveSound", &P::MoveSound)
        .Op("ActivaRoomba", &P::ActivaRoomba)
        .Op("ChangeRoomba", &P::ChangeRoomba)
        .Op("ResetRobot", &P::ResetRobot)
        .Op("RoombaAutomatico", &P::RoombaAutomatico)
        .Op("PanelRoomba", &P::PanelRoomba)
        .Op("PanelCollider", &P::PanelCollider)
        .Op("Conduce", &P::Conduce)
        .Op("FinVagon2", &P::FinVagon2)
        .Op("DejaRobot", &P::DejaRobot)
        .Op("ActivaRele", &P::ActivaRele)
        .Op("ActivaMiniRele", &P::ActivaMiniRele)
        .Op("FinWG2", &P::FinWG2)
        .Op("FinReleVideo", &P::FinReleVideo)
        .Op("PuertasVW3", &P::PuertasVW3)
        .Op("CheatFona", &P::CheatFona)
        .Op("ActivadoCheat", &P::ActivadoCheat)
        .Op("DaLlave", &P::DaLlave)
        .Op("TryCompletePista", &P::TryCompletePista)
        .Op("AskCompleteHelp", &P::AskCompleteHelp)
        .Op("ExitComplete", &P::ExitComplete)
        .Op("ObtenidoPuzz", &P::ObtenidoPuzz);
    using R = MoveRele;
    // The `easeType` here belongs to MoveRele and is separate from the field of the same name in
    // PuzzVagon2; setting one leaves the other as it is.
    engine::DeclareComponent<R>("MoveRele")
        .Field("easeType", &R::easeType)
        .Field("subeRele", &R::subeRele)
        .Field("mPuz2", &R::mPuz2)
        .Op("Activa", &R::Activa);
}

// Declares the tap spots next to the wagon-3 script. TapEvent knows nothing of a particular
// puzzle: what a press does is decided by the calls held in its `onPress` list.
void DeclareWagon3() {
    // OnColliderPress has no Op because the press arrives through the IColliderPressHandler
    // interface, not by name. `onPress` is the one member the level has to fill in.
    engine::DeclareComponent<TapEvent>("TapEvent").Field("onPress", &TapEvent::onPress);
    // `inMissed` is the one field of this script open by name; other state it may hold has to be
    // reached from C++.
    engine::DeclareComponent<PuzzVagon3>("PuzzVagon3")
        .Field("inMissed", &PuzzVagon3::inMissed)
        .Op("BadWay", &PuzzVagon3::BadWay)
        .Op("SendhintHari", &PuzzVagon3::SendhintHari)
        .Op("LoadVG4", &PuzzVagon3::LoadVG4);
}

}  // namespace

// May be called from several places: the first call declares the types and later calls return
// without touching the registry.
void RegisterPuzzlesTypes() {
    // A function-local static is initialised once, even when threads make the first call together,
    // so the lambda's declarations run a single time. The returned true carries no information; it
    // gives the static a value to hold. If a declaration threw, the static would stay
    // uninitialised and the next call would start again from the first helper.
    static const bool declared = [] {
        DeclareSequenceBoard();
        DeclareWagon1();
        DeclareWagon2();
        DeclareWagon3();
        // Unlike the helpers above, this one has external linkage. The run-once guard covers it
        // when it is reached through here; a direct call from elsewhere would go past the guard.
        DeclareLaterWagons();
        return true;
    }();
    (void)declared;
}

}  // namespace umbravox
