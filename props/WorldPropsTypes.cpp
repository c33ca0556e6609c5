/*
 * Builds the registry entries for twelve prop components, each from a name string and a chain of
 * member pointers: Field for data, Op for methods. The one public function runs four file-local
 * helpers in turn, and each helper covers a group of related props. No prop object is created or
 * touched here; only class members are named. The strings repeat the C++ spelling but are
 * independent of it: renaming a member forces an edit of the pointer, while the string beside it
 * keeps the old name until changed by hand.
 */
#include "props/WorldPropsTypes.h"

#include "platform/core/Reflect.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/render/Light.h"
#include "platform/render/LineRenderer.h"
#include "platform/render/Renderer.h"
#include "props/AgentPathLine.h"
#include "props/ChgSize.h"
#include "props/Collectable.h"
#include "props/CollectableSpawner.h"
#include "props/LookGuia.h"
#include "props/MeshCambiador.h"
#include "props/MoveFromAtoB.h"
#include "props/OutlineVisible.h"
#include "props/PosicionRandom.h"
#include "props/RotateAroundPivot.h"
#include "props/Rotation.h"
#include "props/TiltEmissive.h"

namespace umbravox {

namespace {

// The members are named from a free function, so they have to be accessible from outside their
// classes; making one private stops this from compiling. The alias S is local to this helper,
// which lets the other helpers use short aliases of their own.
void DeclareGuideLine() {
    using S = CollectableSpawner;
    engine::DeclareComponent<S>("CollectableSpawner")
        .Field("Destino", &S::Destino)
        .Field("Player", &S::Player)
        .Field("Path", &S::Path)
        .Field("PathHeightOffset", &S::PathHeightOffset)
        .Field("SpawnHeightOffset", &S::SpawnHeightOffset)
        .Field("ActiveInstance", &S::ActiveInstance)
        .Field("myDestiny", &S::myDestiny)
        .Field("layerMask", &S::layerMask)
        .Op("SpawnNewObject", &S::SpawnNewObject)
        .Op("DrawPath", &S::DrawPath);
    // A second, separate declaration: the spawner's chain ended at its semicolon, so a field meant
    // for the spawner must be added above that point, not here.
    engine::DeclareComponent<Collectable>("Collectable").Field("Spawner", &Collectable::Spawner);
}

// Settings and values that look like running state, such as lastSum, are declared alike as fields.
// Nothing in the chain marks the difference.
void DeclareLightEffects() {
    using T = TiltEmissive;
    engine::DeclareComponent<T>("TiltEmissive")
        .Field("light", &T::light)
        .Field("minIntensity", &T::minIntensity)
        .Field("maxIntensity", &T::maxIntensity)
        .Field("smoothing", &T::smoothing)
        .Field("lastSum", &T::lastSum)
        .Field("Laberinto", &T::Laberinto)
        .Field("emissiveColor", &T::emissiveColor)
        .Field("Vagon3", &T::Vagon3)
        .Field("encinematico", &T::encinematico)
        .Field("valorEmisivo", &T::valorEmisivo)
        .Field("emissiveIntensity", &T::emissiveIntensity)
        .Field("parpadea", &T::parpadea)
        .Op("Cinematico", &T::Cinematico)
        .Op("ResetMaterial", &T::ResetMaterial)
        .Op("Reset", &T::Reset);

    using O = OutlineVisible;
    // Check is the sole operation of this component; its other entries are data.
    engine::DeclareComponent<O>("OutlineVisible")
        .Field("visible", &O::visible)
        .Field("centered", &O::centered)
        .Field("myMesh", &O::myMesh)
        .Field("myOutline", &O::myOutline)
        .Field("myCommon", &O::myCommon)
        .Field("enabledSystem", &O::enabledSystem)
        .Field("ourCamera", &O::ourCamera)
        .Field("distancia", &O::distancia)
        .Op("Check", &O::Check);
}

// The five components declared here expose fields only. A method added to one of them stays
// unknown to the registry until an Op entry names it.
void DeclareMovingProps() {
    using P = RotateAroundPivot;
    engine::DeclareComponent<P>("RotateAroundPivot")
        .Field("Pivot", &P::Pivot)
        .Field("DebugInfo", &P::DebugInfo)
        .Field("RotateX", &P::RotateX)
        .Field("RotateY", &P::RotateY)
        .Field("RotateZ", &P::RotateZ)
        .Field("speedRotador", &P::speedRotador);

    using R = Rotation;
    engine::DeclareComponent<R>("Rotation")
        .Field("xForceDirection", &R::xForceDirection)
        .Field("yForceDirection", &R::yForceDirection)
        .Field("zForceDirection", &R::zForceDirection)
        .Field("speedMultiplier", &R::speedMultiplier)
        .Field("worldPivote", &R::worldPivote);

    using M = MoveFromAtoB;
    engine::DeclareComponent<M>("MoveFromAtoB")
        .Field("TransformDestino", &M::TransformDestino)
        .Field("UsarTiempo", &M::UsarTiempo)
        .Field("Tiempo", &M::Tiempo)
        .Field("Velocidad", &M::Velocidad)
        .Field("rate", &M::rate)
        .Field("t", &M::t)
        .Field("startPos", &M::startPos);

    using L = LookGuia;
    engine::DeclareComponent<L>("LookGuia")
        .Field("mObject", &L::mObject)
        .Field("mDestino", &L::mDestino)
        .Field("easeType", &L::easeType)
        .Field("time", &L::time);

    // Written without an alias, with the same effect as the aliased chains above.
    engine::DeclareComponent<AgentPathLine>("AgentPathLine")
        .Field("agent", &AgentPathLine::agent)
        .Field("line", &AgentPathLine::line);
}

// Operations are bound by method pointer, so changing the signature of PickSize, DropSize,
// RetornPos or CambiaSkin also changes the type handed to Op.
void DeclarePropSwaps() {
    using C = ChgSize;
    engine::DeclareComponent<C>("ChgSize")
        .Field("pickScale", &C::pickScale)
        .Field("dropScale", &C::dropScale)
        .Field("posinit", &C::posinit)
        .Op("PickSize", &C::PickSize)
        .Op("DropSize", &C::DropSize)
        .Op("RetornPos", &C::RetornPos);

    engine::DeclareComponent<MeshCambiador>("MeshCambiador")
        .Field("matBarman", &MeshCambiador::matBarman)
        .Field("mSkin", &MeshCambiador::mSkin)
        .Op("CambiaSkin", &MeshCambiador::CambiaSkin);

    engine::DeclareComponent<PosicionRandom>("PosicionRandom")
        .Field("llave8", &PosicionRandom::llave8)
        .Field("posLlave8", &PosicionRandom::posLlave8);
}

}  // namespace

// The helpers sit in an unnamed namespace and cannot be reached from other files, so a new helper
// has no effect until it is called here. No component name occurs twice across the four.
void RegisterWorldPropsTypes() {
    DeclareGuideLine();
    DeclareLightEffects();
    DeclareMovingProps();
    DeclarePropSwaps();
}

}  // namespace umbravox
