#pragma once
// The files under data/: scenes, templates and assets, parsed through the registry.
//
// - Scenes: data/scenes/<name>.json. Templates: data/templates/<path>.json. Assets: data/assets/<path>.json.
// - Every load error is a DataError naming the file, the JSON pointer and what is wrong; nothing is left
//   half-made in the world when a file fails.
// - Assets and templates are loaded once per world and shared by every reference.
//
// File shapes (see docs/data-format.md):
//   scene:    {"objects": [object, ...]}
//   object:   {"name", "id"?, "tag"?, "layer"? (index or name), "active"?, "persistent"?, "position"?,
//              "rotation"? (Euler degrees), "scale"?, "components"?: [component], "children"?: [object]}
//             or {"template": "path", "name"?, "id"?, "position"?, "rotation"?, "active"?, "set"?: {Type:
//             {...}}}
//   component: {"type": "Name", "id"?, "enabled"?, "fields"?: {...}}
//   asset:    {"type": "Name", "fields": {...}}
// References in fields: an id declared in the same file, a path from a root ("/Player/Eyes"), or null.

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DataError.h"
#include "platform/core/ProjectSettings.h"

namespace engine {

class Asset;
class Component;
class DataStore;
class Object;
class Scene;
class World;
struct TypeInfo;

namespace internal {
class JsonView;
}

// The state of one file being loaded: where we are in it, the ids it declares, the references still to bind.
class LoadContext {
  public:
    LoadContext(World& world, DataStore& store, std::string file);

    [[nodiscard]] const std::string& File() const { return file_; }
    [[nodiscard]] std::string Pointer() const;
    [[noreturn]] void Fail(const std::string& message) const;
    [[nodiscard]] World& world() const { return world_; }
    [[nodiscard]] DataStore& store() const { return store_; }

    // Tracks the JSON pointer while walking a file.
    class Scope {
      public:
        Scope(LoadContext& ctx, std::string key) : ctx_(ctx) { ctx_.path_.push_back(std::move(key)); }
        Scope(LoadContext& ctx, std::size_t index) : ctx_(ctx) {
            ctx_.path_.push_back(std::to_string(index));
        }
        ~Scope() { ctx_.path_.pop_back(); }
        Scope(const Scope&) = delete;
        Scope& operator=(const Scope&) = delete;

      private:
        LoadContext& ctx_;
    };

    void DeclareId(const std::string& id, Object* object);
    void DeclareId(const std::string& id, Component* component);
    // Binds once every object of the file exists; an unknown key is a load error at the current place.
    void DeferObject(std::string key, std::function<void(Object*)> assign);
    void DeferComponent(std::string key, const TypeInfo& type, std::function<void(Component*)> assign);
    void Defer(std::function<void()> check);  // runs after the references, at the current place
    void ResolveDeferred();

    Asset* LoadAsset(std::string_view path, const TypeInfo& expected);
    const Object* LoadTemplate(std::string_view path);
    [[nodiscard]] int LayerIndex(std::string_view name) const;

    // The first object of the file, where paths starting with '/' begin their search.
    std::vector<Object*> roots;

  private:
    struct Deferred {
        std::vector<std::string> path;
        std::function<void()> run;
    };
    [[nodiscard]] Object* FindKey(std::string_view key) const;

    World& world_;
    DataStore& store_;
    std::string file_;
    std::vector<std::string> path_;
    std::map<std::string, Object*, std::less<>> objectIds_;
    std::map<std::string, Component*, std::less<>> componentIds_;
    std::vector<Deferred> deferred_;
    std::vector<Deferred> checks_;
};

class DataStore {
  public:
    // `root` is the data folder. Reads root/project.json when it exists.
    DataStore(World& world, std::filesystem::path root);
    ~DataStore();
    DataStore(const DataStore&) = delete;
    DataStore& operator=(const DataStore&) = delete;

    [[nodiscard]] const std::filesystem::path& Root() const { return root_; }
    [[nodiscard]] const ProjectSettings& Project() const { return project_; }
    [[nodiscard]] ProjectSettings& MutableProject() { return project_; }

    [[nodiscard]] std::filesystem::path ScenePath(std::string_view name) const;
    [[nodiscard]] bool SceneExists(std::string_view name) const;
    // Builds a scene from its file; not yet live (World::AddLoadedScene makes it so). Throws DataError.
    std::unique_ptr<Scene> ReadScene(std::string_view name);
    // The same from JSON text (tests and tools); `label` stands for the file name in errors.
    std::unique_ptr<Scene> ReadSceneText(std::string_view text, std::string label, std::string sceneName);
    // Reads and makes live. Throws DataError; on error nothing was added.
    Scene& LoadScene(std::string_view name);

    Asset* LoadAsset(std::string_view path, const TypeInfo& expected);
    const Object* LoadTemplate(std::string_view path);
    // For data made in code (tests): registers an asset or template under a path.
    void AddTemplateText(std::string path, std::string_view jsonText);

  private:
    friend class LoadContext;
    std::unique_ptr<Scene> BuildScene(const internal::JsonView& json, const std::string& file,
                                      std::string name);
    const Object* BuildTemplate(const internal::JsonView& json, const std::string& file,
                                const std::string& key);

    World& world_;
    std::filesystem::path root_;
    ProjectSettings project_;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_;
    std::map<std::string, const Object*, std::less<>> templates_;
    Scene* prototypes_ = nullptr;  // detached scene holding template prototypes
};

// Reads an object spec into `scene` (under `parent`), for loaders of other file kinds.
Object& ReadObject(const internal::JsonView& json, LoadContext& ctx, Scene& scene, Object* parent);
// Loads `fields` (a JSON object) into a component or record of `type` at `address`.
void ReadFields(const internal::JsonView& json, LoadContext& ctx, const TypeInfo& type, void* address);

}  // namespace engine
