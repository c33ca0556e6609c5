/*
 * Runs the frame of a world and the lifecycle of its scenes, objects and components. Step advances
 * the clocks, then goes through hooks, fixed steps, updates, timed calls and sequences, and frees
 * what was destroyed near the end. Activation and added components feed two queues, newComponents_
 * and pendingStart_, which Step drains between passes, so the update list does not change while it
 * is walked. For the same reason destruction inside a frame marks and queues, and the freeing
 * waits for DestroyPending. Lifecycle callbacks go through Dispatch, which logs a std::exception
 * and lets the world carry on.
 */
#include "platform/core/World.h"

#include <algorithm>
#include <unordered_set>

#include "platform/core/CloneMap.h"
#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/Scheduler.h"
#include "platform/core/Sequencer.h"
#include "platform/core/TemplateRef.h"
#include "platform/core/TypeInfo.h"

namespace engine {

// [SECTION] Construction and teardown

World::World()
    : scheduler_(std::make_unique<internal::Scheduler>(*this)),
      sequencer_(std::make_unique<internal::Sequencer>(*this)) {}

// Clearing inFrame_ makes UnloadScene remove scenes at once instead of queueing them for a frame
// end.
World::~World() {
    // Components may call systems while they are destroyed, so scenes go first, then systems, newest first.
    inFrame_ = false;
    // Each pass has to shrink scenes_. UnloadScene returns early for a scene already marked as
    // unloading, so calling it for one would loop forever.
    while (!scenes_.empty()) {
        Scene& scene = *scenes_.back();
        if (scene.unloading_)
            RemoveSceneNow(scene);  // its removal waited for a frame that never came
        else
            UnloadScene(scene);
    }
    detachedScenes_.clear();
    // These two outlast the scenes because destroying a component cancels its timed calls and
    // stops its sequences.
    sequencer_.reset();
    scheduler_.reset();
    while (!systemOrder_.empty())
        systemOrder_.pop_back();
}

// [SECTION] Boundaries

void World::LogCallbackError(const Component* owner, std::string_view where, const std::exception& error) {
    std::string cls = owner != nullptr ? owner->TypeName() : std::string("(destroyed component)");
    // A missing reference is told apart so that the message can name the field, and say whether it
    // was unset or its target is gone.
    if (const auto* missing = dynamic_cast<const MissingReference*>(&error)) {
        Log::Error("Missing reference in " + cls + "." + std::string(where) + ": field '" + missing->Field() +
                   (missing->Destroyed() ? "' points to a destroyed object" : "' is not assigned"));
    } else {
        Log::Error(cls + "." + std::string(where) + " failed: " + error.what());
    }
}

// Takes any callable and an owner that may be null. Dispatch does the same for a component's
// method without wrapping it in a std::function.
void World::Guard(const Component* owner, std::string_view where, const std::function<void()>& fn) const {
    try {
        fn();
    } catch (const std::exception& e) {
        LogCallbackError(owner, where, e);
    }
}

void World::Dispatch(Component& c, void (Component::*fn)(), const char* where) {
    try {
        (c.*fn)();
    } catch (const std::exception& e) {
        LogCallbackError(&c, where, e);
    }
}

// [SECTION] The frame

void World::Step(float unscaledSeconds) {
    if (inFrame_) {
        Log::Error(
            "World: Step was called from inside a frame (by a hook, a component or a timed call); the world "
            "is stepped once per frame from outside it, so this call was ignored");
        return;
    }
    inFrame_ = true;
    // Clears the flag on every way out, an exception that Dispatch does not catch included;
    // otherwise all later steps would be refused.
    struct FrameScope {
        bool& flag;
        ~FrameScope() { flag = false; }
    } scope{inFrame_};

    unscaledSeconds = std::max(0.f, unscaledSeconds);
    time_.frameCount += 1;
    time_.unscaledDeltaTime = unscaledSeconds;
    time_.unscaledTime += unscaledSeconds;
    // Scaled first, then cut: 0.2 s at a scale of 2 gives 0.4, cut to 0.333, while the unscaled
    // clock advances by the whole 0.2. The cut also limits a frame to about 17 fixed steps of 0.02
    // s.
    float scaled = std::min(unscaledSeconds * time_.timeScale, time_.maximumDeltaTime);
    time_.deltaTime = scaled;
    time_.time += scaled;

    // 1-2. Frame start, input.
    RunHooks(Phase::FrameStart);
    RunHooks(Phase::Input);

    // 3. Fixed steps.
    MergeNewComponents();
    // Starting here lets a new component have OnStart before its first OnFixedUpdate.
    StartPending();
    // The remainder carries over. With frames of 0.05 s and steps of 0.02, the first frame runs
    // two steps and keeps 0.01, so the second has 0.06 and runs three.
    fixedAccumulator_ += scaled;
    // Read once, so a fixed update that changes the step length affects the number of steps from
    // the next frame on.
    const double step = time_.fixedDeltaTime;
    // The small slack counts a remainder that rounding left just under a step as a whole one. A
    // step of zero would never use up the accumulator, hence the first test.
    while (step > 0.0 && fixedAccumulator_ + 1e-9 >= step) {
        fixedAccumulator_ -= step;
        time_.fixedTime += step;
        time_.inFixedStep = true;
        // Code that reads deltaTime sees the fixed step during these calls; the frame's own value
        // is put back below.
        time_.deltaTime = time_.fixedDeltaTime;
        UpdateAll(&Component::OnFixedUpdate, "OnFixedUpdate");
        RunHooks(Phase::Physics);
        RunHooks(Phase::PhysicsEvents);
        time_.inFixedStep = false;
        time_.deltaTime = scaled;
    }

    // 4. Frame updates.
    MergeNewComponents();
    // Picks up components that the fixed steps added or enabled.
    StartPending();
    UpdateAll(&Component::OnUpdate, "OnUpdate");

    // 5. Timed calls, then sequences.
    scheduler_->RunDue();
    sequencer_->ResumeDue(false);

    // 6. Agents, animation.
    RunHooks(Phase::Navigation);
    RunHooks(Phase::Animation);

    // 7. After-frame updates.
    MergeNewComponents();
    // No start pass comes before this one, so a component added during OnUpdate is listed but
    // still skipped: its startDone_ is false until the next frame.
    UpdateAll(&Component::OnLateUpdate, "OnLateUpdate");

    // 8. Visibility, end of frame, destruction.
    RunHooks(Phase::Visibility);
    sequencer_->ResumeDue(true);
    // Runs before the FrameEnd hooks, so they see the world after this frame's destruction.
    DestroyPending();
    RunHooks(Phase::FrameEnd);
}

void World::UpdateAll(void (Component::*fn)(), const char* where) {
    // Components listed during the walk wait for the next merge; none is freed during it.
    const std::size_t n = frameList_.size();
    for (std::size_t i = 0; i < n; ++i) {
        Component* c = frameList_[i];
        // The flags are read at each component's turn, because one called earlier in the walk may
        // have disabled or destroyed it.
        if (c->live_ && c->startDone_ && !c->destroyPending_) Dispatch(*c, fn, where);
    }
}

// Listeners hear of real changes and get the clamped value. The current frame keeps its deltaTime;
// the next Step uses the new scale.
void World::SetTimeScale(float scale) {
    scale = std::max(0.f, scale);
    if (scale == time_.timeScale) return;
    time_.timeScale = scale;
    timeScaleChanged_.Call(scale);
}

void World::SetFixedDeltaTime(float seconds) {
    if (seconds <= 0.f) {
        Log::Warning("World: fixed step must be positive, kept " + FormatFloat(time_.fixedDeltaTime));
        return;
    }
    time_.fixedDeltaTime = seconds;
}

// The try block sits inside the per-hook function, so a failing hook ends just itself.
void World::RunHooks(Phase phase) {
    hooks_[static_cast<int>(phase)].ForEach([](const std::function<void()>& fn) {
        try {
            fn();
        } catch (const std::exception& e) {
            Log::Error(std::string("World: engine hook failed: ") + e.what());
        }
    });
}

// Hooks and listeners draw ids from one counter, so an id is unique across all their lists.
int World::AddHook(Phase phase, std::function<void()> hook) {
    int id = ++lastHookId_;
    hooks_[static_cast<int>(phase)].Add(id, std::move(hook));
    return id;
}

// The caller need not remember the phase: the id is tried in every list.
void World::RemoveHook(int id) {
    for (auto& list : hooks_)
        list.Remove(id);
}

std::vector<int> World::HookIds(Phase phase) const {
    return hooks_[static_cast<int>(phase)].Ids();
}

// The listener is called once for each object that went inactive, after OnDisable has run for the
// whole subtree.
int World::OnObjectDeactivated(std::function<void(Object&)> listener) {
    int id = ++lastHookId_;
    deactivated_.Add(id, std::move(listener));
    return id;
}
int World::OnSceneAdded(std::function<void(Scene&)> listener) {
    int id = ++lastHookId_;
    sceneAdded_.Add(id, std::move(listener));
    return id;
}
// Called at the start of UnloadScene, while the scene's objects are still in place.
int World::OnSceneRemoving(std::function<void(Scene&)> listener) {
    int id = ++lastHookId_;
    sceneRemoving_.Add(id, std::move(listener));
    return id;
}
int World::OnTimeScaleChanged(std::function<void(float)> listener) {
    int id = ++lastHookId_;
    timeScaleChanged_.Add(id, std::move(listener));
    return id;
}
void World::RemoveListener(int id) {
    deactivated_.Remove(id);
    sceneAdded_.Remove(id);
    sceneRemoving_.Remove(id);
    timeScaleChanged_.Remove(id);
}

// [SECTION] Lifecycle

void World::MergeNewComponents() {
    if (newComponents_.empty()) return;
    // Execution order decides first, then age: order -10 with sequence 9 comes before order 0 with
    // sequence 3.
    auto before = [](const Component* a, const Component* b) {
        int oa = a->type().executionOrder, ob = b->type().executionOrder;
        return oa != ob ? oa < ob : a->creationSeq_ < b->creationSeq_;
    };
    std::sort(newComponents_.begin(), newComponents_.end(), before);
    // frameList_ is sorted already, so sorting the newcomers and merging them in at mid is cheaper
    // than sorting everything again.
    std::size_t mid = frameList_.size();
    frameList_.insert(frameList_.end(), newComponents_.begin(), newComponents_.end());
    newComponents_.clear();
    std::inplace_merge(frameList_.begin(), frameList_.begin() + static_cast<std::ptrdiff_t>(mid),
                       frameList_.end(), before);
}

// Walks by index and re-reads the size, because OnStart may enable further components; they join
// the queue and start in this same pass. References skip those freed while they waited.
void World::StartPending() {
    for (std::size_t i = 0; i < pendingStart_.size(); ++i) {
        Component* c = pendingStart_[i].TryGet();
        if (c == nullptr) continue;
        if (!c->IsActiveAndEnabled()) {
            c->started_ = false;  // queued again when it is next enabled
            continue;
        }
        // Set before the call, so a component whose OnStart throws is still updated afterwards.
        c->startDone_ = true;
        Dispatch(*c, &Component::OnStart, "OnStart");
    }
    pendingStart_.clear();
}

// An entry stays in the frame list while its component is disabled, so listed_ keeps a later
// enable from adding it twice. UpdateAll passes over it by its live_ flag.
void World::ListComponent(Component& c) {
    if (c.listed_) return;
    c.listed_ = true;
    newComponents_.push_back(&c);
}

// Marked before the call, so an OnCreate that toggles its own object does not run a second time.
void World::EnsureCreated(Component& c) {
    if (c.created_) return;
    c.created_ = true;
    Dispatch(c, &Component::OnCreate, "OnCreate");
}

// live_ rises before OnEnable runs, so nested calls return at once.
void World::NotifyEnable(Component& c) {
    if (c.live_ || c.destroyPending_) return;
    c.live_ = true;
    ListComponent(c);
    Dispatch(c, &Component::OnEnable, "OnEnable");
    // started_ means queued for OnStart, startDone_ that its turn has come. Later enables do not
    // queue it again unless StartPending cleared the flag.
    if (!c.started_) {
        c.started_ = true;
        pendingStart_.emplace_back(&c);
    }
}

// The live_ test pairs the callbacks: OnDisable runs just for a component that was enabled before.
void World::NotifyDisable(Component& c) {
    if (!c.live_) return;
    c.live_ = false;
    Dispatch(c, &Component::OnDisable, "OnDisable");
}

// On an inactive object even OnCreate waits; Activate runs it later.
void World::ComponentAdded(Component& c) {
    if (!c.object_->activeInHierarchy_) return;
    EnsureCreated(c);
    // Tested again because OnCreate may have deactivated the object or disabled the component.
    if (c.enabled_ && c.object_->activeInHierarchy_) NotifyEnable(c);
}

// Before OnCreate has run there is nothing to notify: whoever creates the component reads enabled_
// afterwards.
void World::ComponentEnabledChanged(Component& c) {
    if (!c.object_->activeInHierarchy_ || !c.created_) return;
    if (c.enabled_)
        NotifyEnable(c);
    else
        NotifyDisable(c);
}

void World::ActivationChanged(Object& root, bool wasActiveInHierarchy) {
    // A root counts as having an active parent when its scene is loaded, so objects of a scene
    // that is not loaded stay asleep.
    bool parentActive = root.parent_ != nullptr ? root.parent_->activeInHierarchy_
                                                : (root.scene_ != nullptr && root.scene_->loaded_);
    bool now = parentActive && root.activeSelf_ && !root.destroyPending_;
    if (now == wasActiveInHierarchy) return;

    if (now) {
        Activate(root);
    } else {
        // Listeners wait until the walk is over, so each one sees the whole subtree inactive.
        std::vector<Object*> changed;
        Deactivate(root, changed);
        for (Object* o : changed)
            deactivated_.Call(*o);
    }
}

// The subtree walks keep their own stack: a hierarchy may be far deeper than the call stack allows.
namespace {
// Visits `root` and its subtree, parents first: `enter(o)` says whether to go into o's children, `leave(o)`
// runs once they are done. Children are re-read as the walk goes, as a recursive walk would, and an object
// freed meanwhile is skipped.
template <class Enter, class Leave>
void WalkSubtree(Object& root, Enter enter, Leave leave) {
    // The entry holds a reference and an index rather than a pointer and an iterator, because
    // callbacks may free objects and grow child lists.
    struct Entry {
        Ref<Object> object;
        std::size_t nextChild = 0;
    };
    // For a root with children A and C, where A has a child B, the calls are enter root, A, B,
    // leave B, A, enter C, leave C, root.
    std::vector<Entry> stack;
    if (enter(root)) stack.push_back({Ref<Object>(&root)});
    while (!stack.empty()) {
        Entry& top = stack.back();
        Object* o = top.object.TryGet();
        if (o == nullptr) {
            stack.pop_back();
        } else if (top.nextChild < o->children().size()) {
            // The index moves on before enter runs, and top is not used after the push, which may
            // move the stack's storage.
            Object& child = *o->children()[top.nextChild++];
            if (enter(child)) stack.push_back({Ref<Object>(&child)});
        } else {
            stack.pop_back();
            leave(*o);
        }
    }
}

// Moves the dead entries of `list` to `out`, keeping the order of the rest: one pass however many die.
template <class T>
void MoveDeadOut(std::vector<std::unique_ptr<T>>& list, std::vector<std::unique_ptr<T>>& out) {
    // keep is the slot for the next survivor: from [a, dead, c], c moves into slot 1 and the list
    // shrinks to 2. The dead go to out instead of being freed here, so their destructors run
    // later, when the list is whole again.
    std::size_t keep = 0;
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (!list[i]->Alive()) {
            out.push_back(std::move(list[i]));
        } else {
            if (keep != i) list[keep] = std::move(list[i]);
            ++keep;
        }
    }
    list.resize(keep);
}
}  // namespace

