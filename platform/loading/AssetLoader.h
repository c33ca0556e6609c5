#pragma once
// Keyed asynchronous creation from templates, keyed loads of templates and data assets, and resources by
// path.
//
// - Who calls it: game components that create objects on demand (a crowd of walkers, the cinematics) and
//   release them again, and widgets that fall back to a resource by name. Reach it with
//   world.GetSystem<AssetLoader>() once InstallLoading has run.
// - Keys and resource paths name files under data/: templates/<key>.json, assets/<key>.json. A data asset or
//   template is loaded once per world and shared (DataStore); loading or releasing it again costs nothing.
// - Asynchronous requests complete in order in the FrameStart phase of a later frame (the next one); see
//   AsyncOperation.h for callbacks and requesters. A creation whose requester is gone is dropped and makes
//   nothing; one whose parent is gone fails. A failure is also a warning naming the key and the reason.
// - ReleaseInstance destroys (at the end of the frame) an object that InstantiateAsync made; any other object
//   is refused with a warning, so a stray release never destroys scene content.
// - Resources load synchronously: a template or asset by path, or an empty result and a warning naming the
//   file when there is none or it is broken.
// - Main thread only.

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/core/TemplateRef.h"
#include "platform/core/TypeInfo.h"
#include "platform/loading/AssetOperation.h"
#include "platform/loading/InstanceOperation.h"

namespace engine {

class Component;
class Object;
class World;

class AssetLoader : public System {
  public:
    explicit AssetLoader(World& world);
    ~AssetLoader() override;
    AssetLoader(const AssetLoader&) = delete;  // on purpose: it holds the hook and instances of one world
    AssetLoader& operator=(const AssetLoader&) = delete;

    // [SECTION] Keyed creation
    // A deep copy of the template, under `parent` (or a root of the active scene), active as the template is.
    std::shared_ptr<InstanceOperation> InstantiateAsync(std::string_view key, Object* parent = nullptr,
                                                        Component* requester = nullptr);
    // The same, placed at a world position and rotation.
    std::shared_ptr<InstanceOperation> InstantiateAsync(std::string_view key, const Vec3& position,
                                                        const Quat& rotation, Object* parent = nullptr,
                                                        Component* requester = nullptr);
    // Destroys an object InstantiateAsync made; false (and a warning) for any other object.
    bool ReleaseInstance(Object* instance);
    [[nodiscard]] int LiveInstances() const;

    // [SECTION] Keyed loads
    std::shared_ptr<TemplateOperation> LoadTemplateAsync(std::string_view key,
                                                         Component* requester = nullptr);
    template <class T>
    std::shared_ptr<AssetOperation<T>> LoadAssetAsync(std::string_view key, Component* requester = nullptr);
    // Gives a succeeded template or asset load back. A second release, or one of a load that did not
    // succeed, is a warning and changes nothing.
    void Release(AsyncOperation& load);
    [[nodiscard]] int LoadCount(std::string_view key) const;  // succeeded loads of `key` not yet released

    // [SECTION] Resources by path
    [[nodiscard]] TemplateRef LoadResourceTemplate(std::string_view path);
    template <class T>
    [[nodiscard]] T* LoadResource(std::string_view path);

    [[nodiscard]] int Pending() const { return static_cast<int>(pending_.size()); }
    // Carries out the requests made before this frame. Runs in FrameStart (the loader adds its own hook).
    void Update();

  private:
    void Queue(std::shared_ptr<AsyncOperation> op);
    [[nodiscard]] long long Frame() const;
    void Run(AsyncOperation& op);
    void Create(InstanceOperation& op);
    void LoadTemplate(TemplateOperation& op);
    void LoadAsset(AssetOperationBase& op);
    void Finish(AsyncOperation& op, bool ok, std::string error);
    Asset* ResourceAsset(std::string_view path, const TypeInfo* type);

    World& world_;
    int hookId_ = 0;
    std::vector<std::shared_ptr<AsyncOperation>> pending_;
    std::vector<Ref<Object>> instances_;             // made by InstantiateAsync, not yet released
    std::map<std::string, int, std::less<>> loads_;  // key -> succeeded loads not yet released
};

template <class T>
std::shared_ptr<AssetOperation<T>> AssetLoader::LoadAssetAsync(std::string_view key, Component* requester) {
    static_assert(std::is_base_of_v<Asset, T>, "LoadAssetAsync loads data assets");
    auto op = std::make_shared<AssetOperation<T>>(std::string(key), Registry::Instance().Find(typeid(T)),
                                                  requester, Frame());
    Queue(op);
    return op;
}

template <class T>
T* AssetLoader::LoadResource(std::string_view path) {
    static_assert(std::is_base_of_v<Asset, T>, "LoadResource<T> loads data assets; use LoadResourceTemplate");
    return static_cast<T*>(ResourceAsset(path, Registry::Instance().Find(typeid(T))));
}

}  // namespace engine
