#include "apps/umbravox/EngineSetup.h"

#include "platform/core/World.h"

namespace umbravox::app {

void InstallEngine(engine::World& /*world*/) {
    // The engine modules register here as they are built.
}

void RegisterGameTypes() {}

}  // namespace umbravox::app
