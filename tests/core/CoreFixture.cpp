#include "tests/core/CoreFixture.h"

#include "ai/AiTypes.h"
#include "core/CoreTypes.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Localization.h"
#include "platform/core/Preferences.h"
#include "platform/render/RenderModule.h"
#include "platform/services/ServicesModule.h"
#include "platform/ui/UiModule.h"
#include "player/PlayerTypes.h"

namespace umbravox::testing {

void DeclareGameTypes() {
    UVX_ONCE({
        RegisterPlayerTypes();
        RegisterAiTypes();
        RegisterCoreTypes();
    });
}

CoreWorld::CoreWorld(std::map<std::string, std::string, std::less<>> texts)
    : TestWorld(TestWorld::FixturesDir() / "core") {
    world().AddSystem<engine::Preferences>();
    auto& table = world().AddSystem<engine::Localization>();
    table.AddLanguage("English", "en", std::move(texts));
    table.SetLanguage("English");
    engine::InstallUi(world());
    engine::InstallRender(world());
    engine::InstallAudio(world());
    engine::InstallServices(world());
    DeclareGameTypes();
}

void CoreWorld::RunUntil(double t) {
    while (world().time().time + 1e-6 < t)
        Step();
}

}  // namespace umbravox::testing