void World::Activate(Object& root) {
    // Parents before children; OnCreate then OnEnable per component.
    auto enter = [this](Object& o) {
        // An object switched off itself keeps its whole subtree asleep; one already active is not
        // woken twice.
        if (!o.activeSelf_ || o.activeInHierarchy_) return false;
        o.activeInHierarchy_ = true;
        // Walked by index because OnCreate may add components to this object. ComponentAdded
        // handles those at once, and meeting them again here changes nothing.
        for (std::size_t i = 0; i < o.components_.size(); ++i) {
            Component& c = *o.components_[i];
            if (c.destroyPending_) continue;
            EnsureCreated(c);
            if (!o.activeInHierarchy_) return false;  // OnCreate deactivated it again
            if (c.enabled_) NotifyEnable(c);
        }
        return true;
    };
    WalkSubtree(root, enter, [](Object&) {});
}

void World::Deactivate(Object& root, std::vector<Object*>& changed) {
    auto enter = [&](Object& o) {
        // Below an inactive object everything is inactive already, so the walk need not go
        // further.
        if (!o.activeInHierarchy_) return false;
        o.activeInHierarchy_ = false;
        changed.push_back(&o);
        for (auto& c : o.components_) {
            NotifyDisable(*c);
            // Sequences stop for components that were disabled too. Disabling a single component
            // leaves its sequences alone, and timed calls are cancelled just on destruction.
            sequencer_->StopAll(*c);
        }
        return true;
    };
    WalkSubtree(root, enter, [](Object&) {});
}

