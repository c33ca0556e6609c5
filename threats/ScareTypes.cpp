/*
 * Declares the scripted scares to the reflection registry, tying a string name to each listed
 * field and callable method. RegisterScareTypes is the single entry point: it declares three
 * component types itself, then calls the file-local RegisterSetPieceTypes for seven more. The
 * declarations hold no game logic and create no components. Private members and constants are left
 * out.
 */
#include "threats/ScareTypes.h"

#include "platform/animation/Animation.h"
#include "platform/core/Reflect.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/ParticleSystem.h"
#include "platform/render/Renderer.h"
#include "platform/tween/EaseReflect.h"
#include "player/CamController.h"
#include "player/FlashLight.h"
#include "puzzles/GetorItems.h"
#include "puzzles/PuzzleMaquinas.h"
#include "threats/ActivaSusto.h"
#include "threats/AnimaSalto.h"
#include "threats/CheckCyborg.h"
#include "threats/CyborgActivate.h"
#include "threats/LookAt.h"
#include "threats/RandomGas.h"
#include "threats/RompeBase.h"
#include "threats/SaltoVentana.h"
#include "threats/SustoEsquina.h"
#include "threats/TwinFuny.h"

namespace umbravox {

namespace {

void RegisterSetPieceTypes() {
    using A = AnimaSalto;
    // Strings and member pointers are paired by hand. Swapping two members of the same type, such
    // as a start and an end position, would still compile, so check both halves of a line when
    // adding or renaming one.
    engine::DeclareComponent<A>("AnimaSalto")
        .Field("camController", &A::camController)
        .Field("animacion", &A::animacion)
        .Field("posIniCocina", &A::posIniCocina)
        .Field("posEndCocina", &A::posEndCocina)
        .Field("posIniCocina2", &A::posIniCocina2)
        .Field("posEndCocina2", &A::posEndCocina2)
        .Field("pIniSotano", &A::pIniSotano)
        .Field("pEndSotano", &A::pEndSotano)
        .Field("elapsedTime", &A::elapsedTime)
        .Field("waitTime", &A::waitTime)
        .Op("Cocina1", &A::Cocina1)
        .Op("Cocina2", &A::Cocina2)
        .Op("Sotano", &A::Sotano)
        .Op("AnimSotano", &A::AnimSotano)
        .Op("EndAnima", &A::EndAnima);
    // Paseando takes the path name as its argument, so a caller can choose the path. `busy` and
    // `meSeguida` are running state that the leap sets and clears itself.
    engine::DeclareComponent<TwinFuny>("TwinFuny")
        .Field("easeType", &TwinFuny::easeType)
        .Field("speed", &TwinFuny::speed)
        .Field("mPlayer", &TwinFuny::mPlayer)
        .Field("miraOrientado", &TwinFuny::miraOrientado)
        .Field("busy", &TwinFuny::busy)
        .Field("meSeguida", &TwinFuny::meSeguida)
        .Op("Paseando", &TwinFuny::Paseando)
        .Op("unactive", &TwinFuny::unactive);
    // Saltando takes no argument: the path comes from `camino`, so each window carries its own.
    engine::DeclareComponent<SaltoVentana>("SaltoVentana")
        .Field("camino", &SaltoVentana::camino)
        .Op("Saltando", &SaltoVentana::Saltando);
    // Rompiendo schedules HidePieces by this same string, so the two spellings must stay alike.
    // RompeBase.h only forward-declares the body and particle types behind these handles; their
    // full headers are included above.
    engine::DeclareComponent<RompeBase>("RompeBase")
        .Field("m_Rigidbody", &RompeBase::m_Rigidbody)
        .Field("power", &RompeBase::power)
        .Field("partisOff", &RompeBase::partisOff)
        .Field("piezasOff", &RompeBase::piezasOff)
        .Field("Have3dSound", &RompeBase::Have3dSound)
        .Field("ambientSound", &RompeBase::ambientSound)
        .Op("Rompiendo", &RompeBase::Rompiendo)
        .Op("HidePieces", &RompeBase::HidePieces);
    // There is no operation to call: the head is steered by writing `looking` and
    // `lookAtTargetPosition`. `lookAtPosition` and `lookAtWeight` are its current state, while the
    // animator handle and the listener number stay private and undeclared.
    engine::DeclareComponent<LookAt>("LookAt")
        .Field("head", &LookAt::head)
        .Field("lookAtTargetPosition", &LookAt::lookAtTargetPosition)
        .Field("lookAtCoolTime", &LookAt::lookAtCoolTime)
        .Field("lookAtHeatTime", &LookAt::lookAtHeatTime)
        .Field("looking", &LookAt::looking)
        .Field("lookAtPosition", &LookAt::lookAtPosition)
        .Field("lookAtWeight", &LookAt::lookAtWeight);
    engine::DeclareComponent<CheckCyborg>("CheckCyborg")
        .Field("particulas", &CheckCyborg::particulas)
        .Field("meshRend", &CheckCyborg::meshRend)
        .Field("boxCol", &CheckCyborg::boxCol)
        .Field("mexCol", &CheckCyborg::mexCol)
        .Field("mpuzz", &CheckCyborg::mpuzz)
        .Field("myItem", &CheckCyborg::myItem)
        .Field("roto", &CheckCyborg::roto);
    engine::DeclareComponent<ActivaSusto>("ActivaSusto")
        .Field("distance", &ActivaSusto::distance)
        .Field("Vesk", &ActivaSusto::Vesk)
        .Field("usado", &ActivaSusto::usado)
        .Op("Repiteme", &ActivaSusto::Repiteme)
        .Op("Check", &ActivaSusto::Check);
}

}  // namespace

void RegisterScareTypes() {
    using C = CyborgActivate;
    engine::DeclareComponent<C>("CyborgActivate")
        .Field("skinnedMeshRenderer", &C::skinnedMeshRenderer)
        .Field("materialWithEmission", &C::materialWithEmission)
        .Field("materialWithoutEmission", &C::materialWithoutEmission)
        .Field("playerFlash", &C::playerFlash)
        .Field("initialBlinkSpeed", &C::initialBlinkSpeed)
        .Field("finalBlinkSpeed", &C::finalBlinkSpeed)
        .Field("blinkSpeed", &C::blinkSpeed)
        .Field("isBlinking", &C::isBlinking)
        .Field("canScan", &C::canScan)
        .Field("activado", &C::activado)
        .Field("checkVisible", &C::checkVisible)
        .Field("distancia", &C::distancia)
        .Op("MyStart", &C::MyStart)
        .Op("EnableScan", &C::EnableScan)
        .Op("CheckLight", &C::CheckLight)
        .Op("StartBlink", &C::StartBlink)
        .Op("Ignite", &C::Ignite)
        .Op("StopBlink", &C::StopBlink);
    // It needs no operation because it checks the distance on each update. `done` is tested first
    // there, so a figure with it already set never hides.
    engine::DeclareComponent<SustoEsquina>("SustoEsquina")
        .Field("_desiredDis", &SustoEsquina::_desiredDis)
        .Field("_player", &SustoEsquina::_player)
        .Field("done", &SustoEsquina::done);
    // Only `tmpOff` is left alone by the component's start-up: OnCreate writes `facil` from the
    // stored preference, and OnStart writes `tmpOn` and `activados`.
    engine::DeclareComponent<RandomGas>("RandomGas")
        .Field("tmpOn", &RandomGas::tmpOn)
        .Field("tmpOff", &RandomGas::tmpOff)
        .Field("activados", &RandomGas::activados)
        .Field("facil", &RandomGas::facil);
    // The other seven types are reachable only through this call; without it AnimaSalto, TwinFuny,
    // SaltoVentana, RompeBase, LookAt, CheckCyborg and ActivaSusto would go undeclared here.
    RegisterSetPieceTypes();
}

}  // namespace umbravox
