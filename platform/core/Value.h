#pragma once
// A dynamically typed value: what event lists pass as their constant argument, what scripts read with
// `print` and compare with `expect`, and what reflection hands out for a field.

#include <string>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

class Object;
class Component;
struct TypeInfo;

// A pointer into reflected data that is neither an object nor a component (a data asset, a nested struct).
struct RecordLink {
    void* address = nullptr;
    const TypeInfo* type = nullptr;
    std::string label;  // how it prints (an asset's file name)
};

class Value {
  public:
    using List = std::vector<Value>;
    using Storage = std::variant<std::monostate, bool, int, float, std::string, Vec2, Vec3, Vec4, Quat,
                                 Object*, Component*, RecordLink, List>;

    Value() = default;
    Value(bool v) : v_(v) {}                        // NOLINT: values convert implicitly
    Value(int v) : v_(v) {}                         // NOLINT
    Value(float v) : v_(v) {}                       // NOLINT
    Value(double v) : v_(static_cast<float>(v)) {}  // NOLINT
    Value(const char* v) : v_(std::string(v)) {}    // NOLINT
    Value(std::string v) : v_(std::move(v)) {}      // NOLINT
    Value(Vec2 v) : v_(v) {}                        // NOLINT
    Value(Vec3 v) : v_(v) {}                        // NOLINT
    Value(Vec4 v) : v_(v) {}                        // NOLINT
    Value(Quat v) : v_(v) {}                        // NOLINT
    Value(Object* v) : v_(v) {}                     // NOLINT
    Value(Component* v) : v_(v) {}                  // NOLINT
    Value(RecordLink v) : v_(std::move(v)) {}       // NOLINT
    Value(List v) : v_(std::move(v)) {}             // NOLINT

    [[nodiscard]] bool IsNull() const;
    [[nodiscard]] bool IsNumber() const { return Is<int>() || Is<float>() || Is<bool>(); }
    template <class T>
    [[nodiscard]] bool Is() const {
        return std::holds_alternative<T>(v_);
    }
    template <class T>
    [[nodiscard]] const T& As() const {
        return std::get<T>(v_);
    }
    [[nodiscard]] const Storage& Raw() const { return v_; }

    [[nodiscard]] float AsFloat() const;  // numbers and bools; 0 otherwise
    [[nodiscard]] int AsInt() const;
    [[nodiscard]] bool AsBool() const;
    // How scripts and transcripts print it: numbers in shortest form, vectors as "(x, y, z)", objects by
    // name, components as "Name (Type)", null as "null", lists as "[a, b]".
    [[nodiscard]] std::string ToString() const;

  private:
    Storage v_;
};

// Formats a float as scripts show it: up to 4 decimals, trailing zeros dropped ("1.5", "2", "-0.25").
[[nodiscard]] std::string FormatFloat(float v);

}  // namespace engine