// [SECTION] Scenes and objects

std::unique_ptr<Scene> World::NewScene(std::string name) {
    return std::make_unique<Scene>(*this, std::move(name), ++lastSceneHandle_);
}

Scene& World::CreateScene(std::string name) {
    auto scene = NewScene(std::move(name));
    Scene& ref = *scene;
    AddLoadedScene(std::move(scene));
    return ref;
}

// Kept outside scenes_, so searches and ForEachObject do not reach its objects. It is freed with
// the world.
Scene& World::CreateDetachedScene(std::string name) {
    detachedScenes_.push_back(NewScene(std::move(name)));
    return *detachedScenes_.back();
}

void World::AddLoadedScene(std::unique_ptr<Scene> scene) {
    Scene& ref = *scene;
    // Has to come before waking, since ActivationChanged lets a root wake just in a loaded scene.
    ref.loaded_ = true;
    scenes_.push_back(std::move(scene));
    // The persistent scene gives way to the first ordinary one; an ordinary active scene stays
    // active.
    if (activeScene_ == nullptr || activeScene_ == persistentScene_) activeScene_ = &ref;
    // Roots the file marks persistent join the persistent scene now that the load has succeeded.
    std::vector<Object*> persistent;
    // Gathered first, because moving a root changes the list being walked.
    for (auto& r : ref.roots_)
        if (r->persistent()) persistent.push_back(r.get());
    if (!persistent.empty()) {
        Scene& keep = PersistentScene();
        for (Object* o : persistent)
            o->MoveRootTo(keep);
    }
    // References between scenes are bound before anything of this one wakes.
    if (data_) data_->sceneLinks().SceneLive(ref);
    WakeScene(ref);
    // These roots have left the scene's list, so WakeScene did not reach them.
    for (Object* o : persistent)
        ActivationChanged(*o, false);
    sceneAdded_.Call(ref);
}

