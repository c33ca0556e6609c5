/*
 * Turns JSON under the data folder into engine objects. Scenes are built anew on each read, while
 * templates and assets are kept in caches keyed by their path with the .json extension. A load
 * checks the path, parses the file, reads it through a LoadContext and then resolves the deferred
 * references; exceptions of the JSON library leave as DataError. Loads can nest, so the files
 * still being read are tracked in members that small guard objects unwind.
 */
#include "platform/core/DataStore.h"

#include <algorithm>

#include "platform/core/JsonRead.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/World.h"

namespace engine {

using internal::CheckKeys;
using internal::ReadString;

namespace {

std::string WithJsonExtension(std::string_view path) {
    std::string p(path);
    // Gives both spellings one key: "enemies/GirlStats" gains the extension,
    // "enemies/GirlStats.json" stays as it is. The size test must come first, because size() - 5
    // would wrap around for a shorter string and make compare throw.
    if (p.size() < 5 || p.compare(p.size() - 5, 5, ".json") != 0) p += ".json";
    return p;
}

// Paths in data stay inside the data folder.
void CheckRelative(std::string_view path, const std::string& what) {
    std::filesystem::path p(path);
    // The search is for the text "..", not for a path component, so a name like "a..b" is refused
    // as well.
    if (p.is_absolute() || path.find("..") != std::string_view::npos)
        throw DataError(std::string(path), "", what + " paths must be relative and inside data/");
}

}  // namespace

std::string DataStore::TemplateKey(std::string_view path) {
    return WithJsonExtension(path);
}

std::string DataStore::TemplateName(std::string_view key) {
    // Cuts five characters without looking, so the key must come from TemplateKey, which
    // guarantees the ending: "props/Crate.json" gives "props/Crate".
    return std::string(key.substr(0, key.size() - 5));
}

DataStore::DataStore(World& world, std::filesystem::path root)
    : world_(world), root_(std::move(root)), sceneLinks_(world) {
    auto projectFile = root_ / "project.json";
    if (std::filesystem::exists(projectFile)) project_ = ProjectSettings::Load(projectFile.string());
    // Having a scene of their own lets BuildTemplate create prototypes with the same ReadObject
    // call that BuildScene uses.
    prototypes_ = &world_.CreateDetachedScene("Templates");
}

DataStore::~DataStore() = default;

std::filesystem::path DataStore::ScenePath(std::string_view name) const {
    return root_ / "scenes" / WithJsonExtension(name);
}

bool DataStore::SceneExists(std::string_view name) const {
    // Answers false where ReadScene would throw for "..". An empty name would otherwise look for a
    // file called ".json".
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    return std::filesystem::exists(ScenePath(name));
}

std::unique_ptr<Scene> DataStore::ReadScene(std::string_view name) {
    CheckRelative(name, "scene");
    auto path = ScenePath(name);
    // The label is relative to the data folder, so messages read the same wherever root_ lies.
    std::string label = (std::filesystem::path("scenes") / WithJsonExtension(name)).string();
    Json j = internal::ParseJsonFile(path, label);
    return BuildScene(internal::JsonView(j), label, std::string(name));
}

std::unique_ptr<Scene> DataStore::ReadSceneText(std::string_view text, std::string label,
                                                std::string sceneName) {
    Json j = internal::ParseJson(text, label);
    return BuildScene(internal::JsonView(j), label, std::move(sceneName));
}

std::unique_ptr<Scene> DataStore::BuildScene(const internal::JsonView& json, const std::string& file,
                                             std::string name) {
    const Json& j = json.get();
    auto scene = world_.NewScene(std::move(name));
    LoadContext ctx(world_, *this, file);
    // Only scene files turn this on; BuildTemplate and LoadAsset do not, as references into other
    // scenes belong to scene files alone.
    ctx.AcceptSceneLinks();
    try {
        if (!j.is_object()) ctx.Fail("expected a scene object with \"objects\"");
        CheckKeys(j, ctx, {"objects", "name"});
        if (j.contains("objects")) {
            LoadContext::Scope s(ctx, "objects");
            const Json& objects = j["objects"];
            if (!objects.is_array()) ctx.Fail("expected a list of objects");
            for (std::size_t i = 0; i < objects.size(); ++i) {
                // Indexes count from 0, so a failure in the third object is reported under
                // /objects/2.
                LoadContext::Scope si(ctx, i);
                ReadObject(internal::JsonView(objects[i]), ctx, *scene, nullptr);
            }
        }
        // Must wait until all objects are read, so that a reference may name an object further
        // down the file.
        ctx.ResolveDeferred();
    } catch (const Json::exception& e) {
        throw DataError(file, ctx.Pointer(), e.what());
    }
    // Reached only when the whole file was read without error, so a failed scene declares no
    // links.
    sceneLinks_.Declared(scene->handle(), ctx.TakeSceneLinks());
    return scene;
}

Scene& DataStore::LoadScene(std::string_view name) {
    auto scene = ReadScene(name);
    // Taken before the move, which leaves the local pointer null.
    Scene& ref = *scene;
    world_.AddLoadedScene(std::move(scene));
    return ref;
}

const Object* DataStore::BuildTemplate(const internal::JsonView& json, const std::string& file,
                                       const std::string& key) {
    LoadContext ctx(world_, *this, file);
    Object* root = nullptr;
    templatesBeingRead_.push_back(key);
    struct Done {
        std::vector<std::string>& reading;
        // Pops the key on every way out, exceptions included, so a failed template does not look
        // as if it were still being read.
        ~Done() { reading.pop_back(); }
    } done{templatesBeingRead_};
    try {
        root = &ReadObject(json, ctx, *prototypes_, nullptr);
        ctx.ResolveDeferred();
    } catch (const Json::exception& e) {
        // root is still null if ReadObject itself threw, so this covers failures after the tree
        // was built. The tree sits in prototypes_, which outlives this call, and would otherwise
        // remain there.
        if (root != nullptr) world_.DestroyImmediate(root);
        throw DataError(file, ctx.Pointer(), e.what());
    } catch (...) {
        if (root != nullptr) world_.DestroyImmediate(root);
        throw;
    }
    templates_[key] = root;
    return root;
}

const Object* DataStore::LoadTemplate(std::string_view path) {
    CheckRelative(path, "template");
    std::string key = TemplateKey(path);
    // Templates registered through AddTemplateText are found here too, since both use the same
    // key, and then no file is read.
    if (auto it = templates_.find(key); it != templates_.end()) return it->second;
    std::string label = (std::filesystem::path("templates") / key).string();
    Json j = internal::ParseJsonFile(root_ / "templates" / key, label);
    return BuildTemplate(internal::JsonView(j), label, key);
}

void DataStore::AddTemplateText(std::string path, std::string_view jsonText) {
    std::string key = TemplateKey(path);
    Json j = internal::ParseJson(jsonText, key);
    BuildTemplate(internal::JsonView(j), key, key);
}

Asset* DataStore::LoadAsset(std::string_view path, const TypeInfo& expected) {
    CheckRelative(path, "asset");
    std::string key = WithJsonExtension(path);
    if (auto it = assets_.find(key); it != assets_.end()) {
        // The key holds only the path, so a cached asset may be of another type than this caller
        // needs.
        if (!it->second->type().IsA(expected))
            throw DataError("assets/" + key, "",
                            "is a " + it->second->type().name + ", not a " + expected.name);
        return it->second.get();
    }
    std::string label = (std::filesystem::path("assets") / key).string();
    // Tested after the cache lookup, so a cached asset is returned at any depth. With the limit of
    // 32, the 32nd nested file still sees a count of 31 and loads; the 33rd sees 32 and is
    // refused.
    if (assetsBeingRead_ >= kMaxAssetNesting)
        throw DataError(
            label, "",
            "assets refer to assets more than " + std::to_string(kMaxAssetNesting) + " files deep");
    Json j = internal::ParseJsonFile(root_ / "assets" / key, label);
    ++assetsBeingRead_;
    struct Done {
        std::size_t& reading;
        ~Done() { --reading; }
    } done{assetsBeingRead_};
    LoadContext ctx(world_, *this, label);
    try {
        if (!j.is_object()) ctx.Fail("expected an asset object with \"type\" and \"fields\"");
        CheckKeys(j, ctx, {"type", "fields"});
        if (!j.contains("type")) ctx.Fail("an asset needs a \"type\"");
        std::string typeName = ReadString(j, ctx, "type");
        const TypeInfo* type = Registry::Instance().Find(typeName);
        if (type == nullptr || type->kind != TypeInfo::Kind::Asset || !type->createAsset) {
            LoadContext::Scope s(ctx, "type");
            ctx.Fail("unknown asset type '" + typeName + "'");
        }
        if (!type->IsA(expected))
            ctx.Fail("is a " + typeName + ", where a " + expected.name + " is expected");
        std::unique_ptr<Asset> asset = type->createAsset();
        asset->type_ = type;
        asset->path_ = std::string(path);
        Asset* raw = asset.get();
        // Into the cache before the fields: assets may refer to each other in a cycle.
        assets_[key] = std::move(asset);
        try {
            // Binding comes before reading and covers fields that the file leaves out. owner.cast
            // turns the pointer into one to the type that declares the field, which may be a base
            // of the asset's type.
            type->ForEachField([&](const TypeInfo& owner, const FieldInfo& f) {
                f.Bind(owner.cast(static_cast<void*>(raw)));
            });
            if (j.contains("fields")) {
                LoadContext::Scope s(ctx, "fields");
                ReadFields(internal::JsonView(j["fields"]), ctx, *type, static_cast<void*>(raw));
            }
            ctx.ResolveDeferred();
            // The order of handlers matters: DataError and AssetProblem both derive from
            // std::exception, so the general handler has to come last. An AssetProblem at "/speed"
            // is reported at "/fields/speed".
            try {
                raw->OnLoaded();  // its own checks may refuse the asset: then it must not stay cached
            } catch (const DataError&) {
                throw;
            } catch (const AssetProblem& e) {
                throw DataError(label, "/fields" + e.Pointer(), e.what());
            } catch (const std::exception& e) {
                ctx.Fail(e.what());
            }
        } catch (...) {
            // The cache owns the asset by now, so erasing the entry destroys it and raw must not
            // be used afterwards. The next request reads the file again.
            assets_.erase(key);
            throw;
        }
        return raw;
    } catch (const Json::exception& e) {
        throw DataError(label, ctx.Pointer(), e.what());
    }
}

}  // namespace engine
