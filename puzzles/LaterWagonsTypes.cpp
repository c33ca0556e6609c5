// Declares the later wagons' scripts and the driven devices (robot, camera rail, crane) to the registry;
// RegisterPuzzlesTypes calls it with the other puzzle types.

#include "interaction/InteractableDockScript.h"
#include "interaction/OrvInteraccionActivar.h"
#include "platform/animation/Animator.h"
#include "platform/core/Reflect.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Renderer.h"
#include "player/CamControlFactory.h"
#include "puzzles/CtrlGancho.h"
#include "puzzles/CtrlRobot.h"
#include "puzzles/MiniCaja.h"
#include "puzzles/MoveBasico.h"
#include "puzzles/PuzzVagon2.h"
#include "puzzles/PuzzVagon4.h"
#include "puzzles/PuzzVagon4Ext.h"
#include "puzzles/PuzzVagon5.h"
#include "puzzles/PuzzVagon6.h"

namespace umbravox {

namespace {

// Each chain names one component type and attaches entries to it: Field pairs a text name with a
// pointer to a data member, and Op does the same with a member function. The compiler checks the
// pointer but not the text, so renaming a member breaks the build here, while a mistyped string
// compiles. The one-letter aliases are local to their function: P, for one, is PuzzVagon4 in the
// next function and PuzzVagon5 in the one after.
void DeclareDrivenDevices() {
    using G = CtrlGancho;
    // This type gets fields only, so the declaration offers no operation to call on it by name.
    engine::DeclareComponent<G>("CtrlGancho")
        .Field("movement", &G::movement)
        .Field("boundx1", &G::boundx1)
        .Field("boundx2", &G::boundx2)
        .Field("boundz1", &G::boundz1)
        .Field("boundz2", &G::boundz2)
        .Field("altura", &G::altura)
        .Field("speed", &G::speed)
        .Field("mBody", &G::mBody);
    using R = CtrlRobot;
    // Names follow the members' own spelling, capitals included: canUSeRobot and posMaked are
    // written that way on both sides, and changing only the string would register the field under
    // another name. speed, altura, movement and mBody also appear on CtrlGancho; entries belong to
    // their type, so the repeats stay apart.
    engine::DeclareComponent<R>("CtrlRobot")
        .Field("speed", &R::speed)
        .Field("rotationSpeed", &R::rotationSpeed)
        .Field("invertido", &R::invertido)
        .Field("canUSeRobot", &R::canUSeRobot)
        .Field("translation", &R::translation)
        .Field("rotation", &R::rotation)
        .Field("posMaked", &R::posMaked)
        .Field("movement", &R::movement)
        .Field("sonando", &R::sonando)
        .Field("controlRomba", &R::controlRomba)
        .Field("mBody", &R::mBody)
        .Field("camOffset", &R::camOffset)
        .Field("altura", &R::altura)
        .Op("MyOnEnable", &R::MyOnEnable)
        .Op("TomaControlRomba", &R::TomaControlRomba)
        .Op("ControlaGrua", &R::ControlaGrua);
    using M = MoveBasico;
    // Several neighbours differ by one character or word, such as positionToMoveTo and
    // positionToMoveTo2, or RotandoZ and RotandoX. Two swapped pointers can still compile, so
    // match each text to its pointer when editing.
    engine::DeclareComponent<M>("MoveBasico")
        .Field("CamaraGuia", &M::CamaraGuia)
        .Field("cvMoveCam", &M::cvMoveCam)
        .Field("mCamCtrl", &M::mCamCtrl)
        .Field("usandoCamFactory", &M::usandoCamFactory)
        .Field("GruaTransform", &M::GruaTransform)
        .Field("puzVg2", &M::puzVg2)
        .Field("positionToMoveTo", &M::positionToMoveTo)
        .Field("positionToMoveTo2", &M::positionToMoveTo2)
        .Field("toLeft", &M::toLeft)
        .Field("toRight", &M::toRight)
        .Field("busy", &M::busy)
        .Op("EnganceCamara", &M::EnganceCamara)
        .Op("EnableControles", &M::EnableControles)
        .Op("DisableControl", &M::DisableControl)
        .Op("EngancheGrua", &M::EngancheGrua)
        .Op("DesacoplaCamara", &M::DesacoplaCamara)
        .Op("RotandoZ", &M::RotandoZ)
        .Op("RotandoX", &M::RotandoX);
}

// MiniCaja reaches PuzzVagon4 through its mPuzVagon4 link and calls CogeCaja, ControlesGrua and
// Suelta directly, without the registry. The Op entries for those three open the same methods to
// callers that go by name, so a change to one of them affects both routes.
void DeclareWheelWagon() {
    using P = PuzzVagon4;
    // Field and Op can be mixed in one chain, as DaLlaves between two fields shows, because each
    // returns something the next call can be made on.
    engine::DeclareComponent<P>("PuzzVagon4")
        .Field("chapterAtStart", &P::chapterAtStart)
        .Op("DaLlaves", &P::DaLlaves)
        .Field("crowbar", &P::crowbar)
        .Field("metal1", &P::metal1)
        .Field("metal2", &P::metal2)
        .Field("metal3", &P::metal3)
        .Field("metal4", &P::metal4)
        .Field("FloorFijo", &P::FloorFijo)
        .Field("puertaRota", &P::puertaRota)
        .Field("bloqueRueda", &P::bloqueRueda)
        .Field("boxEnPinza", &P::boxEnPinza)
        .Field("xt", &P::xt)
        .Field("yt", &P::yt)
        .Field("zt", &P::zt)
        .Field("Tapa1", &P::Tapa1)
        .Field("Tapa2", &P::Tapa2)
        .Field("mCtrlGancho", &P::mCtrlGancho)
        .Field("mAnimGancho", &P::mAnimGancho)
        .Field("posCamGancho", &P::posCamGancho)
        .Field("mBoxGancho", &P::mBoxGancho)
        .Field("xcv", &P::xcv)
        .Field("mBox", &P::mBox)
        .Field("Columna", &P::Columna)
        .Field("finRuedas", &P::finRuedas)
        .Field("cinematicaRuedas", &P::cinematicaRuedas)
        .Field("onFinRuedas", &P::onFinRuedas)
        .Op("RotaRueda", &P::RotaRueda)
        .Op("FinRuedas", &P::FinRuedas)
        .Op("QuitaTapaRuedas", &P::QuitaTapaRuedas)
        .Op("SubeColumna", &P::SubeColumna)
        .Op("PanelGancho", &P::PanelGancho)
        .Op("TomaControlGancho", &P::TomaControlGancho)
        .Op("CogeCaja", &P::CogeCaja)
        .Op("ControlesGrua", &P::ControlesGrua)
        .Op("AbrePinza", &P::AbrePinza)
        .Op("Suelta", &P::Suelta)
        .Op("DejaGancho", &P::DejaGancho)
        .Op("LiberaGancho", &P::LiberaGancho);
    using C = MiniCaja;
    // Only the two entry points are declared. Carry and Hang, the steps that follow CajaMovida,
    // are reached through a lambda given to InvokeCall and through the tween's completion
    // callback, so they need no name here. Note the small b in mbody, unlike mBody on CtrlGancho
    // and CtrlRobot.
    engine::DeclareComponent<C>("MiniCaja")
        .Field("posCaja", &C::posCaja)
        .Field("Gancho", &C::Gancho)
        .Field("mPuzVagon4", &C::mPuzVagon4)
        .Field("mbody", &C::mbody)
        .Op("CajaMovida", &C::CajaMovida)
        .Op("SueltaCaja", &C::SueltaCaja);
    using E = PuzzVagon4Ext;
    // One entry differs from its member: the text "union" is bound to uniones. union is a C++
    // keyword and cannot name a member, so a lookup by name has to use "union" while C++ code uses
    // uniones.
    engine::DeclareComponent<E>("PuzzVagon4Ext")
        .Field("cuboBlocqueo", &E::cuboBlocqueo)
        .Field("worker1", &E::worker1)
        .Field("worker2", &E::worker2)
        .Field("antorcha", &E::antorcha)
        .Field("antorchaWorker", &E::antorchaWorker)
        .Field("ruedas", &E::ruedas)
        .Field("maquiOff", &E::maquiOff)
        .Field("mAnim", &E::mAnim)
        .Field("posUno", &E::posUno)
        .Field("worker", &E::worker)
        .Field("Door6", &E::Door6)
        .Field("union", &E::uniones)
        .Op("MotorRoto", &E::MotorRoto)
        .Op("ApagaMaquinas", &E::ApagaMaquinas)
        .Op("ActivaWorkersComer", &E::ActivaWorkersComer)
        .Op("ActivaRuedas", &E::ActivaRuedas)
        .Op("QuemaGancho", &E::QuemaGancho)
        .Op("AvisaWorker", &E::AvisaWorker);
}

void DeclareTriviaAndRadioWagons() {
    using P = PuzzVagon5;
    // door1 to door4 are four separate entries, not a list, so a further door would need its own
    // member and its own line. posInitical keeps the member's spelling.
    engine::DeclareComponent<P>("PuzzVagon5")
        .Field("prenda", &P::prenda)
        .Field("Bloqueo", &P::Bloqueo)
        .Field("door1", &P::door1)
        .Field("door2", &P::door2)
        .Field("door3", &P::door3)
        .Field("door4", &P::door4)
        .Field("step", &P::step)
        .Field("posInitical", &P::posInitical)
        .Field("acabadolv6", &P::acabadolv6)
        .Field("mtMano", &P::mtMano)
        .Field("myTexture", &P::myTexture)
        .Field("itemGet", &P::itemGet)
        .Field("posMask", &P::posMask)
        .Field("efectoCoger", &P::efectoCoger)
        .Field("RavazaIco", &P::RavazaIco)
        .Op("CogidoTodo", &P::CogidoTodo)
        .Op("Pregunta", &P::Pregunta)
        .Op("Respuesta", &P::Respuesta)
        .Op("StartMachine", &P::StartMachine)
        .Op("RestartGame", &P::RestartGame)
        .Op("FundidoNegro", &P::FundidoNegro)
        .Op("CineFinal", &P::CineFinal)
        .Op("FinCinematica", &P::FinCinematica)
        .Op("CambiaTextura", &P::CambiaTextura)
        .Op("CogeItemEffect", &P::CogeItemEffect);
    using S = PuzzVagon6;
    // A member added to PuzzVagon6 does not appear here by itself; it stays out of this
    // declaration until a line names it.
    engine::DeclareComponent<S>("PuzzVagon6")
        .Field("partePalo", &S::partePalo)
        .Field("paloFinal", &S::paloFinal)
        .Field("codeMagento", &S::codeMagento)
        .Field("ViceCapi", &S::ViceCapi)
        .Field("goal", &S::goal)
        .Field("DoorVice", &S::DoorVice)
        .Field("cvRadio", &S::cvRadio)
        .Field("cvRadioScene", &S::cvRadioScene)
        .Op("FabricaPalo", &S::FabricaPalo)
        .Op("CogeCode", &S::CogeCode)
        .Op("RadioCompleted", &S::RadioCompleted)
        .Op("UsandoRadio", &S::UsandoRadio);
}

}  // namespace

// The one function here with external linkage. The three helpers pass nothing to each other; their
// effect is what they leave in the registry. A new helper must be called from here, or its types
// stay undeclared with at most an unused-function warning from the compiler.
void DeclareLaterWagons() {
    DeclareDrivenDevices();
    DeclareWheelWagon();
    DeclareTriviaAndRadioWagons();
}

}  // namespace umbravox
