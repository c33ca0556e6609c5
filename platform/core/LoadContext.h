#pragma once
// The state of one data file being read: where the reader is in it (a JSON pointer), the ids the file
// declares and the references still to bind once every object of the file exists.
//
// - Made by DataStore for each scene, template and asset file; field traits (FieldTraits.h) receive it to
//   report errors at the current place and to defer references.
// - Fail throws the DataError naming the file, the pointer and the fault.

#include <cstddef>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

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
};

}  // namespace engine
