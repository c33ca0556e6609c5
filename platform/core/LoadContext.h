#pragma once
// The state of one data file being read: where the reader is in it (a JSON pointer), the ids the file
// declares and the references still to bind once every object of the file exists.
//
// - Made by DataStore for each scene, template and asset file; field traits (FieldTraits.h) receive it to
//   report errors at the current place and to defer references.
// - Fail throws the DataError naming the file, the pointer and the fault.
// - A scene file's context also gathers the fields that name objects of other scenes (SceneLinks.h); the
//   data store keeps them until that scene goes live.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/SceneLinks.h"

namespace engine {

class Asset;
class Component;
class DataStore;
class Object;
class World;
struct TypeInfo;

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

    // The component whose fields are being read, for the references that wait for another scene.
    class Holder {
      public:
        Holder(LoadContext& ctx, Component* component) : ctx_(ctx), saved_(ctx.holder_) {
            ctx_.holder_ = component;
        }
        ~Holder() { ctx_.holder_ = saved_; }
        Holder(const Holder&) = delete;
        Holder& operator=(const Holder&) = delete;

      private:
        LoadContext& ctx_;
        Component* saved_;
    };
    // Marks the elements of a list being read: their places move, so no reference there may wait.
    class InList {
      public:
        explicit InList(LoadContext& ctx) : ctx_(ctx) { ++ctx_.listDepth_; }
        ~InList() { --ctx_.listDepth_; }
        InList(const InList&) = delete;
        InList& operator=(const InList&) = delete;

      private:
        LoadContext& ctx_;
    };
    // Scene files only: their components may name objects of other scenes.
    void AcceptSceneLinks() { acceptsSceneLinks_ = true; }
    // A field written "Scene:Path" (`component` null for an object field): checked here, bound when the
    // named scene is live (SceneLinks). A load error in a template or asset, outside a component, in a list, or for a
    // scene not in the build list.
    void LinkToScene(const std::string& scene, const std::string& path, const TypeInfo* component,
                     std::function<bool()> fieldEmpty, std::function<void(Object*, Component*)> assign);
    [[nodiscard]] std::vector<SceneLink> TakeSceneLinks() { return std::move(sceneLinks_); }

    // Errors inside the other file come back as this file's error at the current place, quoting the
    // other file's own message (which names that file).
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
    Component* holder_ = nullptr;
    int listDepth_ = 0;
    bool acceptsSceneLinks_ = false;
    std::vector<SceneLink> sceneLinks_;
};

}  // namespace engine
