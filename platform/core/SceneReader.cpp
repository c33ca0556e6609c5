/*
 * Builds objects, their components and their field values in a scene from JSON. ReadObject makes
 * one object, either as a copy of a template or from a list of components, and then calls itself
 * for the children, so a parent exists before its children are read. Field values end up in
 * ReadFields, which finds each field through the TypeInfo and lets it load itself. The LoadContext
 * goes through the whole run: nested Scopes follow the place in the file, and declared ids and
 * root objects are gathered in it. The code after a Fail call relies on Fail not returning.
 */
#include "platform/core/SceneReader.h"

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/DataStore.h"
#include "platform/core/JsonRead.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Math.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace engine {

using internal::CheckKeys;
using internal::JsonKind;
using internal::ReadBool;
using internal::ReadString;

// Walks the keys of the JSON, not the fields of the type, so a field the file leaves out keeps the
// value it has. That is what lets "set" change single fields of a template copy.
void ReadFields(const internal::JsonView& json, LoadContext& ctx, const TypeInfo& type, void* address) {
    const Json& j = json.get();
    if (!j.is_object()) ctx.Fail("expected an object of fields, found " + JsonKind(j));
    for (auto it = j.begin(); it != j.end(); ++it) {
        LoadContext::Scope s(ctx, it.key());
        // The field may belong to another type than `type` itself, so the owner is found first; it
        // supplies both the field and the cast to the address that field loads into.
        const TypeInfo* owner = type.FieldOwner(it.key());
        if (owner == nullptr) ctx.Fail(type.name + " has no field '" + it.key() + "'");
        const FieldInfo* field = owner->FindField(it.key());
        // Components and assets come as their base handle; records as their own address.
        void* self = type.kind == TypeInfo::Kind::Record ? address : owner->cast(address);
        field->Load(self, internal::JsonView(*it), ctx);
    }
}

namespace {

// Accepts a bare number as well as three floats. Without the key the fallback comes back, which
// ApplyCommon uses to write back the present position or scale.
Vec3 ReadVec3(const Json& j, LoadContext& ctx, const char* key, Vec3 fallback) {
    if (!j.contains(key)) return fallback;
    LoadContext::Scope s(ctx, key);
    const Json& v = j[key];
    if (v.is_number()) return Vec3(internal::ReadNumber(v, ctx));
    Vec3 out{0.f};
    internal::ReadFloats(v, ctx, &out[0], 3);
    return out;
}

void ReadComponent(const Json& cj, LoadContext& ctx, Object& object) {
    if (!cj.is_object()) ctx.Fail("expected a component object, found " + JsonKind(cj));
    CheckKeys(cj, ctx, {"type", "id", "enabled", "fields"});
    if (!cj.contains("type")) ctx.Fail("a component needs a \"type\"");
    std::string typeName = ReadString(cj, ctx, "type");
    const TypeInfo* type = Registry::Instance().Find(typeName);
    if (type == nullptr || type->kind != TypeInfo::Kind::Component) {
        // This scope is opened just for the failure, so the error points at the "type" key and not
        // at the component as a whole.
        LoadContext::Scope s(ctx, "type");
        ctx.Fail("unknown component type '" + typeName + "'");
    }
    if (!type->createComponent) ctx.Fail("'" + typeName + "' cannot be created (abstract)");
    Component* c = object.AddComponent(*type);  // the object is not live yet: no lifecycle runs
    if (cj.contains("id")) ctx.DeclareId(ReadString(cj, ctx, "id"), c);
    c->SetEnabled(ReadBool(cj, ctx, "enabled", true));
    if (cj.contains("fields")) {
        LoadContext::Scope s(ctx, "fields");
        LoadContext::Holder holder(ctx, c);
        ReadFields(internal::JsonView(cj["fields"]), ctx, *type, static_cast<void*>(c));
    }
}

int ReadLayer(const Json& l, LoadContext& ctx) {
    int layer = -1;
    if (l.is_number_integer()) {
        // ToInt comes first because a JSON integer can be wider than int; the range test then
        // reads the converted value. So 31 passes, while -1 and 32 are refused.
        if (!internal::ToInt(l, layer) || layer < 0 || layer > 31)
            ctx.Fail("a layer index is 0..31, found " + l.dump());
    } else if (l.is_string()) {
        layer = ctx.LayerIndex(l.get<std::string>());
        if (layer < 0) ctx.Fail("unknown layer '" + l.get<std::string>() + "'");
    } else {
        ctx.Fail("expected a layer index or name, found " + JsonKind(l));
    }
    return layer;
}

// Serves both plain objects and template copies. What the file does not name stays as it was, so a
// copy keeps its prototype's values.
void ApplyCommon(const Json& j, LoadContext& ctx, Object& o) {
    if (j.contains("name")) o.SetName(ReadString(j, ctx, "name"));
    if (j.contains("tag")) o.SetTag(ReadString(j, ctx, "tag"));
    if (j.contains("layer")) {
        LoadContext::Scope s(ctx, "layer");
        o.SetLayer(ReadLayer(j["layer"], ctx));
    }
    o.SetLocalPosition(ReadVec3(j, ctx, "position", o.localPosition()));
    // The file's angles pass through math::Euler, so there is no present value in the same form to
    // fall back on; a missing key skips the call instead.
    if (j.contains("rotation")) o.SetLocalRotation(math::Euler(ReadVec3(j, ctx, "rotation", Vec3(0.f))));
    o.SetLocalScale(ReadVec3(j, ctx, "scale", o.localScale()));
    if (j.contains("active")) o.SetActive(ReadBool(j, ctx, "active", true));
    if (j.contains("id")) ctx.DeclareId(ReadString(j, ctx, "id"), &o);
}

// Levels from a root down to `object` (a root is level 1).
int Level(const Object* object) {
    // No object gives 0, so ReadObject counts a new root as level 1.
    int level = 0;
    for (; object != nullptr; object = object->parent())
        ++level;
    return level;
}

// Levels of the tree under `root`, itself included; walked without recursion.
int Height(const Object& root) {
    int height = 0;
    // Visiting order does not matter, since only the greatest level is kept. A root with a child
    // and a grandchild gives 3.
    std::vector<std::pair<const Object*, int>> open{{&root, 1}};
    while (!open.empty()) {
        auto [object, level] = open.back();
        open.pop_back();
        height = std::max(height, level);
        for (const auto& child : object->children())
            open.emplace_back(child.get(), level + 1);
    }
    return height;
}

void CheckDepth(LoadContext& ctx, int deepestLevel) {
    // A level equal to the limit still passes.
    if (deepestLevel > DataStore::kMaxObjectDepth)
        ctx.Fail("objects nest more than " + std::to_string(DataStore::kMaxObjectDepth) +
                 " levels deep (children and templates together)");
}

}  // namespace

