#pragma once
// Where interactables send their named sounds: the audio middleware, flat or at an object, volume 1.
//
// - An empty name plays nothing (scene data leaves many sound fields blank); so does a world without the
//   audio system.
// - PlayClipOn plays a clip on the object's own audio source, made (silent at start, not looping) when it has
//   none.

#include <string>
#include <string_view>

namespace engine {
class Object;
class World;
}  // namespace engine

namespace umbravox {

void PlaySoundFlat(engine::World& world, std::string_view name);
void PlaySoundAt(engine::World& world, std::string_view name, const engine::Object& at);
void PlayClipOn(engine::Object& object, const std::string& clip);

}  // namespace umbravox