void World::WakeScene(Scene& scene) {
    // A snapshot: a root that makes itself persistent while it wakes leaves this scene's list.
    std::vector<Ref<Object>> roots;
    roots.reserve(scene.roots_.size());
    for (auto& r : scene.roots_)
        roots.emplace_back(r.get());
    for (Ref<Object>& r : roots)
        if (Object* o = r.TryGet()) ActivationChanged(*o, false);
}

// A scene keeps loaded_ until RemoveScene, so one that is being unloaded is still found until
// then.
Scene* World::FindScene(std::string_view name) const {
    for (const auto& s : scenes_)
        if (s->name() == name && s->loaded_) return s.get();
    return nullptr;
}

Scene* World::ActiveScene() const {
    return activeScene_;
}

void World::SetActiveScene(Scene& scene) {
    activeScene_ = &scene;
}

// Made on first use and put straight into scenes_, so scene listeners are not told and it does not
// become the active scene here.
Scene& World::PersistentScene() {
    if (persistentScene_ == nullptr) {
        auto scene = NewScene("Persistent");
        persistentScene_ = scene.get();
        persistentScene_->loaded_ = true;
        scenes_.push_back(std::move(scene));
    }
    return *persistentScene_;
}

void World::UnloadScene(Scene& scene) {
    if (scene.unloading_) return;  // a second unload of a scene already going away
    scene.unloading_ = true;
    sceneRemoving_.Call(scene);
    if (inFrame_) {
        // Destroying now would free components the running phase still walks: defer to the end of the frame.
        for (auto& r : scene.roots_)
            Destroy(r.get());
        // DestroyPending removes the scene after the objects queued above are gone.
        scenesToRemove_.push_back(&scene);
        return;
    }
    RemoveSceneNow(scene);
}

