#pragma once
// The session core's asynchronous loads: whole scenes, level content added to the game scene, and the
// cinematics created from their keys.
//
// - Every completion arrives on a later frame, on the main thread, and is dropped when the requesting
//   component is gone by then.
// - A failed scene load reports false (the error is logged by the loader); a failed creation reports nullptr.

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace engine {
class Component;
class SceneOperation;
class Object;
class World;
}  // namespace engine

namespace umbravox::loads {

enum class Mode { Single, Additive };

// The load's handle; nullptr when there is no loader (then `done` has already run with false).
std::shared_ptr<engine::SceneOperation> LoadScene(engine::Component& requester, std::string_view scene,
                                                  Mode mode, std::function<void(bool)> done);
// Unloads the scene `load` brought in, if it succeeded and the scene is still loaded.
void UnloadLoaded(engine::World& world, const std::shared_ptr<engine::SceneOperation>& load);
void UnloadScene(engine::World& world, std::string_view scene);
// A template by key (a cinematic with its timeline director), created in the active scene.
void Create(engine::Component& requester, std::string_view key, std::function<void(engine::Object*)> done);
void Release(engine::Object& instance);

// The cinematic's timeline director: play from the start, stop. Its track named `signalTrack`, when it has
// one, is bound to `receiver`, so the timeline's signals on it call the receiver's operations.
void PlayTimeline(engine::Object& cinematic, std::string_view signalTrack, engine::Object& receiver);
void StopTimeline(engine::Object& cinematic);

}  // namespace umbravox::loads
