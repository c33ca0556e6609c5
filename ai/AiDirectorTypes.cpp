/*
 * Publishes five component classes to the engine's registry, tying text names to C++ members. One
 * helper per class builds a chain that starts with DeclareComponent and adds a Field for each
 * listed data member and an Op for each listed method. The helpers are local to this translation
 * unit, so RegisterAiDirectorTypes is the one way in. Nothing here creates a component or runs AI
 * code; the chains only describe the classes.
 */
#include "ai/AiDirectorTypes.h"

#include "ai/AnimController.h"
#include "ai/GestorIA.h"
#include "ai/GestorPatrulla.h"
#include "ai/Ravaza.h"
#include "ai/StateController.h"
#include "ai/VisibleLord.h"
#include "platform/animation/Animator.h"
#include "platform/core/Reflect.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Renderer.h"
#include "player/ControlPlayer.h"
#include "threats/JumpScare.h"

namespace umbravox {

namespace {

// The compiler checks the member pointers but not the strings. Renaming a member of GestorIA fails
// to build here until the pointer is updated, while changing a string builds cleanly and breaks
// whatever still uses the old name.
void DeclareDirector() {
    using G = GestorIA;
    // Each listed method must have a single overload: a second StartParty, for example, would make
    // &G::StartParty ambiguous and need a cast.
    engine::DeclareComponent<G>("GestorIA")
        .Field("wayPointList", &G::wayPointList)
        .Field("bossController", &G::bossController)
        .Field("capiController", &G::capiController)
        .Field("viceController", &G::viceController)
        .Field("cyBorgController", &G::cyBorgController)
        .Field("mePuedoEsconde", &G::mePuedoEsconde)
        .Field("playerCaught", &G::playerCaught)
        .Field("finalFight", &G::finalFight)
        .Field("falsoPlayer", &G::falsoPlayer)
        .Field("mCtrlPlayer", &G::mCtrlPlayer)
        .Field("posPlayerCintura", &G::posPlayerCintura)
        .Field("posPlayerHead", &G::posPlayerHead)
        .Field("mallas", &G::mallas)
        .Field("cuello", &G::cuello)
        .Field("BossVivo", &G::BossVivo)
        .Op("StartParty", &G::StartParty)
        .Op("ActivaBoss", &G::ActivaBoss)
        .Op("MoveToLevel4", &G::MoveToLevel4)
        .Op("HideBoss", &G::HideBoss)
        .Op("HideAllController", &G::HideAllController)
        .Op("EnCinematico", &G::EnCinematico)
        .Op("SigueRutina", &G::SigueRutina)
        .Op("Alive", &G::Alive)
        .Op("FinJuego", &G::FinJuego)
        .Op("StayAtPoint", &G::StayAtPoint)
        .Op("WayPointChg", &G::WayPointChg)
        .Op("ChangeChase", &G::ChangeChase)
        .Op("CyborgCiego", &G::CyborgCiego)
        .Op("VesPorPlayer", &G::VesPorPlayer)
        .Op("PierdePlayer", &G::PierdePlayer)
        .Op("ReanudaPlayer", &G::ReanudaPlayer)
        .Op("DespuesDePos", &G::DespuesDePos)
        .Op("FinStepPatrol", &G::FinStepPatrol)
        .Op("CheckPlayerDock", &G::CheckPlayerDock)
        .Op("CheckPlayerDockRavaza", &G::CheckPlayerDockRavaza)
        .Op("DockFactory", &G::DockFactory)
        .Op("ActivaCapitan", &G::ActivaCapitan)
        .Op("ComeBackCapitan", &G::ComeBackCapitan)
        .Op("DespuesDePosCapi", &G::DespuesDePosCapi)
        .Op("ResetCapi", &G::ResetCapi)
        .Op("StunDoll", &G::StunDoll)
        .Op("CheckSpecial", &G::CheckSpecial);
}

// Lists currentTime, isPatrolling and canCountdown along with the two durations, so the registry
// reaches those values too and not just the lengths of the phases.
void DeclareSchedule() {
    using P = GestorPatrulla;
    engine::DeclareComponent<P>("GestorPatrulla")
        .Field("patrolDuration", &P::patrolDuration)
        .Field("waitDuration", &P::waitDuration)
        .Field("timerText", &P::timerText)
        .Field("avisoText", &P::avisoText)
        .Field("currentTime", &P::currentTime)
        .Field("isPatrolling", &P::isPatrolling)
        .Field("canCountdown", &P::canCountdown)
        .Op("MyStart", &P::MyStart)
        .Op("StartWait", &P::StartPatrol);
}

// Members are passed as pointers to members, which belong to the class and not to an instance, so
// this can run before any Ravaza exists.
void DeclareDecoy() {
    engine::DeclareComponent<Ravaza>("Ravaza")
        .Field("thePlayer", &Ravaza::thePlayer)
        .Field("mRenderer", &Ravaza::mRenderer)
        .Field("posCintura", &Ravaza::posCintura)
        .Field("posHead", &Ravaza::posHead)
        .Field("mAgent", &Ravaza::mAgent)
        .Field("posFactory", &Ravaza::posFactory)
        .Op("Colocar", &Ravaza::Colocar)
        .Op("ColocarFactory", &Ravaza::ColocarFactory)
        .Op("Esconder", &Ravaza::Esconder)
        .Op("Asentado", &Ravaza::Asentado);
}

// A chain may end after any Field or Op, as there is no closing call. With no Op, VisibleLord
// gives the registry a value to reach but no method to call by name.
void DeclareOutOfSightPull() {
    engine::DeclareComponent<VisibleLord>("VisibleLord").Field("buscoPlayer", &VisibleLord::buscoPlayer);
}

// Covers the public data members and the methods meant to be called by name. Trigger and
// GetDistancePlayer are left out, being helpers for C++ callers; NewTrigger is the listed route to
// an arbitrary trigger name. Attacking and Body are private, so this free function could not name
// them.
void DeclareAnimController() {
    using A = AnimController;
    // CogeDelay, CheckDistance, ComeBackIA and VistoFalse are also the strings that AnimController
    // passes to Invoke and InvokeRepeating, so keep both spellings in step. rotaInit, enPiano and
    // visto are written by the class itself while it runs, unlike the members filled from the
    // scene.
    engine::DeclareComponent<A>("AnimController")
        .Field("animator", &A::animator)
        .Field("miStCtrl", &A::miStCtrl)
        .Field("mJump", &A::mJump)
        .Field("acciones", &A::acciones)
        .Field("patrol", &A::patrol)
        .Field("attack", &A::attack)
        .Field("rotaInit", &A::rotaInit)
        .Field("enPiano", &A::enPiano)
        .Field("visto", &A::visto)
        .Op("Parado", &A::Parado)
        .Op("EC_Parado", &A::EC_Parado)
        .Op("Andar", &A::Andar)
        .Op("Correr", &A::Correr)
        .Op("EC_Correr", &A::EC_Correr)
        .Op("AndaLord", &A::AndaLord)
        .Op("CorreLord", &A::CorreLord)
        .Op("Piano", &A::Piano)
        .Op("Aturdida", &A::Aturdida)
        .Op("Pointing", &A::Pointing)
        .Op("JumpSCare", &A::JumpSCare)
        .Op("JumpSCareStep2", &A::JumpSCareStep2)
        .Op("BreakDoor", &A::BreakDoor)
        .Op("NewTrigger", &A::NewTrigger)
        .Op("TalkVesk", &A::TalkVesk)
        .Op("ReduceBurn", &A::ReduceBurn)
        .Op("PlayBurn", &A::PlayBurn)
        .Op("AnimCrouch", &A::AnimCrouch)
        .Op("SimpleJump", &A::SimpleJump)
        .Op("TurnFront", &A::TurnFront)
        .Op("TurnBack", &A::TurnBack)
        .Op("AnimEscala", &A::AnimEscala)
        .Op("SueltaCam", &A::SueltaCam)
        .Op("Aterriza", &A::Aterriza)
        .Op("AnimaSoundWalk", &A::AnimaSoundWalk)
        .Op("SonidoPaso", &A::SonidoPaso)
        .Op("GoulSound", &A::GoulSound)
        .Op("LenguaSound", &A::LenguaSound)
        .Op("MeteNegro", &A::MeteNegro)
        .Op("HackMe", &A::HackMe)
        .Op("CancelHacks", &A::CancelHacks)
        .Op("CheckDistance", &A::CheckDistance)
        .Op("CogeDelay", &A::CogeDelay)
        .Op("ComeBackIA", &A::ComeBackIA)
        .Op("VistoFalse", &A::VistoFalse);
}

}  // namespace

// A new component type needs its own helper and a call here; a helper that is not called leaves
// its class out of the registry.
void RegisterAiDirectorTypes() {
    DeclareDirector();
    DeclareSchedule();
    DeclareDecoy();
    DeclareOutOfSightPull();
    // The miStCtrl field refers to StateController, which RegisterAiTypes declares, not this
    // function.
    DeclareAnimController();
}

}  // namespace umbravox
