/*
 * Picks one spot at start and copies only its position to the key, leaving the key's rotation
 * alone.
 */
#include "props/PosicionRandom.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/World.h"

namespace umbravox {

void PosicionRandom::OnStart() {
    if (posLlave8.empty()) {
        engine::Log::Warning("PosicionRandom: '" + object().name() + "' has no spots in 'posLlave8'");
        return;
    }
    // Range excludes its upper bound, so three spots give an index of 0, 1 or 2.
    const int pick = world().random().Range(0, static_cast<int>(posLlave8.size()));
    llave8->SetPosition(posLlave8[static_cast<std::size_t>(pick)]->Position());
}

}  // namespace umbravox
