#pragma once
// Asynchronous scene loads and unloads, and the scene-loaded event.
//
// - Who calls it: the game's level loader and level flow (LoadSceneAsync, UnloadSceneAsync, reload), the
//   program (its first scene), and anything that must react to scene loads (OnSceneLoaded). Reach it with
//   world.GetSystem<SceneLoader>() once InstallLoading has run.
// - Requests are queued and carried out in order in the FrameStart phase of a later frame (the next one), so
//   a request never completes inside the call, and one made by a completion callback waits for another frame.
//   See SceneOperation.h for what a single and an additive load do, and for failures.
// - A single load that replaces other scenes takes two frames: in the first the file is read (a failure ends
//   it there, with nothing unloaded) and the other scenes are unloaded; in the next, once they are gone, the
//   new scene is added and the load completes. So the new scene's objects never meet the old ones.
// - The scene-loaded event is raised for every scene that becomes live, whoever added it (the program's first
//   scene included): after the scene's objects were created and enabled, before any of them starts, and
//   before the load's completion callbacks. A single load's scene is already the active scene then. A scene
//   added without this loader counts as a single load when it is the only scene besides the persistent one.
// - An unload (and the unloading part of a single load) happens in that FrameStart as a World::UnloadScene
//   during a frame: the scene's objects are disabled and destroyed, and the scene removed, at the end of the
//   frame. The persistent scene cannot be unloaded.
// - Objects marked persistent survive single loads: they live in the persistent scene.
// - Main thread only.

#include <functional>
#include <memory>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/System.h"
#include "platform/loading/SceneOperation.h"

namespace engine {

class Component;
class Scene;
class World;

class SceneLoader : public System {
  public:
    using SceneLoadedListener = std::function<void(Scene&, LoadSceneMode)>;

    explicit SceneLoader(World& world);
    ~SceneLoader() override;
    SceneLoader(const SceneLoader&) = delete;  // on purpose: it holds listeners and hooks of one world
    SceneLoader& operator=(const SceneLoader&) = delete;

    std::shared_ptr<SceneOperation> LoadSceneAsync(std::string_view name,
                                                   LoadSceneMode mode = LoadSceneMode::Single,
                                                   Component* requester = nullptr);
    std::shared_ptr<SceneOperation> UnloadSceneAsync(std::string_view name, Component* requester = nullptr);
    // Unloads the scene that `load` brought in; fails when that load did not succeed or the scene is gone.
    std::shared_ptr<SceneOperation> UnloadSceneAsync(const SceneOperation& load,
                                                     Component* requester = nullptr);
    // A single load of the active scene's name.
    std::shared_ptr<SceneOperation> ReloadActiveScene(Component* requester = nullptr);

    int OnSceneLoaded(SceneLoadedListener listener);  // returns an id for RemoveSceneLoadedListener
    // Told of every request as it is made ("requested") and of every failure ("failed"), for the transcript.
    using RequestListener =
        std::function<void(const SceneOperation&, std::string_view what, std::string_view error)>;
    void SetRequestListener(RequestListener listener) { requestListener_ = std::move(listener); }
    void RemoveSceneLoadedListener(int id);

    [[nodiscard]] int Pending() const { return static_cast<int>(pending_.size() + staged_.size()); }

    // Carries out the requests made before this frame. Runs in FrameStart (the loader adds its own hook).
    void Update();

  private:
    std::shared_ptr<SceneOperation> Queue(SceneOperation::Kind kind, std::string name, LoadSceneMode mode,
                                          Component* requester, int sceneHandle = 0);
    // A load whose file was read: the scene, not yet live.
    struct Staged {
        std::shared_ptr<SceneOperation> op;
        std::unique_ptr<Scene> scene;
    };

    void Load(const std::shared_ptr<SceneOperation>& op);
    void Add(Staged& staged);
    void Unload(SceneOperation& op);
    void Unload(Scene& scene);
    void Finish(SceneOperation& op, bool ok, std::string error);
    void SceneAdded(Scene& scene);

    World& world_;
    std::vector<std::shared_ptr<SceneOperation>> pending_;
    std::vector<Staged> staged_;  // single loads waiting one frame for the scenes they replace to go
    std::vector<std::pair<int, SceneLoadedListener>> listeners_;
    int lastListenerId_ = 0;
    RequestListener requestListener_;
    int sceneAddedId_ = 0;
    int hookId_ = 0;
    const SceneOperation* adding_ = nullptr;  // the load whose scene is being made live, if any
    std::set<int> unloading_;  // handles of scenes unloaded this frame, still listed until its end
};

}  // namespace engine