// Works from a list of references, because DestroyNow takes the dead roots out of the scene's own
// list.
void World::RemoveSceneNow(Scene& scene) {
    std::vector<Ref<Object>> roots;
    roots.reserve(scene.roots_.size());
    for (auto& r : scene.roots_)
        roots.emplace_back(r.get());
    DestroyNow(roots);
    RemoveScene(scene);
}

void World::RemoveScene(Scene& scene) {
    scene.loaded_ = false;
    // The pointers are cleared before the erase below, which frees the scene.
    if (activeScene_ == &scene) activeScene_ = nullptr;
    if (persistentScene_ == &scene) persistentScene_ = nullptr;
    auto it = std::find_if(scenes_.begin(), scenes_.end(), [&](const auto& s) { return s.get() == &scene; });
    if (it != scenes_.end()) scenes_.erase(it);
    // The loop runs on to the end, so the last ordinary scene wins: of A, B and C, removing the
    // active C makes B active. With none left it stays null.
    if (activeScene_ == nullptr)
        for (const auto& s : scenes_)
            if (s.get() != persistentScene_) activeScene_ = s.get();
}

// A parent overrides the requested scene, so parent and child share one. Without either, the
// active scene is used and made first if needed.
Scene& World::SceneFor(Object* parent, Scene* scene) {
    if (parent != nullptr) return *parent->scene_;
    if (scene != nullptr) return *scene;
    if (activeScene_ == nullptr) CreateScene("Untitled");
    return *activeScene_;
}

