/*
 * Finds the component that can carry out a leap and hands it this window's path name.
 */
#include "threats/SaltoVentana.h"

#include "core/OrvPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "threats/TwinFuny.h"

namespace umbravox {

void SaltoVentana::Saltando() {
    TwinFuny* leap = GetComponent<TwinFuny>();
    // The player's own TwinFuny is looked up only when none sits beside this component.
    if (OrvPlayer* player = OrvPlayer::instance.TryGet(); leap == nullptr && player != nullptr)
        leap = player->GetComponent<TwinFuny>();
    if (leap == nullptr) {
        engine::Log::Warning("SaltoVentana: no player able to leap through '" + object().name() + "'");
        return;
    }
    leap->Paseando(camino);
}

}  // namespace umbravox
