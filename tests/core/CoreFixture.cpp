/*
 * Sets up worlds for the core tests: preferences and the English table go in first, so both are
 * present when the program's frame is installed. In both entry points the test doubles are
 * declared after the game's types.
 */
#include "tests/core/CoreFixture.h"

#include "apps/setup/FrameSetup.h"
#include "platform/core/Localization.h"
#include "platform/core/Preferences.h"
#include "tests/core/Doubles.h"

namespace umbravox::testing {

void DeclareGameTypes() {
    FrameSetup::Program().DeclareTypes();
    DeclareDoubles();
}

CoreWorld::CoreWorld(std::map<std::string, std::string, std::less<>> texts, std::filesystem::path dataRoot)
    : TestWorld(std::move(dataRoot)) {
    world().AddSystem<engine::Preferences>();
    auto& table = world().AddSystem<engine::Localization>();
    table.AddLanguage("English", "en", std::move(texts));
    table.SetLanguage("English");
    FrameSetup::Program().Install(world());
    DeclareDoubles();
}

void CoreWorld::RunUntil(double t) {
    while (world().time().time + 1e-6 < t)
        Step();
}

}  // namespace umbravox::testing
