/*
 * Fills the registry with the mechanism components, one helper per group, all run from
 * RegisterMechanismTypes. Each helper chains Field and Op calls that tie a text name to a member,
 * so the members become reachable by name. The helpers share no state of their own and do not
 * depend on each other's results. One MiniGame operation takes arguments and goes in through a
 * hand-written adapter instead of a plain Op.
 */
#include "puzzles/MechanismTypes.h"

#include "interaction/CheckDoor.h"
#include "platform/core/Reflect.h"
#include "platform/core/TypeInfo.h"
#include "platform/physics/BoxCollider.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "puzzles/ActivadorPlataforma.h"
#include "puzzles/DisableCristal.h"
#include "puzzles/FixRotation.h"
#include "puzzles/GestorDocks.h"
#include "puzzles/MiniGame.h"
#include "puzzles/MoverPlataforma.h"
#include "puzzles/PuzzleCabinas.h"
#include "puzzles/PuzzleExterior.h"

namespace umbravox {

namespace {

// The chain ends in Info(), which gives access to the type's list of operations, so RadioGrado can
// be appended to it directly. Further Field or Op lines belong before Info(), not after the
// push_back.
void DeclareMiniGame() {
    using G = MiniGame;
    engine::DeclareComponent<G>("MiniGame")
        .Field("ExitBtn", &G::ExitBtn)
        .Field("CompletedBtn", &G::CompletedBtn)
        .Field("playingPiano", &G::playingPiano)
        .Field("circle1", &G::circle1)
        .Field("circle2", &G::circle2)
        .Field("circle1Set", &G::circle1Set)
        .Field("circle2Set", &G::circle2Set)
        .Field("teclas", &G::teclas)
        .Field("test1", &G::test1)
        .Field("listTeclas", &G::listTeclas)
        .Field("presionado", &G::presionado)
        .Field("libre", &G::libre)
        .Field("cortados", &G::cortados)
        .Op("Cortado", &G::Cortado)
        .Op("Tecla", &G::Tecla)
        .Op("ComonExito", &G::ComonExito)
        .Op("Demostracion", &G::Demostracion)
        .Op("ApagaTecla", &G::ApagaTecla)
        .Op("PulsaTecla", &G::PulsaTecla)
        .Op("SueltaTecla", &G::SueltaTecla)
        .Info()
        .ops.push_back(engine::OpWithParams<G>(
            "RadioGrado", {engine::ArgKind::Float, engine::ArgKind::Object},
            [](G& g, const engine::Value::List& a) {
                // The registered name RadioGrado runs RadioGradoDe. The arguments arrive as
                // untyped values in the order declared above: a float first, then an object. If
                // the second holds no object pointer, nullptr is passed on, so RadioGradoDe has to
                // be ready for a null object.
                g.RadioGradoDe(a[0].AsFloat(),
                               a[1].Is<engine::Object*>() ? a[1].As<engine::Object*>() : nullptr);
            }));
}

// As in the other helpers, adding a member to the class does not declare it. The string is what a
// lookup by name sees, so it has to change together with whatever refers to it.
void DeclareCabins() {
    using P = PuzzleCabinas;
    engine::DeclareComponent<P>("PuzzleCabinas")
        .Field("tempo", &P::tempo)
        .Field("quitaLuego", &P::quitaLuego)
        .Field("rompeSlider", &P::rompeSlider)
        .Field("step", &P::step)
        .Field("counter", &P::counter)
        .Field("tengoCinta", &P::tengoCinta)
        .Field("tengoPalo", &P::tengoPalo)
        .Field("listaDeObjetos", &P::listaDeObjetos)
        .Field("busy", &P::busy)
        .Field("ciudadanosOk", &P::ciudadanosOk)
        .Field("tengoPistola", &P::tengoPistola)
        .Field("tengoBateria", &P::tengoBateria)
        .Field("cargas", &P::cargas)
        .Field("door15", &P::door15)
        .Field("consola", &P::consola)
        .Op("QuitaRejilla", &P::QuitaRejilla)
        .Op("CogeCinta", &P::CogeCinta)
        .Op("CogePalo", &P::CogePalo)
        .Op("PickPistola", &P::PickPistola)
        .Op("RecargaPistola", &P::RecargaPistola)
        .Op("PuzzleInocular", &P::PuzzleInocular)
        .Op("AbreDoor15", &P::AbreDoor15)
        .Op("Step4Hint", &P::Step4Hint);
}

// The two types are declared separately, and myPlataforma is registered as a field of
// ActivadorPlataforma, not as part of MoverPlataforma. ejeZ, ejeX and ejeY are listed in that
// order; each text must keep its own pointer, since a swap between members of the same type would
// still compile.
void DeclarePlatforms() {
    using M = MoverPlataforma;
    engine::DeclareComponent<M>("MoverPlataforma")
        .Field("tiempo", &M::tiempo)
        .Field("ejeZ", &M::ejeZ)
        .Field("ejeX", &M::ejeX)
        .Field("ejeY", &M::ejeY)
        .Field("destino", &M::destino)
        .Field("origin", &M::origin)
        .Field("testing", &M::testing)
        .Field("retorno", &M::retorno)
        .Field("ocupado", &M::ocupado)
        .Field("enOrigen", &M::enOrigen)
        .Field("abrir", &M::abrir)
        .Field("cerrar", &M::cerrar)
        .Op("MyStart", &M::MyStart);
    using A = ActivadorPlataforma;
    engine::DeclareComponent<A>("ActivadorPlataforma")
        .Field("myPlataforma", &A::myPlataforma)
        .Field("puzz", &A::puzz)
        .Field("openSystem", &A::openSystem)
        .Op("ActivaPlataforma", &A::ActivaPlataforma)
        .Op("MandaMensaje", &A::MandaMensaje);
}

// These lists are short enough to name the class in full instead of using an alias. FixRotation
// and DisableCristal expose operations only, PuzzleExterior fields only, and GestorDocks both.
void DeclareSmallMechanisms() {
    engine::DeclareComponent<FixRotation>("FixRotation")
        .Op("CheckMe", &FixRotation::CheckMe)
        .Op("CancelMe", &FixRotation::CancelMe)
        .Op("Fija", &FixRotation::Fija);
    engine::DeclareComponent<DisableCristal>("DisableCristal").Op("Apaga", &DisableCristal::Apaga);
    engine::DeclareComponent<GestorDocks>("GestorDocks")
        .Field("CamDocked", &GestorDocks::CamDocked)
        .Op("SetDisabled", &GestorDocks::SetDisabled)
        .Op("RestauraCam", &GestorDocks::RestauraCam);
    engine::DeclareComponent<PuzzleExterior>("PuzzleExterior")
        .Field("worker1", &PuzzleExterior::worker1)
        .Field("worker2", &PuzzleExterior::worker2);
}

}  // namespace

// A helper added above takes effect only once it is called here.
void RegisterMechanismTypes() {
    DeclareMiniGame();
    DeclareCabins();
    DeclarePlatforms();
    DeclareSmallMechanisms();
}

}  // namespace umbravox
