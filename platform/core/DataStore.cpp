#include "platform/core/DataStore.h"

#include <fstream>
#include <sstream>

#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/core/World.h"

namespace engine {

// [SECTION] Text helpers shared by the field traits

namespace internal {

std::string JsonKind(const Json& j) {
    switch (j.type()) {
        case Json::value_t::null:
            return "null";
        case Json::value_t::boolean:
            return "a boolean";
        case Json::value_t::string:
            return "a string";
        case Json::value_t::array:
            return "a list";
        case Json::value_t::object:
            return "an object";
        case Json::value_t::number_float:
            return "a number";
        default:
            return "a whole number";
    }
}

float ReadNumber(const Json& j, LoadContext& ctx) {
    if (!j.is_number()) ctx.Fail("expected a number, found " + JsonKind(j));
    return j.get<float>();
}

void ReadFloats(const Json& j, LoadContext& ctx, float* out, int count) {
    if (!j.is_array() || static_cast<int>(j.size()) != count)
        ctx.Fail("expected a list of " + std::to_string(count) + " numbers, found " + JsonKind(j));
    for (int i = 0; i < count; ++i) {
        LoadContext::Scope s(ctx, static_cast<std::size_t>(i));
        out[i] = ReadNumber(j[static_cast<std::size_t>(i)], ctx);
    }
}

namespace {
std::string_view Trim(std::string_view t) {
    while (!t.empty() && (t.front() == ' ' || t.front() == '\t'))
        t.remove_prefix(1);
    while (!t.empty() && (t.back() == ' ' || t.back() == '\t'))
        t.remove_suffix(1);
    return t;
}
}  // namespace

bool ParseFloatText(std::string_view text, float& out) {
    text = Trim(text);
    if (text.empty()) return false;
    std::string s(text);
    char* end = nullptr;
    float v = std::strtof(s.c_str(), &end);
    if (end != s.c_str() + s.size()) return false;
    out = v;
    return true;
}

bool ParseIntText(std::string_view text, int& out) {
    text = Trim(text);
    if (text.empty()) return false;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
    return ec == std::errc() && ptr == text.data() + text.size();
}

bool ParseBoolText(std::string_view text, bool& out) {
    text = Trim(text);
    if (text == "true" || text == "1") {
        out = true;
        return true;
    }
    if (text == "false" || text == "0") {
        out = false;
        return true;
    }
    return false;
}

bool ParseVectorText(std::string_view text, float* out, int count) {
    text = Trim(text);
    if (!text.empty() && text.front() == '(' && text.back() == ')') text = text.substr(1, text.size() - 2);
    for (int i = 0; i < count; ++i) {
        auto comma = text.find(',');
        std::string_view part = text.substr(0, comma);
        if (!ParseFloatText(part, out[i])) return false;
        if (i + 1 < count) {
            if (comma == std::string_view::npos) return false;
            text.remove_prefix(comma + 1);
        } else if (comma != std::string_view::npos) {
            return false;
        }
    }
    return true;
}

}  // namespace internal

// [SECTION] LoadContext

LoadContext::LoadContext(World& world, DataStore& store, std::string file)
    : world_(world), store_(store), file_(std::move(file)) {}

std::string LoadContext::Pointer() const {
    std::string p;
    for (const auto& part : path_) {
        p += '/';
        for (char c : part) {
            if (c == '~')
                p += "~0";
            else if (c == '/')
                p += "~1";
            else
                p += c;
        }
    }
    return p;
}

void LoadContext::Fail(const std::string& message) const {
    throw DataError(file_, Pointer(), message);
}

void LoadContext::DeclareId(const std::string& id, Object* object) {
    if (!objectIds_.emplace(id, object).second) Fail("the id '" + id + "' is declared twice");
}

void LoadContext::DeclareId(const std::string& id, Component* component) {
    if (!componentIds_.emplace(id, component).second) Fail("the id '" + id + "' is declared twice");
}

Object* LoadContext::FindKey(std::string_view key) const {
    if (auto it = objectIds_.find(key); it != objectIds_.end()) return it->second;
    if (!key.empty() && key.front() == '/') {
        key.remove_prefix(1);
        auto slash = key.find('/');
        std::string_view rootName = key.substr(0, slash);
        for (Object* r : roots)
            if (r->name() == rootName)
                return slash == std::string_view::npos ? r : r->FindChild(key.substr(slash + 1));
    }
    return nullptr;
}

void LoadContext::DeferObject(std::string key, std::function<void(Object*)> assign) {
    deferred_.push_back({path_, [this, key = std::move(key), assign = std::move(assign)] {
                             Object* o = FindKey(key);
                             if (o == nullptr) Fail("unknown object '" + key + "'");
                             assign(o);
                         }});
}

void LoadContext::DeferComponent(std::string key, const TypeInfo& type,
                                 std::function<void(Component*)> assign) {
    deferred_.push_back({path_, [this, &type, key = std::move(key), assign = std::move(assign)] {
                             if (auto it = componentIds_.find(key); it != componentIds_.end()) {
                                 if (!it->second->Type().IsA(type))
                                     Fail("'" + key + "' is a " + it->second->TypeName() + ", not a " +
                                          type.name);
                                 assign(it->second);
                                 return;
                             }
                             Object* o = FindKey(key);
                             if (o == nullptr) Fail("unknown object or component '" + key + "'");
                             Component* c = o->GetComponent(type);
                             if (c == nullptr) Fail("'" + key + "' has no " + type.name);
                             assign(c);
                         }});
}

void LoadContext::Defer(std::function<void()> check) {
    checks_.push_back({path_, std::move(check)});
}

void LoadContext::ResolveDeferred() {
    auto run = [this](std::vector<Deferred>& list) {
        for (auto& d : list) {
            auto saved = path_;
            path_ = d.path;
            d.run();
            path_ = saved;
        }
        list.clear();
    };
    run(deferred_);
    run(checks_);
}

Asset* LoadContext::LoadAsset(std::string_view path, const TypeInfo& expected) {
    try {
        return store_.LoadAsset(path, expected);
    } catch (const DataError& e) {
        if (e.File() == file_) throw;
        Fail("in asset '" + std::string(path) + "': " + e.what());
    }
}

const Object* LoadContext::LoadTemplate(std::string_view path) {
    try {
        return store_.LoadTemplate(path);
    } catch (const DataError& e) {
        Fail("in template '" + std::string(path) + "': " + e.what());
    }
}

int LoadContext::LayerIndex(std::string_view name) const {
    return store_.Project().LayerIndex(name);
}

// [SECTION] Reading objects and fields

void ReadFields(const internal::JsonView& json, LoadContext& ctx, const TypeInfo& type, void* address) {
    const Json& j = json.get();
    if (!j.is_object()) ctx.Fail("expected an object of fields, found " + internal::JsonKind(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        LoadContext::Scope s(ctx, it.key());
        const TypeInfo* owner = type.FieldOwner(it.key());
        if (owner == nullptr) ctx.Fail(type.name + " has no field '" + it.key() + "'");
        const FieldInfo* field = owner->FindField(it.key());
        // Components and assets come as their base handle; records as their own address.
        void* self = type.kind == TypeInfo::Kind::Record ? address : owner->cast(address);
        field->Load(self, internal::JsonView(*it), ctx);
    }
}

namespace {

Vec3 ReadVec3(const Json& j, LoadContext& ctx, const char* key, Vec3 fallback) {
    if (!j.contains(key)) return fallback;
    LoadContext::Scope s(ctx, key);
    const Json& v = j[key];
    if (v.is_number()) {
        float f = v.get<float>();
        return Vec3(f);
    }
    Vec3 out{0.f};
    internal::ReadFloats(v, ctx, &out[0], 3);
    return out;
}

void CheckKeys(const Json& j, LoadContext& ctx, std::initializer_list<const char*> allowed) {
    for (auto it = j.begin(); it != j.end(); ++it) {
        bool ok = false;
        for (const char* a : allowed)
            ok = ok || it.key() == a;
        if (!ok) {
            LoadContext::Scope s(ctx, it.key());
            ctx.Fail("unknown key '" + it.key() + "'");
        }
    }
}

std::string ReadString(const Json& j, LoadContext& ctx, const char* key) {
    LoadContext::Scope s(ctx, key);
    if (!j[key].is_string()) ctx.Fail("expected a string, found " + internal::JsonKind(j[key]));
    return j[key].get<std::string>();
}

bool ReadBool(const Json& j, LoadContext& ctx, const char* key, bool fallback) {
    if (!j.contains(key)) return fallback;
    LoadContext::Scope s(ctx, key);
    if (!j[key].is_boolean()) ctx.Fail("expected true or false, found " + internal::JsonKind(j[key]));
    return j[key].get<bool>();
}

void ReadComponent(const Json& cj, LoadContext& ctx, Object& object) {
    if (!cj.is_object()) ctx.Fail("expected a component object, found " + internal::JsonKind(cj));
    CheckKeys(cj, ctx, {"type", "id", "enabled", "fields"});
    if (!cj.contains("type")) ctx.Fail("a component needs a \"type\"");
    std::string typeName = ReadString(cj, ctx, "type");
    const TypeInfo* type = Registry::Instance().Find(typeName);
    if (type == nullptr || type->kind != TypeInfo::Kind::Component) {
        LoadContext::Scope s(ctx, "type");
        ctx.Fail("unknown component type '" + typeName + "'");
    }
    if (!type->createComponent) ctx.Fail("'" + typeName + "' cannot be created (abstract)");
    Component* c = object.AddComponent(*type);  // the object is not live yet: no lifecycle runs
    if (cj.contains("id")) ctx.DeclareId(ReadString(cj, ctx, "id"), c);
    c->SetEnabled(ReadBool(cj, ctx, "enabled", true));
    if (cj.contains("fields")) {
        LoadContext::Scope s(ctx, "fields");
        ReadFields(internal::JsonView(cj["fields"]), ctx, *type, static_cast<void*>(c));
    }
}

void ApplyCommon(const Json& j, LoadContext& ctx, Object& o) {
    if (j.contains("name")) o.SetName(ReadString(j, ctx, "name"));
    if (j.contains("tag")) o.SetTag(ReadString(j, ctx, "tag"));
    if (j.contains("layer")) {
        LoadContext::Scope s(ctx, "layer");
        const Json& l = j["layer"];
        int layer = -1;
        if (l.is_number_integer())
            layer = l.get<int>();
        else if (l.is_string())
            layer = ctx.LayerIndex(l.get<std::string>());
        if (layer < 0 || layer > 31) ctx.Fail("unknown layer " + l.dump());
        o.SetLayer(layer);
    }
    o.SetLocalPosition(ReadVec3(j, ctx, "position", o.LocalPosition()));
    if (j.contains("rotation")) o.SetLocalRotation(math::Euler(ReadVec3(j, ctx, "rotation", Vec3(0.f))));
    o.SetLocalScale(ReadVec3(j, ctx, "scale", o.LocalScale()));
    if (j.contains("active")) o.SetActive(ReadBool(j, ctx, "active", true));
    if (j.contains("id")) ctx.DeclareId(ReadString(j, ctx, "id"), &o);
}

}  // namespace

Object& ReadObject(const internal::JsonView& json, LoadContext& ctx, Scene& scene, Object* parent) {
    const Json& j = json.get();
    if (!j.is_object()) ctx.Fail("expected an object, found " + internal::JsonKind(j));
    World& world = ctx.world();
    Object* made = nullptr;
    if (j.contains("template")) {
        CheckKeys(j, ctx,
                  {"template", "name", "id", "tag", "layer", "active", "position", "rotation", "scale",
                   "persistent", "set", "children"});
        std::string path = ReadString(j, ctx, "template");
        const Object* prototype = nullptr;
        {
            LoadContext::Scope s(ctx, "template");
            prototype = ctx.LoadTemplate(path);
        }
        // Copy into the (not yet live) scene: the copy's lifecycle runs when the scene goes live.
        made = &world.InstantiateInto(*prototype, parent, scene);
        ApplyCommon(j, ctx, *made);
        if (j.contains("set")) {
            LoadContext::Scope s(ctx, "set");
            const Json& set = j["set"];
            if (!set.is_object()) ctx.Fail("expected an object of component type to fields");
            for (auto it = set.begin(); it != set.end(); ++it) {
                LoadContext::Scope s2(ctx, it.key());
                Component* c = made->GetComponent(it.key());
                if (c == nullptr) ctx.Fail("the template has no component '" + it.key() + "'");
                ReadFields(internal::JsonView(*it), ctx, c->Type(), static_cast<void*>(c));
            }
        }
    } else {
        CheckKeys(j, ctx,
                  {"name", "id", "tag", "layer", "active", "persistent", "position", "rotation", "scale",
                   "components", "children"});
        if (!j.contains("name")) ctx.Fail("an object needs a \"name\"");
        made = &world.CreateObject(ReadString(j, ctx, "name"), parent, &scene);
        ApplyCommon(j, ctx, *made);
        if (j.contains("components")) {
            LoadContext::Scope s(ctx, "components");
            const Json& comps = j["components"];
            if (!comps.is_array()) ctx.Fail("expected a list of components");
            for (std::size_t i = 0; i < comps.size(); ++i) {
                LoadContext::Scope si(ctx, i);
                ReadComponent(comps[i], ctx, *made);
            }
        }
    }
    if (parent == nullptr) ctx.roots.push_back(made);
    if (ReadBool(j, ctx, "persistent", false)) made->SetPersistent(true);
    if (j.contains("children")) {
        LoadContext::Scope s(ctx, "children");
        const Json& children = j["children"];
        if (!children.is_array()) ctx.Fail("expected a list of objects");
        for (std::size_t i = 0; i < children.size(); ++i) {
            LoadContext::Scope si(ctx, i);
            ReadObject(internal::JsonView(children[i]), ctx, scene, made);
        }
    }
    return *made;
}

// [SECTION] Event lists

void FieldTraits<EventList>::Load(EventList& out, const Json& j, LoadContext& ctx) {
    out.Clear();
    if (j.is_null()) return;
    if (!j.is_array()) ctx.Fail("expected a list of calls, found " + internal::JsonKind(j));
    auto& calls = out.MutableCalls();
    calls.resize(j.size());
    for (std::size_t i = 0; i < j.size(); ++i) {
        LoadContext::Scope s(ctx, i);
        const Json& cj = j[i];
        if (!cj.is_object()) ctx.Fail("expected a call {target, component, op, arg}");
        CheckKeys(cj, ctx, {"target", "component", "op", "arg"});
        for (const char* key : {"target", "component", "op"})
            if (!cj.contains(key)) ctx.Fail(std::string("a call needs \"") + key + "\"");
        EventCall& call = calls[i];
        std::string typeName = ReadString(cj, ctx, "component");
        const TypeInfo* type = Registry::Instance().Find(typeName);
        if (type == nullptr || type->kind != TypeInfo::Kind::Component) {
            LoadContext::Scope sc(ctx, "component");
            ctx.Fail("unknown component type '" + typeName + "'");
        }
        std::string opName = ReadString(cj, ctx, "op");
        const OpInfo* op = type->FindOp(opName);
        if (op == nullptr) {
            LoadContext::Scope so(ctx, "op");
            ctx.Fail(typeName + " has no operation '" + opName + "'");
        }
        call.component = type;
        call.op = op;
        {
            LoadContext::Scope sa(ctx, "arg");
            const Json arg = cj.contains("arg") ? cj["arg"] : Json();
            switch (op->arg) {
                case ArgKind::None:
                    if (!arg.is_null()) ctx.Fail(opName + " takes no argument");
                    break;
                case ArgKind::Bool:
                    if (!arg.is_boolean()) ctx.Fail(opName + " takes true or false");
                    call.arg = Value(arg.get<bool>());
                    break;
                case ArgKind::Int:
                    if (!arg.is_number_integer()) ctx.Fail(opName + " takes a whole number");
                    call.arg = Value(arg.get<int>());
                    break;
                case ArgKind::Float:
                    if (!arg.is_number()) ctx.Fail(opName + " takes a number");
                    call.arg = Value(arg.get<float>());
                    break;
                case ArgKind::String:
                    if (!arg.is_string()) ctx.Fail(opName + " takes a string");
                    call.arg = Value(arg.get<std::string>());
                    break;
                case ArgKind::Object:
                    if (arg.is_null()) break;
                    if (!arg.is_string()) ctx.Fail(opName + " takes an object reference");
                    ctx.DeferObject(arg.get<std::string>(), [&call](Object* o) { call.objectArg = o; });
                    break;
            }
        }
        LoadContext::Scope st(ctx, "target");
        if (!cj["target"].is_string()) ctx.Fail("expected an object reference");
        ctx.DeferObject(cj["target"].get<std::string>(), [&call](Object* o) { call.target = o; });
        ctx.Defer([&call, &ctx] {
            Object* o = call.target.TryGet();
            if (o != nullptr && o->GetComponent(*call.component) == nullptr)
                ctx.Fail("'" + o->name() + "' has no " + call.component->name);
        });
    }
}

void FieldTraits<EventList>::Copy(const EventList& s, EventList& d, const CloneMap& map) {
    d.Clear();
    for (const EventCall& call : s.Calls()) {
        EventCall c = call;
        if (Object* t = call.target.TryGet()) c.target = map.Map(t);
        if (Object* a = call.objectArg.TryGet()) c.objectArg = map.Map(a);
        d.Add(std::move(c));
    }
}

// [SECTION] DataStore

namespace {

Json ParseFile(const std::filesystem::path& path, const std::string& label) {
    std::ifstream in(path);
    if (!in) throw DataError(label, "", "cannot open the file");
    try {
        return Json::parse(in);
    } catch (const Json::parse_error& e) {
        throw DataError(label, "", std::string("not valid JSON: ") + e.what());
    }
}

std::string WithJsonExtension(std::string_view path) {
    std::string p(path);
    if (p.size() < 5 || p.compare(p.size() - 5, 5, ".json") != 0) p += ".json";
    return p;
}

// Paths in data stay inside the data folder.
void CheckRelative(std::string_view path, const std::string& what) {
    std::filesystem::path p(path);
    if (p.is_absolute() || path.find("..") != std::string_view::npos)
        throw DataError(std::string(path), "", what + " paths must be relative and inside data/");
}

}  // namespace

DataStore::DataStore(World& world, std::filesystem::path root) : world_(world), root_(std::move(root)) {
    auto projectFile = root_ / "project.json";
    if (std::filesystem::exists(projectFile)) project_ = ProjectSettings::Load(projectFile.string());
    prototypes_ = &world_.CreateDetachedScene("Templates");
}

DataStore::~DataStore() = default;

std::filesystem::path DataStore::ScenePath(std::string_view name) const {
    return root_ / "scenes" / WithJsonExtension(name);
}

bool DataStore::SceneExists(std::string_view name) const {
    if (name.empty() || name.find("..") != std::string_view::npos) return false;
    return std::filesystem::exists(ScenePath(name));
}

std::unique_ptr<Scene> DataStore::ReadScene(std::string_view name) {
    CheckRelative(name, "scene");
    auto path = ScenePath(name);
    std::string label = (std::filesystem::path("scenes") / WithJsonExtension(name)).string();
    Json j = ParseFile(path, label);
    return BuildScene(internal::JsonView(j), label, std::string(name));
}

std::unique_ptr<Scene> DataStore::ReadSceneText(std::string_view text, std::string label,
                                                std::string sceneName) {
    Json j;
    try {
        j = Json::parse(text);
    } catch (const Json::parse_error& e) {
        throw DataError(label, "", std::string("not valid JSON: ") + e.what());
    }
    return BuildScene(internal::JsonView(j), label, std::move(sceneName));
}

std::unique_ptr<Scene> DataStore::BuildScene(const internal::JsonView& json, const std::string& file,
                                             std::string name) {
    const Json& j = json.get();
    auto scene = world_.NewScene(std::move(name));
    LoadContext ctx(world_, *this, file);
    try {
        if (!j.is_object()) ctx.Fail("expected a scene object with \"objects\"");
        CheckKeys(j, ctx, {"objects", "name"});
        if (j.contains("objects")) {
            LoadContext::Scope s(ctx, "objects");
            const Json& objects = j["objects"];
            if (!objects.is_array()) ctx.Fail("expected a list of objects");
            for (std::size_t i = 0; i < objects.size(); ++i) {
                LoadContext::Scope si(ctx, i);
                ReadObject(internal::JsonView(objects[i]), ctx, *scene, nullptr);
            }
        }
        ctx.ResolveDeferred();
    } catch (const Json::exception& e) {
        throw DataError(file, ctx.Pointer(), e.what());
    }
    return scene;
}

Scene& DataStore::LoadScene(std::string_view name) {
    auto scene = ReadScene(name);
    Scene& ref = *scene;
    world_.AddLoadedScene(std::move(scene));
    return ref;
}

const Object* DataStore::BuildTemplate(const internal::JsonView& json, const std::string& file,
                                       const std::string& key) {
    LoadContext ctx(world_, *this, file);
    Object* root = nullptr;
    try {
        root = &ReadObject(json, ctx, *prototypes_, nullptr);
        ctx.ResolveDeferred();
    } catch (const Json::exception& e) {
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
    std::string key = WithJsonExtension(path);
    if (auto it = templates_.find(key); it != templates_.end()) return it->second;
    std::string label = (std::filesystem::path("templates") / key).string();
    Json j = ParseFile(root_ / "templates" / key, label);
    return BuildTemplate(internal::JsonView(j), label, key);
}

void DataStore::AddTemplateText(std::string path, std::string_view jsonText) {
    std::string key = WithJsonExtension(path);
    Json j;
    try {
        j = Json::parse(jsonText);
    } catch (const Json::parse_error& e) {
        throw DataError(key, "", std::string("not valid JSON: ") + e.what());
    }
    BuildTemplate(internal::JsonView(j), key, key);
}

Asset* DataStore::LoadAsset(std::string_view path, const TypeInfo& expected) {
    CheckRelative(path, "asset");
    std::string key = WithJsonExtension(path);
    if (auto it = assets_.find(key); it != assets_.end()) {
        if (!it->second->Type().IsA(expected))
            throw DataError("assets/" + key, "",
                            "is a " + it->second->Type().name + ", not a " + expected.name);
        return it->second.get();
    }
    std::string label = (std::filesystem::path("assets") / key).string();
    Json j = ParseFile(root_ / "assets" / key, label);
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
            type->ForEachField([&](const TypeInfo& owner, const FieldInfo& f) {
                f.Bind(owner.cast(static_cast<void*>(raw)));
            });
            if (j.contains("fields")) {
                LoadContext::Scope s(ctx, "fields");
                ReadFields(internal::JsonView(j["fields"]), ctx, *type, static_cast<void*>(raw));
            }
            ctx.ResolveDeferred();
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
            assets_.erase(key);
            throw;
        }
        return raw;
    } catch (const Json::exception& e) {
        throw DataError(label, ctx.Pointer(), e.what());
    }
}

}  // namespace engine
