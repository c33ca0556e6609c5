#pragma once
// While a tree is copied: which source object or component became which copy. References into the copied
// tree follow the copy; references outside it stay as they were.

#include <unordered_map>

namespace engine {

class Object;
class Component;

class CloneMap {
  public:
    void Add(const Object* source, Object* copy) { objects_[source] = copy; }
    void Add(const Component* source, Component* copy) { components_[source] = copy; }
    [[nodiscard]] Object* Map(Object* source) const {
        auto it = objects_.find(source);
        return it == objects_.end() ? source : it->second;
    }
    [[nodiscard]] Component* Map(Component* source) const {
        auto it = components_.find(source);
        return it == components_.end() ? source : it->second;
    }

  private:
    std::unordered_map<const Object*, Object*> objects_;
    std::unordered_map<const Component*, Component*> components_;
};

}  // namespace engine
