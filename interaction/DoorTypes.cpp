/*
 * Puts hiding places, doors, drawers and cabinets into the engine's component registry, so that
 * scene data can address them by name. Each helper chains the fields and operations of its types
 * onto DeclareComponent as pairs of a string and a member pointer, and RegisterDoorTypes runs the
 * helpers. The strings are the contract with the data: a C++ member can be renamed while its
 * string stays, but changing a string breaks the entries that use it. Nothing here creates a
 * component or runs door logic.
 */
#include "interaction/DoorTypes.h"

#include "interaction/AbreDoor.h"
#include "interaction/CheckDoor.h"
#include "interaction/Escondite.h"
#include "interaction/Orvdoor.h"
#include "interaction/Puerta.h"
#include "interaction/PuertaArmario.h"
#include "interaction/TomaCajon.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Reflect.h"
#include "platform/navigation/NavMeshObstacle.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/OcclusionPortal.h"
#include "platform/render/Renderer.h"

namespace umbravox {

namespace {

using engine::ArgKind;
using engine::DeclareComponent;
using engine::Value;

// The dock's event lists call these operations by name. HidePlayer and ShowCull are private steps
// of theirs and are not declared, so no list can name them. ShowHari has an empty body but stays
// declared so that lists naming it still resolve.
void DeclareHiding() {
    using E = Escondite;
    DeclareComponent<E>("Escondite")
        .Field("cullDisabled", &E::cullDisabled)
        .Op("DockStarted", &E::DockStarted)
        .Op("DockFactory", &E::DockFactory)
        .Op("SoloEsconde", &E::SoloEsconde)
        .Op("DockCompleted", &E::DockCompleted)
        .Op("PuedeMirar", &E::PuedeMirar)
        .Op("UnDockCompleted", &E::UnDockCompleted)
        .Op("LiberaPlayer", &E::LiberaPlayer)
        .Op("QuitaFade", &E::QuitaFade)
        .Op("ShowHari", &E::ShowHari);
}

// A string may occur under two types, as closeAgain does for AbreDoor and Puerta, because each
// chain belongs to its own component.
void DeclareSwingingDoors() {
    using A = AbreDoor;
    DeclareComponent<A>("AbreDoor")
        .Field("abrePuerta", &A::abrePuerta)
        .Field("cierraDoor", &A::cierraDoor)
        .Field("abierto", &A::abierto)
        .Field("ocupado", &A::ocupado)
        .Field("canCarve", &A::canCarve)
        .Field("obs", &A::obs)
        .Field("portal", &A::portal)
        .Field("havePortal", &A::havePortal)
        .Field("abrir", &A::abrir)
        .Field("cerrar", &A::cerrar)
        .Field("capitulo", &A::capitulo)
        .Field("esDoor", &A::esDoor)
        .Field("lateral", &A::lateral)
        .Field("closeAgain", &A::closeAgain)
        .Op("OpenDoor", &A::OpenDoor)
        .Op("SoloCierra", &A::SoloCierra);
    // Base builds on the activatable's declaration, so OrvInteraccionActivar has to be registered
    // before this runs.
    DeclareComponent<Orvdoor>("Orvdoor")
        .Base<OrvInteraccionActivar>()
        .Field("myEventType", &Orvdoor::myEventType)
        .Field("mDoor", &Orvdoor::mDoor);

    using P = Puerta;
    // Interact goes through a lambda because Puerta has two overloads and one registered name has
    // to serve both; the other operations bind straight to a member pointer.
    DeclareComponent<P>("Puerta")
        .Field("closeAgain", &P::closeAgain)
        .Field("isClosed", &P::isClosed)
        .Field("counter", &P::counter)
        .Field("defaultAngles", &P::defaultAngles)
        .Field("openRotation", &P::openRotation)
        .Field("targetRotation", &P::targetRotation)
        .Field("duration", &P::duration)
        .Field("waitInterval", &P::waitInterval)
        .Field("pivotPosition", &P::pivotPosition)
        .Field("opensAwayFromPlayer", &P::opensAwayFromPlayer)
        .Field("isOpen", &P::isOpen)
        .Field("isActive", &P::isActive)
        .Field("doorPivot", &P::doorPivot)
        .Field("playerTransform", &P::playerTransform)
        .Field("lordTransform", &P::lordTransform)
        .Field("forceRotada", &P::forceRotada)
        .Field("haceRuidos", &P::haceRuidos)
        .Field("doorReverted", &P::doorReverted)
        .Field("puntoVisita", &P::puntoVisita)
        // With an object it opens away from it; without, it is the player's open-or-close.
        .Op("Interact", ArgKind::Object,
            [](P& self, const Value& v) {
                // The type test comes first, so the pointer is read only from a value that holds
                // an object. A null object fails the second test and takes the else branch: an
                // entry with an empty object argument acts like one without an argument, and null
                // is never passed on.
                if (v.Is<engine::Object*>() && v.As<engine::Object*>() != nullptr) {
                    self.Interact(v.As<engine::Object*>());
                } else {
                    self.Interact();
                }
            })
        .Op("DoorPlayer", &P::DoorPlayer)
        .Op("InteractCine", &P::InteractCine)
        .Op("AbreSiCerrada", &P::AbreSiCerrada)
        .Op("CierraSiAbierta", &P::CierraSiAbierta)
        .Op("HazSonido", &P::HazSonido);
}

void DeclareEnemyDoors() {
    using C = CheckDoor;
    // Mind the near twins: doorClose is a field, while CloseDoor is an operation.
    DeclareComponent<C>("CheckDoor")
        .Field("npcs", &C::npcs)
        .Field("thisDoor", &C::thisDoor)
        .Field("anim", &C::anim)
        .Field("meshRojo", &C::meshRojo)
        .Field("meshVerde", &C::meshVerde)
        .Field("closeMe", &C::closeMe)
        .Field("distancia", &C::distancia)
        .Field("_mesh", &C::_mesh)
        .Field("doorOpen", &C::doorOpen)
        .Field("doorClose", &C::doorClose)
        .Field("originalMaterial", &C::originalMaterial)
        .Field("blackMaterial", &C::blackMaterial)
        .Field("doorReq", &C::doorReq)
        .Field("isVisible", &C::isVisible)
        .Field("blinkInterval", &C::blinkInterval)
        .Op("NowCheckDoor", &C::NowCheckDoor)
        .Op("DoorOnOff", &C::DoorOnOff)
        .Op("Cerrado", &C::Cerrado)
        .Op("CloseDoor", &C::CloseDoor)
        .Op("StartBlink", &C::StartBlink)
        .Op("StopBlink", &C::StopBlink);
}

void DeclareFurniture() {
    using W = PuertaArmario;
    DeclareComponent<W>("PuertaArmario")
        .Field("endRotation", &W::endRotation)
        .Field("startRotation", &W::startRotation)
        .Field("busy", &W::busy)
        .Field("useinternal", &W::useinternal)
        .Op("Abrir", &W::Abrir)
        .Op("Close", &W::Close);
    using T = TomaCajon;
    // The field abreCajon and the operation AbreCajon differ only in the case of their first
    // letter, so data has to keep the exact spelling.
    DeclareComponent<T>("TomaCajon")
        .Field("abreCajon", &T::abreCajon)
        .Field("cierraCajon", &T::cierraCajon)
        .Field("currentPos", &T::currentPos)
        .Field("Gotoposition", &T::Gotoposition)
        .Field("backPosition", &T::backPosition)
        .Field("destinoX", &T::destinoX)
        .Field("destinoZ", &T::destinoZ)
        .Field("destinoY", &T::destinoY)
        .Field("abierto", &T::abierto)
        .Field("ocupado", &T::ocupado)
        .Field("automatico", &T::automatico)
        .Field("seconWait", &T::seconWait)
        .Field("abrir", &T::abrir)
        .Field("cerrar", &T::cerrar)
        .Op("AbreCajon", &T::AbreCajon);
}

}  // namespace

// The helpers do not depend on one another, since the one base named among them,
// OrvInteraccionActivar, is declared elsewhere. Their order is therefore free, but a new helper
// has to be called here or its types stay undeclared.
void RegisterDoorTypes() {
    DeclareHiding();
    DeclareSwingingDoors();
    DeclareEnemyDoors();
    DeclareFurniture();
}

}  // namespace umbravox
