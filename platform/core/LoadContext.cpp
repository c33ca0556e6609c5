/*
 * Tracks the place in a data file as a stack of keys and holds back references until their targets
 * can be looked up. Scope objects push and pop the stack, and Fail turns it into the pointer of
 * the DataError. While the file is read, ids are declared and references queued with a copy of
 * their place; ResolveDeferred then looks them up, so ids and `roots` must be complete before it
 * is called. References to other scenes are checked at once but only stored, for TakeSceneLinks to
 * hand over.
 */
#include "platform/core/LoadContext.h"

#include <algorithm>

#include "platform/core/Component.h"
#include "platform/core/DataError.h"
#include "platform/core/DataStore.h"
#include "platform/core/JsonRead.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"

namespace engine {

LoadContext::LoadContext(World& world, DataStore& store, std::string file)
    : world_(world), store_(store), file_(std::move(file)) {}

// At the top of the file the result is empty. The steps "objects", "0", "a/b" give
// "/objects/0/a~1b".
std::string LoadContext::Pointer() const {
    std::string p;
    for (const auto& part : path_)
        p += internal::PointerStep(part);
    return p;
}

void LoadContext::Fail(const std::string& message) const {
    throw DataError(file_, Pointer(), message);
}

void LoadContext::DeclareId(const std::string& id, Object* object) {
    // emplace leaves an existing entry alone and returns false in `second`, which is how a
    // duplicate shows.
    if (!objectIds_.emplace(id, object).second) Fail("the id '" + id + "' is declared twice");
}

void LoadContext::DeclareId(const std::string& id, Component* component) {
    if (!componentIds_.emplace(id, component).second) Fail("the id '" + id + "' is declared twice");
}

// Declared ids win over paths. For "/Door/Hinge" the root name is "Door" and the rest, "Hinge",
// goes to FindChild; "/Door" alone yields the root itself. The first root with a matching name
// decides, and later ones are not tried.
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
    // path_ is copied because the scopes open now will have closed by the time this runs. The
    // lambda holds `this`, so the context must stay in place until ResolveDeferred.
    deferred_.push_back({path_, [this, key = std::move(key), assign = std::move(assign)] {
                             Object* o = FindKey(key);
                             if (o == nullptr) Fail("unknown object '" + key + "'");
                             assign(o);
                         }});
}

void LoadContext::DeferComponent(std::string key, const TypeInfo& type,
                                 std::function<void(Component*)> assign) {
    // `type` is captured by reference and must outlive the deferred call.
    deferred_.push_back({path_, [this, &type, key = std::move(key), assign = std::move(assign)] {
                             if (auto it = componentIds_.find(key); it != componentIds_.end()) {
                                 // A key that names a component settles the matter: a wrong type
                                 // is an error, with no fallback to an object of that name. Only
                                 // other keys are looked up as objects, which are then asked for a
                                 // component of the type.
                                 if (!it->second->type().IsA(type))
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
    // Each entry runs with path_ set to its recorded place, so a Fail inside it reports where the
    // reference was written. An entry must not queue another into the list being run, since
    // growing the vector would invalidate this loop.
    auto run = [this](std::vector<Deferred>& list) {
        for (auto& d : list) {
            auto saved = path_;
            path_ = d.path;
            d.run();
            path_ = saved;
        }
        list.clear();
    };
    // References come first so that the checks can read bound fields. A reference's callback may
    // still call Defer, because checks_ is walked afterwards.
    run(deferred_);
    run(checks_);
}

void LoadContext::LinkToScene(const std::string& scene, const std::string& path, const TypeInfo* component,
                              std::function<bool()> fieldEmpty,
                              std::function<void(Object*, Component*)> assign) {
    if (scene.empty() || path.empty())
        Fail("expected \"Scene:Root/Child\", found '" + scene + ":" + path + "'");
    if (!acceptsSceneLinks_) Fail("only a scene's components may name an object of another scene");
    if (holder_ == nullptr) Fail("only a component's field may name an object of another scene");
    if (listDepth_ > 0) Fail("a list may not name an object of another scene");
    if (store_.Project().BuildIndex(scene) < 0) Fail("unknown scene '" + scene + "' (not in the build list)");
    SceneLink link;
    link.holder = holder_;
    // The place is stored as text because the path will have changed by the time the link is
    // bound.
    link.where = file_ + " at " + Pointer();
    link.scene = scene;
    link.path = path;
    link.component = component;
    link.fieldEmpty = std::move(fieldEmpty);
    link.assign = std::move(assign);
    sceneLinks_.push_back(std::move(link));
}

Asset* LoadContext::LoadAsset(std::string_view path, const TypeInfo& expected) {
    try {
        return store_.LoadAsset(path, expected);
    } catch (const DataError& e) {
        // An error that already names this file passes through unchanged; wrapping it would make
        // the file quote itself.
        if (e.File() == file_) throw;
        Fail("in asset '" + std::string(path) + "': " + e.what());
    }
}

const Object* LoadContext::LoadTemplate(std::string_view path) {
    // A template that reaches itself again would copy itself forever: refused where the loop closes.
    const std::vector<std::string>& reading = store_.templatesBeingRead_;
    const std::string key = DataStore::TemplateKey(path);
    // With A, B and C being read, a request for B finds it second and reports "B -> C -> B"; A is
    // left out because it is not part of the loop. This precedes the depth test, so a loop is
    // reported as a loop.
    if (auto first = std::find(reading.begin(), reading.end(), key); first != reading.end()) {
        std::string cycle;
        for (auto it = first; it != reading.end(); ++it)
            cycle += DataStore::TemplateName(*it) + " -> ";
        Fail("the template includes itself: " + cycle + DataStore::TemplateName(key));
    }
    if (reading.size() >= DataStore::kMaxTemplateNesting)
        Fail("templates nest more than " + std::to_string(DataStore::kMaxTemplateNesting) + " deep");
    try {
        return store_.LoadTemplate(path);
    } catch (const DataError& e) {
        // Every level wraps the message of the one below, so an error deep inside nested templates
        // lists the templates that led to it.
        Fail("in template '" + std::string(path) + "': " + e.what());
    }
}

int LoadContext::LayerIndex(std::string_view name) const {
    return store_.Project().LayerIndex(name);
}

}  // namespace engine