Object& World::CreateObject(std::string name, Object* parent, Scene* scene) {
    Scene& target = SceneFor(parent, scene);
    auto obj = std::unique_ptr<Object>(new Object(*this, std::move(name)));
    Object& ref = *obj;
    ref.scene_ = &target;
    ref.parent_ = parent;
    (parent != nullptr ? parent->children_ : target.roots_).push_back(std::move(obj));
    // Comes last, because activation reads the parent and scene set above.
    ActivationChanged(ref, false);
    return ref;
}

// Works in two passes. The first builds every object and component and notes each source with its
// copy; the second copies fields when the map is complete, so a reference to something later in
// the tree finds its counterpart. The copy is returned without being activated, which leaves
// callers room to place it first.
Object& World::CloneTree(const Object& source, Object* parent, Scene& scene) {
    CloneMap map;
    std::vector<std::pair<const Component*, Component*>> pairs;
    std::function<std::unique_ptr<Object>(const Object&, Object*)> copy = [&](const Object& src,
                                                                              Object* dstParent) {
        auto dst = std::unique_ptr<Object>(new Object(*this, src.name_));
        dst->scene_ = &scene;
        dst->parent_ = dstParent;
        dst->tag_ = src.tag_;
        dst->layer_ = src.layer_;
        dst->activeSelf_ = src.activeSelf_;
        dst->localPosition_ = src.localPosition_;
        dst->localRotation_ = src.localRotation_;
        dst->localScale_ = src.localScale_;
        map.Add(&src, dst.get());
        for (const auto& c : src.components_) {
            // Components on their way out, and types without a factory, are left out of the copy.
            if (c->destroyPending_ || !c->type().createComponent) continue;
            Component* made = dst->AddComponentRaw(c->type().createComponent(), c->type());
            made->enabled_ = c->enabled_;
            map.Add(c.get(), made);
            pairs.emplace_back(c.get(), made);
        }
        for (const auto& child : src.children_)
            if (!child->destroyPending_) dst->children_.push_back(copy(*child, dst.get()));
        return dst;
    };
    std::unique_ptr<Object> root = copy(source, parent);
    for (const auto& pair : pairs) {
        const Component* src = pair.first;
        Component* dst = pair.second;
        // An accessor expects the address of the class that declared the field, so both sides are
        // cast per owner and not once per component.
        src->type().ForEachField([&](const TypeInfo& owner, const FieldInfo& field) {
            field.Copy(owner.cast(const_cast<Component*>(src)), owner.cast(dst), map);  // NOLINT: read only
        });
    }
    // Linked last, so that when the parent is the source itself the copying walk does not meet the
    // new child.
    Object& ref = *root;
    (parent != nullptr ? parent->children_ : scene.roots_).push_back(std::move(root));
    return ref;
}

Object& World::Instantiate(const Object& source, Object* parent) {
    Object& copy = CloneTree(source, parent, SceneFor(parent, nullptr));
    if (parent != nullptr) copy.Touch();
    ActivationChanged(copy, false);
    return copy;
}

Object& World::InstantiateInto(const Object& source, Object* parent, Scene& scene) {
    Object& copy = CloneTree(source, parent, parent != nullptr ? *parent->scene_ : scene);
    ActivationChanged(copy, false);
    return copy;
}

Object& World::Instantiate(const Object& source, const Vec3& position, const Quat& rotation, Object* parent) {
    Object& copy = CloneTree(source, parent, SceneFor(parent, nullptr));
    // Placed before activation, so OnCreate and OnEnable see the final position.
    copy.SetPositionAndRotation(position, rotation);
    ActivationChanged(copy, false);
    return copy;
}

Object* World::Instantiate(const TemplateRef& templ, Object* parent) {
    const Object* prototype = templ.Prototype();
    if (prototype == nullptr) {
        Log::Error("World: cannot create from an empty template reference '" + templ.Path() + "'");
        return nullptr;
    }
    return &Instantiate(*prototype, parent);
}

