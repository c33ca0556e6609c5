#pragma once
// The game's calls into the audio middleware, in one place: sound groups by name, flat or at an object, and
// the music playlist.
//
// - Names the bank does not hold play nothing (the middleware warns once per name).
// - Without the middleware installed every call warns and plays nothing.

#include <string>
#include <string_view>

#include "platform/core/Handle.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace umbravox::audio {

void PlayFlat(engine::World& world, std::string_view name, float volume, float pitch);
void PlayAt(engine::World& world, std::string_view name, const engine::Ref<engine::Object>& where,
            float volume = 1.f);
void StopAll(engine::World& world, std::string_view name);
void PlayClip(engine::World& world, std::string_view clip);  // switch the playlist to `clip`
void StopMusic(engine::World& world);                        // every playlist silent

}  // namespace umbravox::audio
