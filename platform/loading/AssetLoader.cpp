/*
 * Queues keyed requests as operations and carries them out at the start of a later frame. Each
 * request stamps its operation with the current frame; the FrameStart hook calls Update, which
 * takes the older ones out of pending_ and passes them to Run. Run picks Create, LoadTemplate or
 * LoadAsset by the operation's type, and Finish completes the operation, which runs its callbacks.
 * Created objects are tracked in instances_ and succeeded loads counted in loads_, which
 * ReleaseInstance and Release take back. Loads of resources by path skip the queue and answer at
 * once.
 */
#include "platform/loading/AssetLoader.h"

#include <algorithm>
#include <exception>

#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace engine {

// The hook captures this, so the destructor has to remove it, and the World must outlive the
// loader for that call to work.
AssetLoader::AssetLoader(World& world) : world_(world) {
    hookId_ = world_.AddHook(Phase::FrameStart, [this] { Update(); });
}

AssetLoader::~AssetLoader() {
    world_.RemoveHook(hookId_);
}

long long AssetLoader::Frame() const {
    return world_.time().frameCount;
}

void AssetLoader::Queue(std::shared_ptr<AsyncOperation> op) {
    pending_.push_back(std::move(op));
}

// [SECTION] Keyed creation

std::shared_ptr<InstanceOperation> AssetLoader::InstantiateAsync(std::string_view key, Object* parent,
                                                                 Component* requester) {
    auto op = std::make_shared<InstanceOperation>(std::string(key), parent, requester, Frame());
    Queue(op);
    return op;
}

std::shared_ptr<InstanceOperation> AssetLoader::InstantiateAsync(std::string_view key, const Vec3& position,
                                                                 const Quat& rotation, Object* parent,
                                                                 Component* requester) {
    auto op = InstantiateAsync(key, parent, requester);
    // Setting the pose after queuing is in time: Queue only stores the pointer, and Update never
    // runs an operation in the frame of its request.
    op->position_ = position;
    op->rotation_ = rotation;
    return op;
}

// Finds the object by identity among the live handles. Its entry is erased before the destroy, so
// a second release of the same object is refused even while the object still awaits destruction.
bool AssetLoader::ReleaseInstance(Object* instance) {
    if (instance == nullptr) {
        Log::Warning("AssetLoader: ReleaseInstance of no object");
        return false;
    }
    auto it = std::find_if(instances_.begin(), instances_.end(),
                           [instance](const Ref<Object>& r) { return r.TryGet() == instance; });
    if (it == instances_.end()) {
        Log::Warning("AssetLoader: '" + instance->name() +
                     "' was not made by InstantiateAsync; it is not released");
        return false;
    }
    instances_.erase(it);
    world_.Destroy(instance);
    return true;
}

// Counts live handles instead of taking the size, because an object destroyed some other way
// leaves a dead entry until the next Update prunes it.
int AssetLoader::LiveInstances() const {
    return static_cast<int>(std::count_if(instances_.begin(), instances_.end(),
                                          [](const Ref<Object>& r) { return r.IsAlive(); }));
}

// [SECTION] Keyed loads

std::shared_ptr<TemplateOperation> AssetLoader::LoadTemplateAsync(std::string_view key,
                                                                  Component* requester) {
    auto op = std::make_shared<TemplateOperation>(std::string(key), requester, Frame());
    Queue(op);
    return op;
}

// The released flag sits in the operation, so two loads of one key are given back separately: a
// count of 2 drops to 1, then the second release erases the entry. An InstanceOperation matches
// neither cast, leaves the pointer null and is refused.
void AssetLoader::Release(AsyncOperation& load) {
    bool* released = nullptr;
    if (auto* t = dynamic_cast<TemplateOperation*>(&load)) released = &t->released_;
    if (auto* a = dynamic_cast<AssetOperationBase*>(&load)) released = &a->released_;
    if (released == nullptr || !load.succeeded() || *released) {
        Log::Warning("AssetLoader: Release of '" + load.key() +
                     "': not a succeeded template or asset load, or released already");
        return;
    }
    *released = true;
    if (auto it = loads_.find(load.key()); it != loads_.end() && --it->second <= 0) loads_.erase(it);
}

int AssetLoader::LoadCount(std::string_view key) const {
    auto it = loads_.find(key);
    return it == loads_.end() ? 0 : it->second;
}

// [SECTION] Resources by path

