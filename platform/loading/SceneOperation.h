#pragma once
// The handle of one scene load or unload (SceneLoader).
//
// - A load reads data/scenes/<name>.json. Single: every other loaded scene except the persistent one is
//   unloaded and the new scene becomes the active one. Additive: it is added beside them; the active scene
//   stays.
// - scene() is the scene the operation loaded (or is unloading) while it is loaded; nullptr before the load
//   completes, after a failure and once the scene is unloaded.
// - On failure nothing was added and nothing was unloaded; error() holds the reason (a missing or broken
//   file names the file and the place).

#include <functional>
#include <string>

#include "platform/loading/AsyncOperation.h"

namespace engine {

class Scene;
class World;

enum class LoadSceneMode { Single, Additive };

class SceneOperation : public AsyncOperation {
  public:
    enum class Kind { Load, Unload };

    SceneOperation(World& world, Kind kind, std::string name, LoadSceneMode mode, Component* requester,
                   long long requestFrame)
        : AsyncOperation(std::move(name), requester, requestFrame), world_(world), kind_(kind), mode_(mode) {}

    [[nodiscard]] Kind kind() const { return kind_; }
    [[nodiscard]] LoadSceneMode mode() const { return mode_; }
    [[nodiscard]] Scene* scene() const;
    [[nodiscard]] int sceneHandle() const { return sceneHandle_; }  // 0 until a scene is known

    void OnCompleted(std::function<void(SceneOperation&)> callback) {
        if (callback) WhenDone([this, callback] { callback(*this); });
    }

  private:
    friend class SceneLoader;

    World& world_;
    Kind kind_;
    LoadSceneMode mode_;
    int sceneHandle_ = 0;
};

}  // namespace engine
