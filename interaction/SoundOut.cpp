/*
 * Plays named sounds by two routes: the world's AudioSystem for flat and placed sounds, and an
 * AudioSource on the object for clips. The system is looked up on each call, so nothing is kept
 * here between calls.
 */
#include "interaction/SoundOut.h"

#include "platform/audio/AudioSource.h"
#include "platform/audio/AudioSystem.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void PlaySoundFlat(engine::World& world, std::string_view name) {
    if (name.empty()) return;
    if (auto* audio = world.GetSystem<engine::AudioSystem>()) audio->Play(name);
}

void PlaySoundAt(engine::World& world, std::string_view name, const engine::Object& at) {
    if (name.empty()) return;
    if (auto* audio = world.GetSystem<engine::AudioSystem>()) audio->PlayAt(name, at);
}

void PlayClipOn(engine::Object& object, const std::string& clip) {
    if (clip.empty()) return;
    auto* source = object.GetComponent<engine::AudioSource>();
    if (source == nullptr) {
        // Later calls find and reuse this source; one already there keeps its own settings.
        source = object.AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        source->loop = false;
    }
    source->PlayOneShot(clip);
}

}  // namespace umbravox
