#pragma once
// The session core's asynchronous loads: whole scenes, level content added to the game scene, and the
// cinematics created from their keys.
//
// - Every completion arrives on a later frame, on the main thread, and is dropped when the requesting
//   component is gone by then.
// - A failed scene load reports false (the error is logged by the loader); a failed creation reports nullptr.

#include <functional>
#include <string>
#include <string_view>

namespace engine {
class Component;
class Object;
class World;
}  // namespace engine

namespace umbravox::loads {

enum class Mode { Single, Additive };

void LoadScene(engine::Component& requester, std::string_view scene, Mode mode,
               std::function<void(bool)> done);
void UnloadScene(engine::World& world, std::string_view scene);
// A template by key (a cinematic with its timeline director), created in the active scene.
void Create(engine::Component& requester, std::string_view key, std::function<void(engine::Object*)> done);
void Release(engine::Object& instance);

// The cinematic's timeline director: play from the start, stop.
void PlayTimeline(engine::Object& cinematic);
void StopTimeline(engine::Object& cinematic);

}  // namespace umbravox::loads
