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
// References in fields: an id declared in the same file, a path from a root ("/Player/Eyes"), null, or in a
// scene file an object of another scene ("Session:Player/Eyes", SceneLinks.h).

#include <cstddef>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DataError.h"
#include "platform/core/LoadContext.h"
#include "platform/core/ProjectSettings.h"
#include "platform/core/SceneLinks.h"
#include "platform/core/SceneReader.h"

namespace engine {

class Scene;

class DataStore {
  public:
    // Levels of objects a file may nest, a root being level 1 and a template's own levels counted where it
    // is used: deeper files are refused.
    static constexpr int kMaxObjectDepth = 64;
    // Templates used inside templates, to this many files deep. A template that reaches itself again, by
    // any path, is refused too.
    static constexpr std::size_t kMaxTemplateNesting = 32;
    // Assets whose fields refer to further assets, to this many files deep (a loop is fine: the first file
    // is already known when the loop comes back to it).
    static constexpr std::size_t kMaxAssetNesting = 32;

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
    // Scene files' references into other scenes; the World tells it when a scene goes live.
    [[nodiscard]] SceneLinks& sceneLinks() { return sceneLinks_; }

  private:
    friend class LoadContext;
    // "props/Crate" and "props/Crate.json" are one template: its cache key.
    [[nodiscard]] static std::string TemplateKey(std::string_view path);
    // The key as data writes it, for messages ("props/Crate").
    [[nodiscard]] static std::string TemplateName(std::string_view key);
    std::unique_ptr<Scene> BuildScene(const internal::JsonView& json, const std::string& file,
                                      std::string name);
    const Object* BuildTemplate(const internal::JsonView& json, const std::string& file,
                                const std::string& key);

    World& world_;
    std::filesystem::path root_;
    ProjectSettings project_;
    std::map<std::string, std::unique_ptr<Asset>, std::less<>> assets_;
    std::map<std::string, const Object*, std::less<>> templates_;
    std::vector<std::string> templatesBeingRead_;  // keys, outermost first
    std::size_t assetsBeingRead_ = 0;
    Scene* prototypes_ = nullptr;  // detached scene holding template prototypes
    SceneLinks sceneLinks_;
};

}  // namespace engine
