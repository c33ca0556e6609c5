#pragma once
// The World runs the game: it owns the scenes, the clocks, the timed calls and sequences, the engine
// systems, and the one frame recipe.
//
// One frame (Step), in this order:
//   1. FrameStart hooks (completed scene loads, service callbacks)
//   2. Input hooks (device and script input sampled)
//   3. Pending OnStarts; fixed steps of 0.02 s, as many as scaled time requires: fixed updates, Physics
//      hooks, PhysicsEvents hooks (trigger and collision callbacks)
//   4. Pending OnStarts; frame updates of all components, by execution order, then creation order
//   5. Due timed calls, then due sequences
//   6. Navigation hooks, then Animation hooks
//   7. After-frame updates
//   8. Visibility hooks; end-of-frame sequence steps; deferred destruction; FrameEnd hooks
// Objects and components created during a frame get OnStart before their first update, in the next
// update phase at the latest. Step is never re-entered: a call from inside a frame is refused and logged.
// Destruction that cascades (an OnDestroy destroying more) runs at most kMaxDestroyRounds rounds a frame;
// what is left waits for the next frame, with a warning.
//
// Systems (physics, navigation, audio, ...) are installed by the program or the test and reached with
// GetSystem<T>(). They plug into the frame through phase hooks; the core knows none of them.

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

#include "platform/core/CallbackList.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/core/Scene.h"
#include "platform/core/System.h"
#include "platform/core/Time.h"

namespace engine {

class DataStore;
class TemplateRef;

namespace internal {
class Scheduler;
class Sequencer;
}  // namespace internal

enum class Phase {
    FrameStart,
    Input,
    Physics,
    PhysicsEvents,
    Navigation,
    Animation,
    Visibility,
    FrameEnd,
    Count
};

class World {
  public:
    World();
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // --- The frame ---
    // Runs one frame of `unscaledSeconds` of real time (headless runs pass a fixed 1/60).
    void Step(float unscaledSeconds);
    static constexpr int kMaxDestroyRounds = 64;  // cascading destruction rounds per frame
    [[nodiscard]] const Time& time() const { return time_; }
    void SetTimeScale(float scale);  // clamped to >= 0
    void SetFixedDeltaTime(float seconds);
    [[nodiscard]] Random& random() { return random_; }
    [[nodiscard]] bool inFrame() const { return inFrame_; }

    // --- Scenes and objects ---
    Scene& CreateScene(std::string name);  // an empty loaded scene
    [[nodiscard]] const std::vector<std::unique_ptr<Scene>>& scenes() const { return scenes_; }
    [[nodiscard]] Scene* FindScene(std::string_view name) const;
    [[nodiscard]] Scene* ActiveScene() const;  // where CreateObject puts new roots by default
    void SetActiveScene(Scene& scene);
    // Removes a scene now (not at the end of the frame): its objects are disabled and destroyed in order.
    void UnloadScene(Scene& scene);
    // The scene that holds persistent objects (created on first use).
    Scene& PersistentScene();
    // The same without creating it: nullptr until something persists.
    [[nodiscard]] Scene* FindPersistentScene() const { return persistentScene_; }

    Object& CreateObject(std::string name, Object* parent = nullptr, Scene* scene = nullptr);
    // Deep copy of `source` with every component and field value; references inside the copied tree point
    // into the copy. The copy is active if the source's own flag is.
    Object& Instantiate(const Object& source, Object* parent = nullptr);
    Object& Instantiate(const Object& source, const Vec3& position, const Quat& rotation,
                        Object* parent = nullptr);
    Object* Instantiate(const TemplateRef& templ, Object* parent = nullptr);
    // For loaders: the copy goes into `scene` (which may not be live yet) under `parent`.
    Object& InstantiateInto(const Object& source, Object* parent, Scene& scene);
    Object* Instantiate(const TemplateRef& templ, const Vec3& position, const Quat& rotation,
                        Object* parent = nullptr);
    // Takes effect at the end of the frame (or after `delay` scaled seconds). Children go with the object.
    void Destroy(Object* object, float delay = 0.f);
    void Destroy(Component* component);
    // Destroys at once: for teardown and tests, never during a frame.
    void DestroyImmediate(Object* object);

