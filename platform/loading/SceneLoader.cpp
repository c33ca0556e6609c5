/*
 * Carries out queued scene loads and unloads at the start of a frame and tells listeners about
 * each scene that goes live. Queue stores a stamped operation, and Update later sends it to Load
 * or Unload. Load reads the file and either adds the scene at once or parks it in staged_ for a
 * frame while the scenes it replaces go away. Add makes the scene live; the World then calls back
 * into SceneAdded, which reads the mode through adding_. The set unloading_ keeps scenes that are
 * on their way out from being counted or unloaded again.
 */
#include "platform/loading/SceneLoader.h"

#include <algorithm>
#include <exception>

#include "platform/core/DataError.h"
#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace engine {

SceneLoader::SceneLoader(World& world) : world_(world) {
    sceneAddedId_ = world_.OnSceneAdded([this](Scene& scene) { SceneAdded(scene); });
    hookId_ = world_.AddHook(Phase::FrameStart, [this] { Update(); });
}

// Both registrations capture this, so they must be gone before the loader is, while the World
// still exists.
SceneLoader::~SceneLoader() {
    world_.RemoveListener(sceneAddedId_);
    world_.RemoveHook(hookId_);
}

// [SECTION] Requests

std::shared_ptr<SceneOperation> SceneLoader::Queue(SceneOperation::Kind kind, std::string name,
                                                   LoadSceneMode mode, Component* requester,
                                                   int sceneHandle) {
    // A sceneHandle of 0 means the scene is looked up by name, a positive one names an exact
    // scene, and -1 makes Unload fail. It is set before the request listener sees the operation.
    auto op = std::make_shared<SceneOperation>(world_, kind, std::move(name), mode, requester,
                                               world_.time().frameCount);
    op->sceneHandle_ = sceneHandle;
    pending_.push_back(op);
    if (requestListener_) requestListener_(*op, "requested", {});
    return op;
}

std::shared_ptr<SceneOperation> SceneLoader::LoadSceneAsync(std::string_view name, LoadSceneMode mode,
                                                            Component* requester) {
    return Queue(SceneOperation::Kind::Load, std::string(name), mode, requester);
}

std::shared_ptr<SceneOperation> SceneLoader::UnloadSceneAsync(std::string_view name, Component* requester) {
    return Queue(SceneOperation::Kind::Unload, std::string(name), LoadSceneMode::Additive, requester);
}

std::shared_ptr<SceneOperation> SceneLoader::UnloadSceneAsync(const SceneOperation& load,
                                                              Component* requester) {
    // The load's scene is fixed now; -1 marks a load that brought no scene, which the unload reports.
    const bool loaded =
        load.kind() == SceneOperation::Kind::Load && load.succeeded() && load.sceneHandle_ > 0;
    return Queue(SceneOperation::Kind::Unload, load.key(), LoadSceneMode::Additive, requester,
                 loaded ? load.sceneHandle_ : -1);
}

std::shared_ptr<SceneOperation> SceneLoader::ReloadActiveScene(Component* requester) {
    // The name is taken now, so a change of active scene before the load runs does not matter.
    // With no active scene the name is empty and Load reports the failure.
    const Scene* active = world_.ActiveScene();
    return Queue(SceneOperation::Kind::Load, active != nullptr ? active->name() : std::string(),
                 LoadSceneMode::Single, requester);
}

