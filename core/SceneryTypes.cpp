/*
 * Declares the scenery components to the engine's reflection under string names, with their fields
 * and callable operations. Each name is separate from the C++ member it points to, so renaming a
 * member does not change the declared name.
 */
#include "core/SceneryTypes.h"

#include "core/GestorParallax.h"
#include "core/ObjectPool.h"
#include "core/Parallalax.h"
#include "platform/core/Reflect.h"

namespace umbravox {

void DeclareSceneryTypes() {
    using P = ObjectPool;
    // The getters are left out because they are plain C++ calls for the spawner's side; only the
    // two floor operations are declared.
    engine::DeclareComponent<P>("ObjectPool")
        .Field("pooledObjects", &P::pooledObjects)
        .Field("pooledNubes", &P::pooledNubes)
        .Field("pooledSuelo", &P::pooledSuelo)
        .Field("objectToPool", &P::objectToPool)
        .Field("nubePool", &P::nubePool)
        .Field("sueloPool", &P::sueloPool)
        .Field("amountToPool", &P::amountToPool)
        .Field("amountNubes", &P::amountNubes)
        .Field("amountSuelo", &P::amountSuelo)
        .Op("PreparaSuelo", &P::PreparaSuelo)
        .Op("StopFloor", &P::StopFloor);

    using G = GestorParallax;
    engine::DeclareComponent<G>("GestorParallax")
        .Field("instaParallax", &G::instaParallax)
        .Field("cloudRepeat", &G::cloudRepeat)
        .Field("floorRepeat", &G::floorRepeat)
        .Field("posInit", &G::posInit)
        .Field("posNubes", &G::posNubes)
        .Field("posFloor", &G::posFloor)
        .Field("timeRepeat", &G::timeRepeat)
        .Field("timeRptFloor", &G::timeRptFloor)
        .Field("timerptWall", &G::timerptWall)
        .Field("showPared", &G::showPared)
        .Op("ActivaParallalx", &G::ActivaParallalx)
        .Op("ActivaSuelo", &G::ActivaSuelo)
        .Op("CancelaParalla", &G::CancelaParalla);

    using M = Parallalax;
    // Completado is declared under the same name that OnEnable passes to Invoke, so the two
    // strings should change together.
    engine::DeclareComponent<M>("Parallalax")
        .Field("eje", &M::eje)
        .Field("distancia", &M::distancia)
        .Field("tiempo", &M::tiempo)
        .Op("Completado", &M::Completado);
}

}  // namespace umbravox