    // Looks in every loaded scene. A path is names joined by '/' from a root. Inactive objects are found.
    [[nodiscard]] Object* Find(std::string_view path) const;
    [[nodiscard]] Object* FindWithTag(std::string_view tag) const;  // active objects only
    [[nodiscard]] std::vector<Object*> FindAllWithTag(std::string_view tag) const;
    template <class T>
    [[nodiscard]] std::vector<T*> FindAll(bool includeInactive = false) const;
    template <class T>
    [[nodiscard]] T* FindFirst(bool includeInactive = false) const;
    [[nodiscard]] std::vector<Component*> FindAllOfType(const TypeInfo& type,
                                                        bool includeInactive = false) const;
    void ForEachObject(const std::function<void(Object&)>& fn) const;  // every object of every loaded scene

    // --- Data ---
    // Scene, template and asset files. Installed by the program or test; empty until then.
    void SetData(std::shared_ptr<DataStore> data);
    [[nodiscard]] DataStore& data() const;
    [[nodiscard]] bool HasData() const { return data_ != nullptr; }

    // --- Systems and hooks ---
    template <class S, class... Args>
    S& AddSystem(Args&&... args);
    template <class S>
    [[nodiscard]] S* GetSystem() const;
    // Hooks run in registration order over a snapshot (see CallbackList): one added during its phase first
    // runs in the next frame, one removed is not called again.
    int AddHook(Phase phase, std::function<void()> hook);
    void RemoveHook(int id);
    // The ids of a phase's hooks in the order they run: lets a set-up check the frame it built.
    [[nodiscard]] std::vector<int> HookIds(Phase phase) const;
    // Called whenever an object stops being active in the hierarchy (tweens, audio sources listen).
    int OnObjectDeactivated(std::function<void(Object&)> listener);
    // Called when a scene has been added and its objects created and enabled.
    int OnSceneAdded(std::function<void(Scene&)> listener);
    // Called before a scene's objects are destroyed by an unload.
    int OnSceneRemoving(std::function<void(Scene&)> listener);
    int OnTimeScaleChanged(std::function<void(float)> listener);
    void RemoveListener(int id);

    // --- Used by loaders and systems ---
    Scene& CreateDetachedScene(std::string name);  // for prototypes: never updated, never listed
    // Makes a scene built by a loader live: lifecycle runs for its active objects, listeners are told.
    void AddLoadedScene(std::unique_ptr<Scene> scene);
    [[nodiscard]] std::unique_ptr<Scene> NewScene(std::string name);
    // Runs `fn` as a dispatch boundary: exceptions are logged as "<owner class>: ..." and swallowed.
    void Guard(const Component* owner, std::string_view where, const std::function<void()>& fn) const;
    static void LogCallbackError(const Component* owner, std::string_view where, const std::exception& error);

    // Changes whenever any object's transform or layer changes: lets systems skip their scans when it has
    // not.
    [[nodiscard]] std::uint64_t transformStamp() const { return transformStamp_; }
    void BumpTransformStamp() { ++transformStamp_; }

    [[nodiscard]] internal::Scheduler& scheduler() { return *scheduler_; }
    [[nodiscard]] internal::Sequencer& sequencer() { return *sequencer_; }

  private:
    friend class Object;
    friend class Component;