int SceneLoader::OnSceneLoaded(SceneLoadedListener listener) {
    // Ids start at 1 and are not reused after a removal, so a stale id removes nothing.
    listeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

void SceneLoader::RemoveSceneLoadedListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

// [SECTION] The frame

void SceneLoader::Update() {
    // Must come before any load or unload of this frame, which fill the set anew.
    unloading_.clear();  // what was unloaded last frame was removed at its end
    // Single loads that unloaded the other scenes last frame: those are gone now, so the new scene wakes into
    // a world where their handles read as empty (a manager of the old scene no longer holds its instance).
    auto staged = std::move(staged_);
    // Staged scenes go live before newer requests run. A single load requested in frame 10 that
    // replaces a scene is read in 11 and added here in 12.
    staged_.clear();
    for (Staged& entry : staged)
        Add(entry);

    const long long frame = world_.time().frameCount;
    // Taken out of pending_ before any runs, since callbacks and listeners may queue further
    // requests; the local list also keeps each operation alive while it runs.
    std::vector<std::shared_ptr<SceneOperation>> due;
    for (auto& op : pending_)
        if (op->requestFrame() < frame) due.push_back(op);
    std::erase_if(pending_, [frame](const auto& op) { return op->requestFrame() < frame; });
    for (auto& op : due) {
        if (op->kind() == SceneOperation::Kind::Load) {
            Load(op);
        } else {
            Unload(*op);
        }
    }
}

// Takes the shared pointer, not a reference to the operation, because a staged load has to keep it
// alive until the next frame.
void SceneLoader::Load(const std::shared_ptr<SceneOperation>& op) {
    if (op->key().empty())
        return Finish(*op, false, "no scene to load (no name, or no active scene to reload)");
    if (!world_.HasData())
        return Finish(*op, false, "scene '" + op->key() + "': no data folder is installed");
    std::unique_ptr<Scene> scene;
    try {
        scene = world_.data().ReadScene(op->key());  // persistent roots move only when it goes live
    } catch (const std::exception& e) {              // DataError, or a name that leaves the data folder
        return Finish(*op, false, e.what());
    }
    Staged staged{op, std::move(scene)};
    if (op->mode() == LoadSceneMode::Single) {
        const Scene* persistent = world_.FindPersistentScene();
        // Collected first, so that no scene is unloaded while world_.scenes() is being walked.
        // With only the persistent scene present the list stays empty and the new scene is added
        // in this same frame.
        std::vector<Scene*> others;
        for (const auto& s : world_.scenes())
            if (s.get() != persistent && s->IsLoaded() && unloading_.count(s->handle()) == 0)
                others.push_back(s.get());
        if (!others.empty()) {
            for (Scene* s : others)
                Unload(*s);
            staged_.push_back(std::move(staged));
            return;
        }
    }
    Add(staged);
}

void SceneLoader::Add(Staged& staged) {
    SceneOperation& op = *staged.op;
    // The handle is read before the scene is moved away. UnloadSceneAsync(load) later uses it to
    // find exactly this scene, even if another has the same name.
    op.sceneHandle_ = staged.scene->handle();
    // Set only around this call, so SceneAdded can tell a scene of this loader from one added by
    // other code.
    adding_ = &op;
    world_.AddLoadedScene(std::move(staged.scene));
    adding_ = nullptr;
    Finish(op, true, {});
}

void SceneLoader::Unload(SceneOperation& op) {
    Scene* target = nullptr;
    if (op.sceneHandle_ == -1)
        return Finish(op, false, "the load of scene '" + op.key() + "' brought no scene");
    for (const auto& s : world_.scenes()) {
        const bool match = op.sceneHandle_ > 0 ? s->handle() == op.sceneHandle_ : s->name() == op.key();
        // Scenes already on their way out are passed over, so two unloads by name in one frame
        // take two different scenes of that name, and fail if there is just one.
        if (match && s->IsLoaded() && unloading_.count(s->handle()) == 0) target = s.get();
        if (target != nullptr) break;
    }
    if (target == nullptr) return Finish(op, false, "scene '" + op.key() + "' is not loaded");
    if (target != nullptr && target == world_.FindPersistentScene())
        return Finish(op, false, "the persistent scene cannot be unloaded");
    // A request by name now also carries the handle of the scene it resolved to.
    op.sceneHandle_ = target->handle();
    Unload(*target);
    Finish(op, true, {});
}

void SceneLoader::Unload(Scene& scene) {
    // Inside a frame the World removes the scene at the frame's end; a second unload before then would
    // remove it twice, so each scene is unloaded once per frame.
    unloading_.insert(scene.handle());
    world_.UnloadScene(scene);
}

// The requester is checked only here, after the work: a scene whose requester is gone is still
// loaded or unloaded, but the operation ends as dropped and its callbacks do not run. Failures are
// logged and reported to the request listener in either case.
void SceneLoader::Finish(SceneOperation& op, bool ok, std::string error) {
    if (!ok) {
        Log::Warning("SceneLoader: " + error);
        if (requestListener_) requestListener_(op, "failed", error);
    }
    if (op.RequesterGone()) {
        op.Drop();
        return;
    }
    op.Complete(ok, std::move(error));
}

void SceneLoader::SceneAdded(Scene& scene) {
    LoadSceneMode mode = LoadSceneMode::Additive;
    if (adding_ != nullptr) {
        mode = adding_->mode();
    } else {
        const Scene* persistent = world_.FindPersistentScene();
        // Scenes being unloaded this frame are still listed but do not count, so a scene added
        // while the last other one is leaving is treated as a single load.
        const bool alone = std::none_of(world_.scenes().begin(), world_.scenes().end(), [&](const auto& s) {
            return s.get() != &scene && s.get() != persistent && s->IsLoaded() &&
                   unloading_.count(s->handle()) == 0;
        });
        if (alone) mode = LoadSceneMode::Single;
    }
    if (mode == LoadSceneMode::Single) world_.SetActiveScene(scene);
    // By index, on copies: a listener may subscribe or unsubscribe.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        // The size is read again on each pass, so a listener added during the loop is also told of
        // this scene.
        const SceneLoadedListener listener = listeners_[i].second;
        try {
            listener(scene, mode);
        } catch (const std::exception& e) {
            // A failing listener is logged and the loop goes on, so the remaining listeners still
            // hear of the scene.
            Log::Error("SceneLoader: a scene-loaded listener failed for '" + scene.name() + "': " + e.what());
        }
    }
}

}  // namespace engine
