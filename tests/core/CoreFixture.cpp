#include "tests/core/CoreFixture.h"

#include "ai/AiDirectorTypes.h"
#include "ai/AiTypes.h"
#include "core/CoreTypes.h"
#include "interaction/InteractionTypes.h"
#include "platform/animation/AnimationModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/Localization.h"
#include "platform/core/Preferences.h"
#include "platform/input/InputModule.h"
#include "platform/loading/LoadingModule.h"
#include "platform/navigation/NavigationModule.h"
#include "platform/physics/PhysicsModule.h"
#include "platform/render/RenderModule.h"
#include "platform/services/ServicesModule.h"
#include "platform/timeline/TimelineModule.h"
#include "platform/tween/TweenModule.h"
#include "platform/ui/UiModule.h"
#include "player/PlayerTypes.h"
#include "threats/ThreatTypes.h"
#include "tests/core/Doubles.h"
#include "ui/UiTypes.h"

namespace umbravox::testing {

void DeclareGameTypes() {
    UVX_ONCE({
        RegisterPlayerTypes();
        RegisterInteractionTypes();
        RegisterUiTypes();
        RegisterAiTypes();
        RegisterAiDirectorTypes();
        RegisterThreatTypes();
        RegisterCoreTypes();
    });
    DeclareDoubles();
}

CoreWorld::CoreWorld(std::map<std::string, std::string, std::less<>> texts, std::filesystem::path dataRoot)
    : TestWorld(std::move(dataRoot)) {
    world().AddSystem<engine::Preferences>();
    auto& table = world().AddSystem<engine::Localization>();
    table.AddLanguage("English", "en", std::move(texts));
    table.SetLanguage("English");
    engine::InstallInput(world());
    engine::InstallUi(world());
    engine::InstallRender(world());
    engine::InstallPhysics(world());
    engine::InstallNavigation(world());
    engine::InstallAnimation(world());
    engine::InstallTween(world());
    engine::InstallTimeline(world());
    engine::InstallAudio(world());
    engine::InstallServices(world());
    engine::InstallLoading(world());
    DeclareGameTypes();
}

void CoreWorld::RunUntil(double t) {
    while (world().time().time + 1e-6 < t)
        Step();
}

}  // namespace umbravox::testing
