/*
 * Sets up audio for a world: registers the AudioSource component by name, then creates the system,
 * loads its bank and hooks its update to the start of each frame.
 */
#include "platform/audio/AudioModule.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/DataStore.h"
#include "platform/core/Reflect.h"
#include "platform/core/World.h"

namespace engine {

namespace {

void DeclareAudioTypes() {
    // The static initializer runs once per process, so installing audio in several worlds declares
    // the type a single time.
    static const bool declared = [] {
        DeclareComponent<AudioSource>("AudioSource")
            .Field("clip", &AudioSource::clip)
            .Field("volume", &AudioSource::volume)
            .Field("loop", &AudioSource::loop)
            .Field("playOnAwake", &AudioSource::playOnAwake)
            .Op("Play", &AudioSource::Play)
            .Op("Stop", &AudioSource::Stop)
            .Op("PlayOneShot", ArgKind::String,
                [](AudioSource& source, const Value& clip) { source.PlayOneShot(clip.ToString()); });
        return true;
    }();
    (void)declared;
}

}  // namespace

AudioSystem& InstallAudio(World& world) {
    DeclareAudioTypes();
    // Returning early also keeps a second call from reloading the bank or adding a second update
    // hook.
    if (AudioSystem* installed = world.GetSystem<AudioSystem>()) return *installed;
    AudioSystem& audio = world.AddSystem<AudioSystem>(world);
    // The result can be ignored: LoadBank logs a failure itself and leaves an empty bank.
    if (world.HasData()) audio.LoadBank(world.data().Root() / "audio" / "bank.json");
    world.AddHook(Phase::FrameStart, [&audio] { audio.Update(); });
    return audio;
}

}  // namespace engine
