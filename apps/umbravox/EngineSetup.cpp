/*
 * Fits out a world and the type tables before a scene is loaded. One function adds the engine
 * modules to the given world; the other takes no world and declares the game's types, one call per
 * area. The modules go in a fixed order, because installing one may look up systems that an
 * earlier one added.
 */
#include "apps/umbravox/EngineSetup.h"

#include "ai/AiDirectorTypes.h"
#include "ai/AiTypes.h"
#include "audio/AudioTypes.h"
#include "core/CoreTypes.h"
#include "interaction/InteractionTypes.h"
#include "platform/animation/AnimationModule.h"
#include "platform/audio/AudioModule.h"
#include "platform/core/World.h"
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
#include "services/ServicesTypes.h"
#include "settings/SettingsTypes.h"
#include "threats/ThreatTypes.h"
#include "ui/UiTypes.h"

namespace umbravox::app {

void InstallEngine(engine::World& world) {
    // Lower modules first: later ones may look for the systems of earlier ones.
    engine::InstallInput(world);
    // A new module goes below those it looks up while installing: GetSystem can come back null, as
    // InputDriver and Pilot check, for a system that is not there.
    engine::InstallRender(world);
    engine::InstallUi(world);
    engine::InstallPhysics(world);
    engine::InstallNavigation(world);
    engine::InstallAnimation(world);
    engine::InstallTimeline(world);
    engine::InstallTween(world);
    engine::InstallAudio(world);
    engine::InstallLoading(world);
    engine::InstallServices(world);
}

void RegisterGameTypes() {
    RegisterCoreTypes();
    RegisterPlayerTypes();
    RegisterInteractionTypes();
    RegisterUiTypes();
    RegisterAiTypes();
    RegisterAiDirectorTypes();
    RegisterThreatTypes();
    RegisterAudioTypes();
    RegisterSettingsTypes();
    RegisterServicesTypes();
}

}  // namespace umbravox::app
