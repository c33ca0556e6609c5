/*
 * Writes a fixed line to the log and changes no state.
 */
#include "interaction/InteractSymbol.h"

#include "platform/core/Log.h"

namespace umbravox {

void InteractSymbol::NecesitoCosas() {
    engine::Log::Info("necesito cosas");
}

}  // namespace umbravox