Object& ReadObject(const internal::JsonView& json, LoadContext& ctx, Scene& scene, Object* parent) {
    const Json& j = json.get();
    if (!j.is_object()) ctx.Fail("expected an object, found " + JsonKind(j));
    const int level = Level(parent) + 1;
    // Checked before anything is created. As each nested call comes through here too, this also
    // bounds the recursion over "children".
    CheckDepth(ctx, level);
    World& world = ctx.world();
    Object* made = nullptr;
    // The two forms take different keys: "set" changes components the template already has, while
    // "components" adds new ones to a plain object.
    if (j.contains("template")) {
        CheckKeys(j, ctx,
                  {"template", "name", "id", "tag", "layer", "active", "position", "rotation", "scale",
                   "persistent", "set", "children"});
        std::string path = ReadString(j, ctx, "template");
        const Object* prototype = nullptr;
        {
            LoadContext::Scope s(ctx, "template");
            prototype = ctx.LoadTemplate(path);
            // The template's root takes this object's own place, hence the minus one: at level 3 a
            // template of height 2 reaches level 3 - 1 + 2 = 4. Testing before the copy keeps a
            // tree that is too deep out of the scene.
            CheckDepth(ctx, level - 1 + Height(*prototype));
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
                LoadContext::Holder holder(ctx, c);
                // Uses the type the component reports for itself, not the key it was found by.
                ReadFields(internal::JsonView(*it), ctx, c->type(), static_cast<void*>(c));
            }
        }
    } else {
        CheckKeys(j, ctx,
                  {"name", "id", "tag", "layer", "active", "persistent", "position", "rotation", "scale",
                   "components", "children"});
        // Only the plain form demands a name; a template copy can do without one.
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
    // Noted before the children are read; they have a parent and so do not enter this list.
    if (parent == nullptr) ctx.roots.push_back(made);
    // Only true has an effect: false or a missing key leaves the object as it is.
    if (ReadBool(j, ctx, "persistent", false)) made->SetPersistent(true);
    if (j.contains("children")) {
        LoadContext::Scope s(ctx, "children");
        const Json& children = j["children"];
        if (!children.is_array()) ctx.Fail("expected a list of objects");
        for (std::size_t i = 0; i < children.size(); ++i) {
            LoadContext::Scope si(ctx, i);
            // `made` becomes the parent, so for a template copy these children come on top of
            // those it brought along.
            ReadObject(internal::JsonView(children[i]), ctx, scene, made);
        }
    }
    return *made;
}

}  // namespace engine
