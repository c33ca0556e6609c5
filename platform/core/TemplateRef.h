#pragma once
// A reference to an object template (data/templates/<path>.json). World::Instantiate copies it.

#include <string>

namespace engine {

class Object;

class TemplateRef {
  public:
    TemplateRef() = default;
    TemplateRef(std::string path, const Object* prototype) : path_(std::move(path)), prototype_(prototype) {}
    [[nodiscard]] explicit operator bool() const { return prototype_ != nullptr; }
    [[nodiscard]] const std::string& Path() const { return path_; }
    [[nodiscard]] const Object* Prototype() const { return prototype_; }
    bool operator==(const TemplateRef& o) const { return prototype_ == o.prototype_; }

  private:
    std::string path_;
    const Object* prototype_ = nullptr;  // owned by the world's DataStore
};

}  // namespace engine
