/*
 * Forwards each sound request to the world's audio middleware. Every call looks the system up
 * afresh through one helper, so nothing is cached between calls and a world without audio only
 * logs a warning.
 */
#include "audio/AudioCalls.h"

#include <string>

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox::audio {

namespace {

// Returns null after warning, so callers must test the result; `what` is used only in the warning
// text.
engine::AudioSystem* Middleware(engine::World& world, std::string_view what) {
    auto* system = world.GetSystem<engine::AudioSystem>();
    if (system == nullptr)
        engine::Log::Warning("SoundManager: no audio middleware installed; " + std::string(what) +
                             " is silent");
    return system;
}

}  // namespace

void PlayFlat(engine::World& world, std::string_view name, float volume, float pitch) {
    if (auto* system = Middleware(world, name)) system->Play(name, volume, pitch);
}

void PlayAt(engine::World& world, std::string_view name, const engine::Ref<engine::Object>& where,
            float volume) {
    // Resolved before the middleware lookup, so `where` must refer to an object even in a world
    // without audio.
    const engine::Object& at = *where;
    if (auto* system = Middleware(world, name)) system->PlayAt(name, at, volume);
}

void StopAll(engine::World& world, std::string_view name) {
    if (auto* system = Middleware(world, name)) system->StopAll(name);
}

void PlayClip(engine::World& world, std::string_view clip) {
    if (auto* system = Middleware(world, clip)) system->PlayClip(clip);
}

void StopMusic(engine::World& world) {
    if (auto* system = Middleware(world, "the music")) system->StopPlaylist();
}

}  // namespace umbravox::audio
