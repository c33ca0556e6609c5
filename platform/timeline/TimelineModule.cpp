/*
 * Makes the timeline types known to the reflection layer and gives a world the system that steps
 * its directors. The declarations are shared by the whole process, while the system and its hook
 * belong to one world. InstallTimeline therefore guards the two parts separately.
 */
#include "platform/timeline/TimelineModule.h"

#include "platform/core/World.h"
#include "platform/timeline/CameraBlend.h"
#include "platform/timeline/Director.h"
#include "platform/timeline/TimelineReflect.h"
#include "platform/timeline/TimelineSystem.h"

namespace engine {

namespace {

// The strings are the keys and operation names that data uses, so changing one breaks existing
// data, while a C++ member can be renamed freely.
void DeclareTimelineTypes() {
    // Records before the types that hold them.
    DeclareRecord<TimelineSignal>("TimelineSignal")
        .Field("time", &TimelineSignal::time)
        .Field("name", &TimelineSignal::name);
    DeclareRecord<ActivationRange>("ActivationRange")
        .Field("start", &ActivationRange::start)
        .Field("end", &ActivationRange::end);
    DeclareRecord<TimelineTrack>("TimelineTrack")
        .Field("name", &TimelineTrack::name)
        .Field("signals", &TimelineTrack::signals)
        .Field("activations", &TimelineTrack::activations)
        .Field("afterStop", &TimelineTrack::afterStop);
    DeclareAsset<TimelineAsset>("TimelineAsset")
        .Field("duration", &TimelineAsset::duration)
        .Field("tracks", &TimelineAsset::tracks);

    DeclareRecord<DirectorBinding>("DirectorBinding")
        .Field("track", &DirectorBinding::track)
        .Field("target", &DirectorBinding::target);
    DeclareRecord<SignalReaction>("SignalReaction")
        .Field("signal", &SignalReaction::signal)
        .Field("reaction", &SignalReaction::reaction);
    DeclareComponent<Director>("Director")
        .Field("asset", &Director::asset)
        .Field("bindings", &Director::bindings)
        .Field("reactions", &Director::reactions)
        .Field("playOnAwake", &Director::playOnAwake)
        .Field("wrapMode", &Director::wrapMode)
        .Field("onStopped", &Director::onStopped)
        .Op("Play", &Director::Play)
        .Op("Pause", &Director::Pause)
        .Op("Resume", &Director::Resume)
        .Op("Stop", &Director::Stop);
    DeclareComponent<CameraBlend>("CameraBlend");
}

}  // namespace

void InstallTimeline(World& world) {
    // The initialiser of a function-local static runs once, so installing into a second world
    // skips the declarations.
    static const bool declared = [] {
        DeclareTimelineTypes();
        return true;
    }();
    (void)declared;
    // A second hook would step the directors twice per frame.
    if (world.GetSystem<TimelineSystem>() != nullptr) return;
    TimelineSystem& system = world.AddSystem<TimelineSystem>(world);
    // The hook keeps a reference, so the system must stay at the same address for as long as the
    // hook can run.
    world.AddHook(Phase::Animation, [&system] { system.Advance(); });
}

}  // namespace engine
