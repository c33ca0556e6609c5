#include "apps/umbravox/SessionWatchers.h"

#include "apps/umbravox/Transcript.h"
#include "platform/core/Value.h"
#include "platform/core/World.h"

namespace umbravox::app {

SessionWatchers::SessionWatchers(engine::World& world, Transcript& transcript)
    : world_(world), transcript_(transcript) {
    sceneAdded_ =
        world_.OnSceneAdded([this](engine::Scene& s) { transcript_.Emit("scene", "loaded " + s.name()); });
    sceneRemoving_ = world_.OnSceneRemoving(
        [this](engine::Scene& s) { transcript_.Emit("scene", "unloaded " + s.name()); });
    timeScale_ =
        world_.OnTimeScaleChanged([this](float v) { transcript_.Emit("timescale", engine::FormatFloat(v)); });
    hookId_ = world_.AddHook(engine::Phase::FrameEnd, [this] { EndOfFrame(); });
}

SessionWatchers::~SessionWatchers() {
    world_.RemoveHook(hookId_);
    world_.RemoveListener(sceneAdded_);
    world_.RemoveListener(sceneRemoving_);
    world_.RemoveListener(timeScale_);
}

void SessionWatchers::EndOfFrame() {}

}  // namespace umbravox::app
