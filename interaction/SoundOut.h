#pragma once
// Where interactables send their named sounds: the audio middleware, flat or at an object, volume 1.
//
// - An empty name plays nothing (scene data leaves many sound fields blank).

#include <string_view>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace umbravox {

void PlaySoundFlat(engine::World& world, std::string_view name);
void PlaySoundAt(engine::World& world, std::string_view name, const engine::Object& at);

}  // namespace umbravox
