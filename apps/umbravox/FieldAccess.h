#pragma once
// How scripts name things: OBJECT COMPONENT FIELD.
//
// - OBJECT is a path of names joined by '/' from a root ("Player/Eyes"), or '*' for the one object in the
//   loaded scenes that carries COMPONENT (an error when none or several do).
// - COMPONENT is a declared component type name, or '.' for the object itself (active, activeInHierarchy,
//   layer, tag, name, position, localPosition, rotation).
// - FIELD may be a dotted path that follows references ("dias.text", "currentHeldObject.name"). On a
//   component, "enabled" is its flag and "active" / "name" are its object's.
// - Every failure is a FieldError whose text says which part was not found.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Value.h"

namespace engine {
class World;
class Object;
class Component;
struct TypeInfo;
}  // namespace engine

namespace umbravox::app {

class FieldError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct FieldTarget {
    engine::Object* object = nullptr;
    engine::Component* component = nullptr;  // null for '.'
};

class FieldAccess {
  public:
    explicit FieldAccess(engine::World& world) : world_(world) {}

    [[nodiscard]] FieldTarget Resolve(std::string_view objectPath, std::string_view componentName) const;
    [[nodiscard]] engine::Value Read(std::string_view objectPath, std::string_view componentName,
                                     std::string_view fieldPath) const;
    void Write(std::string_view objectPath, std::string_view componentName, std::string_view fieldPath,
               std::string_view text) const;
    [[nodiscard]] engine::Object* FindObject(std::string_view path) const;  // nullptr when absent

  private:
    engine::World& world_;
};

// `actual OP expected` as `expect` means it: numbers with a small tolerance, vectors by component, strings
// exactly, "contains" on text and lists. False with `why` set when the two cannot be compared.
[[nodiscard]] bool CompareValue(const engine::Value& actual, std::string_view op, std::string_view expected,
                                std::string& why);

}  // namespace umbravox::app
