#pragma once
// Installs every engine module and declares every game type: what a session needs before a scene loads.

namespace engine {
class World;
}

namespace umbravox::app {

void InstallEngine(engine::World& world);
void RegisterGameTypes();

}  // namespace umbravox::app