    // Lifecycle plumbing, driven by Object and Component.
    void ActivationChanged(Object& root, bool wasActiveInHierarchy);
    void ComponentAdded(Component& c);
    void ComponentEnabledChanged(Component& c);
    void NotifyEnable(Component& c);
    void NotifyDisable(Component& c);
    void EnsureCreated(Component& c);
    void ListComponent(Component& c);
    void StartPending();
    void MergeNewComponents();
    void UpdateAll(void (Component::*fn)(), const char* where);
    void Activate(Object& root);
    void Deactivate(Object& root, std::vector<Object*>& changed);
    void DestroyPending();
    // Destroys each object with its subtree, then unlinks and frees them together: one pass over the lists
    // they leave, however many there are.
    void DestroyNow(const std::vector<Ref<Object>>& objects);
    void DestroyTree(Object& object);
    void DestroyComponentNow(Component& c);
    void DestroyComponentsNow(const std::vector<Ref<Component>>& components);
    void ForgetDeadComponents();
    void RemoveScene(Scene& scene);
    void RemoveSceneNow(Scene& scene);  // destroys its objects at once, then removes it
    void Dispatch(Component& c, void (Component::*fn)(), const char* where);
    void RunHooks(Phase phase);
    void WakeScene(Scene& scene);
    Object& CloneTree(const Object& source, Object* parent, Scene& scene);
    Scene& SceneFor(Object* parent, Scene* scene);
    [[nodiscard]] int NextInstanceId() { return ++lastInstanceId_; }

    Time time_;
    Random random_;
    double fixedAccumulator_ = 0.0;
    bool inFrame_ = false;
    int lastInstanceId_ = 0;
    std::uint64_t transformStamp_ = 0;
    int lastSceneHandle_ = 0;
    long long lastCreationSeq_ = 0;
    std::vector<std::unique_ptr<Scene>> scenes_;
    std::vector<std::unique_ptr<Scene>> detachedScenes_;
    Scene* activeScene_ = nullptr;
    Scene* persistentScene_ = nullptr;

    std::vector<Component*> frameList_;      // live components, by (execution order, creation order)
    std::vector<Component*> newComponents_;  // created since the last merge
    std::vector<Ref<Component>> pendingStart_;
    std::vector<Ref<Object>> pendingDestroy_;
    std::vector<Ref<Component>> pendingDestroyComponents_;
    struct DelayedDestroy {
        Ref<Object> object;
        double due;
    };
    std::vector<DelayedDestroy> delayedDestroy_;
    std::vector<Scene*> scenesToRemove_;

    std::unique_ptr<internal::Scheduler> scheduler_;
    std::unique_ptr<internal::Sequencer> sequencer_;
    std::shared_ptr<DataStore> data_;
    std::map<std::type_index, System*> systemsByType_;
    std::vector<std::unique_ptr<System>> systemOrder_;  // destroyed after the scenes, newest first
    CallbackList<> hooks_[static_cast<int>(Phase::Count)];
    CallbackList<Object&> deactivated_;
    CallbackList<Scene&> sceneAdded_;
    CallbackList<Scene&> sceneRemoving_;
    CallbackList<float> timeScaleChanged_;
    int lastHookId_ = 0;
};

template <class S, class... Args>
S& World::AddSystem(Args&&... args) {
    auto system = std::make_unique<S>(std::forward<Args>(args)...);
    S& ref = *system;
    systemOrder_.push_back(std::move(system));
    systemsByType_[std::type_index(typeid(S))] = &ref;
    return ref;
}

template <class S>
S* World::GetSystem() const {
    auto it = systemsByType_.find(std::type_index(typeid(S)));
    return it == systemsByType_.end() ? nullptr : static_cast<S*>(it->second);
}

template <class T>
std::vector<T*> World::FindAll(bool includeInactive) const {
    std::vector<T*> out;
    ForEachObject([&](Object& o) {
        if (!includeInactive && !o.activeInHierarchy()) return;
        for (T* t : o.GetComponents<T>())
            out.push_back(t);
    });
    return out;
}

template <class T>
T* World::FindFirst(bool includeInactive) const {
    auto all = FindAll<T>(includeInactive);
    return all.empty() ? nullptr : all.front();
}

}  // namespace engine
