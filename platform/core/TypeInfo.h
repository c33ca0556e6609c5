#pragma once
// Reflection: what scene data, event lists and scripts may know about a class.
//
// - Each component, data asset and nested record type is declared once (see Reflect.h) with its name, its
//   fields (name and type) and the operations that data may call (at most one argument).
// - Scene loading, template copies, event lists and the program's scripts all go through these tables; no
//   component has hand-written parsing.
// - FieldInfo and OpInfo act on the address of the declaring type (use TypeInfo::Cast to get it).

#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <typeinfo>
#include <vector>

#include "platform/core/Value.h"

namespace engine {

class Component;
class Asset;
class Object;
class LoadContext;
class CloneMap;
class World;
struct TypeInfo;

namespace internal {
class JsonView;  // wraps a JSON value without exposing the JSON library (Reflect.h)
}

// The kind of argument an operation takes from data.
enum class ArgKind { None, Bool, Int, Float, String, Object };
[[nodiscard]] std::string_view ArgKindName(ArgKind kind);

// What a script or event needs to turn text into references.
struct ParseEnv {
    World* world = nullptr;
    // Finds an object by path ("Player/Eyes") in the loaded scenes; nullptr when absent.
    std::function<Object*(std::string_view)> findObject;
};

struct FieldInfo {
    std::string name;
    std::string typeName;                  // "float", "Ref<Camera>", "List<int>", ...
    const TypeInfo* recordType = nullptr;  // for nested records and assets, their type (dotted paths)
    bool isReference = false;              // Ref/AssetRef: dotted paths follow it

    virtual ~FieldInfo() = default;
    [[nodiscard]] virtual Value Get(const void* self) const = 0;
    // Sets from script text; false with `error` when the text does not fit the type.
    virtual bool SetFromText(void* self, std::string_view text, const ParseEnv& env,
                             std::string& error) const = 0;
    virtual void Load(void* self, const internal::JsonView& json, LoadContext& ctx) const = 0;
    virtual void Copy(const void* source, void* target, const CloneMap& map) const = 0;
    // Gives reference fields their names for missing-reference errors.
    virtual void Bind(void* /*self*/) const {}
};

struct OpInfo {
    std::string name;
    ArgKind arg = ArgKind::None;  // the one argument an event list passes; None for several (below)
    std::function<void(void* self, const Value& arg)> call;  // self is the declaring type's address
    // Every parameter of an operation of two or more (scripts call them; see OpWithParams). `call` then
    // receives one Value::List in this order; InvokeOp refuses any other argument.
    std::vector<ArgKind> params{};
};

// An operation of several parameters, for a type's declaration: `fn` gets the arguments as one list, their
// number and kinds already checked.
template <class C>
OpInfo OpWithParams(std::string name, std::vector<ArgKind> params,
                    std::function<void(C&, const Value::List&)> fn) {
    return {std::move(name), ArgKind::None,
            [fn = std::move(fn)](void* self, const Value& args) {
                fn(*static_cast<C*>(self), args.As<Value::List>());
            },
            std::move(params)};
}

struct TypeInfo {
    enum class Kind { Component, Asset, Record };

    std::string name;
    Kind kind = Kind::Record;
    std::type_index cppType = typeid(void);
    const TypeInfo* base = nullptr;
    int executionOrder = 0;  // lower runs earlier in each frame phase; ties in creation order
    std::vector<std::unique_ptr<FieldInfo>> fields;
    std::vector<OpInfo> ops;
    std::function<std::unique_ptr<Component>()> createComponent;
    std::function<std::unique_ptr<Asset>()> createAsset;
    // From the most general handle of this kind (Component*, Asset*, or the record's own address) to the
    // address of this exact type. Records use identity.
    void* (*cast)(void*) = nullptr;

    [[nodiscard]] const FieldInfo* FindField(std::string_view fieldName) const;  // walks the bases
    [[nodiscard]] const OpInfo* FindOp(std::string_view opName) const;           // walks the bases
    // The type among this one and its bases that declares `opName` / `fieldName`, for casting.
    [[nodiscard]] const TypeInfo* OpOwner(std::string_view opName) const;
    [[nodiscard]] const TypeInfo* FieldOwner(std::string_view fieldName) const;
    [[nodiscard]] bool IsA(const TypeInfo& other) const;
    [[nodiscard]] int EffectiveOrder() const { return executionOrder; }
    // Calls `fn(owner, field)` for every field, bases first.
    void ForEachField(const std::function<void(const TypeInfo& owner, const FieldInfo& field)>& fn) const;
};

// The one table of declared types.
class Registry {
  public:
    static Registry& Instance();

    TypeInfo& Add(std::string name, TypeInfo::Kind kind, std::type_index cppType);
    [[nodiscard]] const TypeInfo* Find(std::string_view name) const;
    [[nodiscard]] const TypeInfo* Find(std::type_index cppType) const;
    [[nodiscard]] std::vector<const TypeInfo*> All() const;

  private:
    std::map<std::string, std::unique_ptr<TypeInfo>, std::less<>> byName_;
    std::map<std::type_index, TypeInfo*> byType_;
};

namespace internal {
[[nodiscard]] std::string DemangledName(const std::type_info& type);
}  // namespace internal

// The declared type of T. A component type nobody declared is added with no fields and no operations, under
// its C++ name, so code (and tests) may add it to objects.
template <class T>
const TypeInfo& TypeOf() {
    static const TypeInfo* cached = nullptr;
    if (cached == nullptr) {
        Registry& r = Registry::Instance();
        cached = r.Find(std::type_index(typeid(T)));
        if (cached == nullptr) {
            static_assert(std::is_base_of_v<Component, T>, "only components are declared on first use");
            TypeInfo& t = r.Add(internal::DemangledName(typeid(T)), TypeInfo::Kind::Component, typeid(T));
            if constexpr (!std::is_abstract_v<T>)
                t.createComponent = [] { return std::unique_ptr<Component>(new T()); };
            t.cast = [](void* p) -> void* { return static_cast<T*>(static_cast<Component*>(p)); };
            cached = &t;
        }
    }
    return *cached;
}

// What an operation takes, as messages name it: "string", "none", "2 arguments (string, int)".
[[nodiscard]] std::string SignatureOf(const OpInfo& op);

// Invokes an operation on a component or asset, with the argument converted to the operation's kind; an
// operation of several parameters takes a Value::List of their kinds or throws std::invalid_argument.
// Exceptions (MissingReference included) propagate: callers are dispatch boundaries.
void InvokeOp(Component& target, const OpInfo& op, const Value& arg);

}  // namespace engine