TemplateRef AssetLoader::LoadResourceTemplate(std::string_view path) {
    if (!world_.HasData()) {
        Log::Warning("Resources: no data folder, so no template '" + std::string(path) + "'");
        return {};
    }
    try {
        return TemplateRef(std::string(path), world_.data().LoadTemplate(path));
    } catch (const std::exception& e) {
        Log::Warning(std::string("Resources: ") + e.what());
        return {};
    }
}

// LoadResource<T> casts the result to T without a check, so the type passed in must be the one
// registered for T.
Asset* AssetLoader::ResourceAsset(std::string_view path, const TypeInfo* type) {
    if (type == nullptr) {
        Log::Warning("Resources: '" + std::string(path) + "': the asset type is not declared");
        return nullptr;
    }
    if (!world_.HasData()) {
        Log::Warning("Resources: no data folder, so no asset '" + std::string(path) + "'");
        return nullptr;
    }
    try {
        return world_.data().LoadAsset(path, *type);
    } catch (const std::exception& e) {
        Log::Warning(std::string("Resources: ") + e.what());
        return nullptr;
    }
}

// [SECTION] The frame

void AssetLoader::Update() {
    const long long frame = Frame();
    // Due operations move to a local list first, because a callback run below may queue new
    // requests and so change pending_. A request stamped 10 is skipped while the frame is 10 and
    // runs at 11.
    std::vector<std::shared_ptr<AsyncOperation>> due;
    for (auto& op : pending_)
        if (op->requestFrame() < frame) due.push_back(op);
    std::erase_if(pending_, [frame](const auto& op) { return op->requestFrame() < frame; });
    std::erase_if(instances_, [](const Ref<Object>& r) { return !r.IsAlive(); });
    for (auto& op : due)
        Run(*op);
}

void AssetLoader::Run(AsyncOperation& op) {
    // The requester is checked before anything else, so a dropped operation neither loads a file
    // nor logs a warning.
    if (op.RequesterGone()) {
        op.Drop();  // nothing is made for a requester that is gone
        return;
    }
    if (!world_.HasData()) return Finish(op, false, "'" + op.key() + "': no data folder is installed");
    if (auto* create = dynamic_cast<InstanceOperation*>(&op)) return Create(*create);
    if (auto* templ = dynamic_cast<TemplateOperation*>(&op)) return LoadTemplate(*templ);
    if (auto* asset = dynamic_cast<AssetOperationBase*>(&op)) return LoadAsset(*asset);
}

void AssetLoader::Create(InstanceOperation& op) {
    // hasParent_ tells a parent that has died from one never given; without it the copy would
    // silently become a root object.
    if (op.hasParent_ && !op.parent_.IsAlive())
        return Finish(op, false, "template '" + op.key() + "': the parent is gone");
    const Object* prototype = nullptr;
    try {
        prototype = world_.data().LoadTemplate(op.key());
    } catch (const std::exception& e) {
        return Finish(op, false, e.what());
    }
    Object* parent = op.parent_.TryGet();
    // A set position_ selects the overload with a pose; otherwise rotation_ is ignored.
    Object& made = op.position_ ? world_.Instantiate(*prototype, *op.position_, op.rotation_, parent)
                                : world_.Instantiate(*prototype, parent);
    op.instance_ = &made;
    // Recorded before Finish, so a completion callback can already pass the new object to
    // ReleaseInstance.
    instances_.emplace_back(&made);
    Finish(op, true, {});
}

void AssetLoader::LoadTemplate(TemplateOperation& op) {
    try {
        op.template_ = TemplateRef(op.key(), world_.data().LoadTemplate(op.key()));
    } catch (const std::exception& e) {
        return Finish(op, false, e.what());
    }
    // Counted only after the load succeeded and before the callbacks run, so a callback may
    // release it at once. Templates and assets with the same key share one count.
    ++loads_[op.key()];
    Finish(op, true, {});
}

void AssetLoader::LoadAsset(AssetOperationBase& op) {
    // An undeclared type has to fail here, since type_ is dereferenced for the load.
    if (op.type_ == nullptr)
        return Finish(op, false, "asset '" + op.key() + "': the asset type is not declared");
    try {
        op.asset_ = world_.data().LoadAsset(op.key(), *op.type_);
    } catch (const std::exception& e) {
        return Finish(op, false, e.what());
    }
    ++loads_[op.key()];
    Finish(op, true, {});
}

void AssetLoader::Finish(AsyncOperation& op, bool ok, std::string error) {
    if (!ok) Log::Warning("AssetLoader: " + error);
    op.Complete(ok, std::move(error));
}

}  // namespace engine