Object* World::Instantiate(const TemplateRef& templ, const Vec3& position, const Quat& rotation,
                           Object* parent) {
    const Object* prototype = templ.Prototype();
    if (prototype == nullptr) {
        Log::Error("World: cannot create from an empty template reference '" + templ.Path() + "'");
        return nullptr;
    }
    return &Instantiate(*prototype, position, rotation, parent);
}

void World::Destroy(Object* object, float delay) {
    if (object == nullptr || object->destroyPending_) return;
    if (delay > 0.f) {
        // Due on the scaled clock, so a time scale of 0 holds it back. The object is not marked
        // yet and lives on as usual until then.
        delayedDestroy_.push_back({Ref<Object>(object), time_.time + delay});
        return;
    }
    // A marked object drops out of ForEachObject at once. Its components still get the updates
    // left in this frame, since UpdateAll looks at the component's own flag.
    object->destroyPending_ = true;
    pendingDestroy_.emplace_back(object);
}

void World::Destroy(Component* component) {
    if (component == nullptr || component->destroyPending_) return;
    component->destroyPending_ = true;
    pendingDestroyComponents_.emplace_back(component);
}

void World::DestroyImmediate(Object* object) {
    if (object == nullptr) return;
    if (inFrame_) {
        Log::Warning("World: DestroyImmediate during a frame is deferred to the end of the frame");
        Destroy(object);
        return;
    }
    DestroyNow({Ref<Object>(object)});
}

// Timed calls and sequences are cancelled after the callbacks, so ones that OnDisable or OnDestroy
// begin are stopped as well.
void World::DestroyComponentNow(Component& c) {
    NotifyDisable(c);
    // A component whose object was not active at any time had no OnCreate, so it gets no OnDestroy
    // either.
    if (c.created_) Dispatch(c, &Component::OnDestroy, "OnDestroy");
    scheduler_->CancelAll(c);
    sequencer_->StopAll(c);
    c.MarkDead();
}

void World::DestroyTree(Object& object) {
    if (!object.Alive()) return;  // gone with an ancestor earlier in the batch
    // Disable the whole subtree first, as a deactivation would, then destroy children before parents.
    if (object.activeInHierarchy_) {
        // The mark makes ActivationChanged work out inactive even under an active parent.
        object.destroyPending_ = true;
        ActivationChanged(object, true);
    }
    auto finish = [this](Object& o) {
        for (auto& c : o.components_)
            DestroyComponentNow(*c);
        o.MarkDead();
    };
    WalkSubtree(
        object,
        [](Object& o) {
            if (!o.Alive()) return false;
            o.destroyPending_ = true;
            return true;
        },
        finish);
}

void World::DestroyNow(const std::vector<Ref<Object>>& objects) {
    std::vector<Object*> gone;
    for (const Ref<Object>& ref : objects)
        if (Object* o = ref.TryGet()) {
            DestroyTree(*o);
            gone.push_back(o);  // dead now, still allocated until it is unlinked below
        }
    if (gone.empty()) return;
    // The frame lists hold raw pointers, so they must let go of the dead before the memory is
    // freed.
    ForgetDeadComponents();

    // Each owner list is swept once for all the dead objects it holds.
    std::vector<std::vector<std::unique_ptr<Object>>*> lists;
    std::unordered_set<const void*> seen;
    // Reading the parent is valid even if it died in this batch, because freeing waits until all
    // lists are swept. Many dead siblings cost one sweep of their shared list.
    for (Object* o : gone) {
        auto* list = o->parent_ != nullptr ? &o->parent_->children_ : &o->scene_->roots_;
        if (seen.insert(list).second) lists.push_back(list);
    }
    std::vector<std::unique_ptr<Object>> owned;
    for (auto* list : lists)
        MoveDeadOut(*list, owned);
    owned.clear();
}

// Follows the same order as DestroyNow: callbacks, then the frame lists, then one sweep per owning
// object, then freeing.
void World::DestroyComponentsNow(const std::vector<Ref<Component>>& components) {
    std::vector<Component*> gone;
    for (const Ref<Component>& ref : components)
        if (Component* c = ref.TryGet()) {
            DestroyComponentNow(*c);
            gone.push_back(c);
        }
    if (gone.empty()) return;
    ForgetDeadComponents();
    std::vector<std::unique_ptr<Component>> owned;
    std::unordered_set<Object*> owners;
    for (Component* c : gone)
        if (owners.insert(&c->object()).second) MoveDeadOut(c->object().components_, owned);
    owned.clear();
}

