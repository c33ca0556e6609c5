#include "threats/ScareTypes.h"

#include "platform/core/Reflect.h"
#include "platform/render/Renderer.h"
#include "threats/CyborgActivate.h"
#include "threats/RandomGas.h"
#include "threats/SustoEsquina.h"

namespace umbravox {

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
    engine::DeclareComponent<SustoEsquina>("SustoEsquina")
        .Field("_desiredDis", &SustoEsquina::_desiredDis)
        .Field("_player", &SustoEsquina::_player)
        .Field("done", &SustoEsquina::done);
    engine::DeclareComponent<RandomGas>("RandomGas")
        .Field("tmpOn", &RandomGas::tmpOn)
        .Field("tmpOff", &RandomGas::tmpOff)
        .Field("activados", &RandomGas::activados)
        .Field("facil", &RandomGas::facil);
}

}  // namespace umbravox
