#pragma once
// A loaded scene: a named set of root objects. The World owns scenes; a scene owns its roots.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

class Object;
class World;

class Scene {
  public:
    Scene(World& world, std::string name, int handle);
    ~Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;

    [[nodiscard]] const std::string& name() const { return name_; }
    [[nodiscard]] int handle() const { return handle_; }  // unique per load, never reused
    [[nodiscard]] World& world() const { return *world_; }
    [[nodiscard]] bool IsLoaded() const { return loaded_; }  // false for prototypes and while unloading
    [[nodiscard]] const std::vector<std::unique_ptr<Object>>& Roots() const { return roots_; }
    [[nodiscard]] Object* FindRoot(std::string_view name) const;
    // A path of names from a root ("Player/Eyes"); nullptr when absent.
    [[nodiscard]] Object* Find(std::string_view path) const;

  private:
    friend class World;
    friend class Object;

    World* world_;
    std::string name_;
    int handle_;
    bool loaded_ = false;
    bool unloading_ = false;  // UnloadScene ran: a second call does nothing
    std::vector<std::unique_ptr<Object>> roots_;
};

}  // namespace engine