void World::ForgetDeadComponents() {
    auto dead = [](const Component* c) { return !c->Alive(); };
    std::erase_if(frameList_, dead);
    // A component may die before its first merge, so the waiting list is cleaned too.
    std::erase_if(newComponents_, dead);
}

void World::DestroyPending() {
    for (std::size_t i = 0; i < delayedDestroy_.size();) {
        if (time_.time >= delayedDestroy_[i].due) {
            // Moves the object into pendingDestroy_, so it goes in this same frame. The index
            // stays put because erasing shifts the next entry into its place.
            if (Object* o = delayedDestroy_[i].object.TryGet()) Destroy(o);
            delayedDestroy_.erase(delayedDestroy_.begin() + static_cast<std::ptrdiff_t>(i));
        } else {
            ++i;
        }
    }
    // OnDestroy may destroy more, which runs in the next round, up to a bound so that a cascade that never
    // ends cannot hold the frame.
    int round = 0;
    while (!pendingDestroy_.empty() || !pendingDestroyComponents_.empty()) {
        if (round++ == kMaxDestroyRounds) {
            Log::Warning("World: destruction still cascading after " + std::to_string(kMaxDestroyRounds) +
                         " rounds (an OnDestroy keeps destroying more); " +
                         std::to_string(pendingDestroy_.size() + pendingDestroyComponents_.size()) +
                         " left for the next frame");
            return;  // scenes waiting to be removed wait with their objects
        }
        // Taken out of the queue first, so whatever the callbacks destroy collects for the next
        // round. Components go before objects and leave their owners' lists, so an object
        // destroyed in the same round does not call OnDestroy on them again.
        auto components = std::move(pendingDestroyComponents_);
        pendingDestroyComponents_.clear();
        DestroyComponentsNow(components);
        auto objects = std::move(pendingDestroy_);
        pendingDestroy_.clear();
        DestroyNow(objects);
    }
    for (Scene* s : scenesToRemove_)
        RemoveScene(*s);
    scenesToRemove_.clear();
}

Object* World::Find(std::string_view path) const {
    for (const auto& s : scenes_)
        if (s->loaded_)
            if (Object* o = s->Find(path)) return o;
    return nullptr;
}

// Parents come before children and inactive objects are included, so callers filter. The subtree
// of an object marked for destruction is skipped, and walking by index lets fn add children.
void World::ForEachObject(const std::function<void(Object&)>& fn) const {
    std::function<void(Object&)> walk = [&](Object& o) {
        if (o.destroyPending_) return;
        fn(o);
        for (std::size_t i = 0; i < o.children_.size(); ++i)
            walk(*o.children_[i]);
    };
    for (const auto& s : scenes_)
        if (s->loaded_)
            for (std::size_t i = 0; i < s->roots_.size(); ++i)
                walk(*s->roots_[i]);
}

// ForEachObject cannot stop early, so the walk goes on after a match and the test on found keeps
// the first.
Object* World::FindWithTag(std::string_view tag) const {
    Object* found = nullptr;
    ForEachObject([&](Object& o) {
        if (found == nullptr && o.activeInHierarchy_ && o.tag_ == tag) found = &o;
    });
    return found;
}

std::vector<Object*> World::FindAllWithTag(std::string_view tag) const {
    std::vector<Object*> out;
    ForEachObject([&](Object& o) {
        if (o.activeInHierarchy_ && o.tag_ == tag) out.push_back(&o);
    });
    return out;
}

// IsA lets components of derived types match. Disabled components are returned too;
// includeInactive concerns just their objects.
std::vector<Component*> World::FindAllOfType(const TypeInfo& type, bool includeInactive) const {
    std::vector<Component*> out;
    ForEachObject([&](Object& o) {
        if (!includeInactive && !o.activeInHierarchy_) return;
        for (auto& c : o.components_)
            if (!c->destroyPending_ && c->type().IsA(type)) out.push_back(c.get());
    });
    return out;
}

// [SECTION] Data

void World::SetData(std::shared_ptr<DataStore> data) {
    data_ = std::move(data);
}

// Throws when no store is set, so code that can do without one tests data_ first, as
// AddLoadedScene does.
DataStore& World::data() const {
    if (!data_) throw std::logic_error("World: no data store installed");
    return *data_;
}

}  // namespace engine
