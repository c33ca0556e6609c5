/*
 * Turns member and method pointers of a C++ class into the type-erased tables of its TypeInfo. A
 * Declare call registers the type, sets its factory and cast, empties the field table and returns
 * a builder, whose chained calls then append to that same TypeInfo. The stored accessors take a
 * void* that must be the address of the declaring class C, which is what the TypeInfo's cast
 * function yields, so callers cast before they use a field or an operation. A base type has to be
 * declared before a type that names it.
 */
#pragma once
// Declaring a type's fields and operations to the registry (TypeBuilder), and the Declare* calls that start
// it. See Reflect.h for the usage; FieldTraits.h for the field types.

#include <functional>
#include <memory>
#include <stdexcept>
#include <string>
#include <type_traits>

#include "platform/core/FieldTraits.h"

namespace engine {

namespace internal {

template <class C, class T>
class MemberField final : public FieldInfo {
  public:
    using Traits = FieldTraits<T>;
    MemberField(std::string fieldName, T C::*member) : member_(member) {
        name = std::move(fieldName);
        typeName = Traits::Name();
        isReference = IsRef<T>::value;
    }
    [[nodiscard]] Value Get(const void* self) const override {
        return Traits::Get(static_cast<const C*>(self)->*member_);
    }
    bool SetFromText(void* self, std::string_view text, const ParseEnv& env,
                     std::string& error) const override {
        return Traits::Parse(static_cast<C*>(self)->*member_, text, env, error);
    }
    // The label goes on after the load, as it does in Copy, so the slot carries its field name
    // whatever was just written into it.
    void Load(void* self, const JsonView& json, LoadContext& ctx) const override {
        T& slot = static_cast<C*>(self)->*member_;
        Traits::Load(slot, json.get(), ctx);
        Traits::Label(slot, name.c_str());
    }
    void Copy(const void* source, void* target, const CloneMap& map) const override {
        T& slot = static_cast<C*>(target)->*member_;
        Traits::Copy(static_cast<const C*>(source)->*member_, slot, map);
        Traits::Label(slot, name.c_str());
    }
    void Bind(void* self) const override { Traits::Label(static_cast<C*>(self)->*member_, name.c_str()); }

  private:
    T C::*member_;
};

// Maps a parameter type to its kind at compile time. References and const are stripped first, so
// const std::string& and std::string both give String; enums travel as Int and doubles as Float.
// The assertion depends on D, so it fires just for a type that matched no branch.
template <class A>
constexpr ArgKind ArgKindOf() {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, int> || std::is_enum_v<D>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string> || std::is_same_v<D, std::string_view>)
        return ArgKind::String;
    else if constexpr (std::is_same_v<D, Object*> || std::is_same_v<D, Ref<Object>>)
        return ArgKind::Object;
    else
        static_assert(sizeof(D) == 0, "operations take bool, int, enum, float, string or Object*");
}

// Converts for the same set of types that ArgKindOf accepts. Numbers convert leniently: 2 reaches
// a float parameter as 2.0, and 2.7 reaches an int as 2. A std::string parameter takes the printed
// form of any other value, so 1.5 arrives as the text 1.5. A string_view points into v itself, so
// a value that holds no string gives an empty view rather than a view of a temporary.
template <class A>
std::remove_cvref_t<A> ConvertArg(const Value& v) {
    using D = std::remove_cvref_t<A>;
    if constexpr (std::is_same_v<D, bool>)
        return v.AsBool();
    else if constexpr (std::is_same_v<D, int>)
        return v.AsInt();
    else if constexpr (std::is_enum_v<D>)
        return static_cast<D>(v.AsInt());
    else if constexpr (std::is_same_v<D, float> || std::is_same_v<D, double>)
        return static_cast<D>(v.AsFloat());
    else if constexpr (std::is_same_v<D, std::string>)
        return v.Is<std::string>() ? v.As<std::string>() : v.ToString();
    else if constexpr (std::is_same_v<D, std::string_view>)
        return v.Is<std::string>() ? std::string_view(v.As<std::string>()) : std::string_view();
    else if constexpr (std::is_same_v<D, Object*> || std::is_same_v<D, Ref<Object>>)
        return v.Is<Object*>() ? v.As<Object*>() : nullptr;
}

}  // namespace internal

// Owns nothing: it writes straight into the referenced TypeInfo, so a declaration takes effect
// call by call and the builder can be dropped afterwards.
template <class C>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class B>
    TypeBuilder& Base() {
        // Found by C++ type, so the base's registered name does not matter. A missing base throws,
        // because a null base would silently cut the inherited fields and operations off from
        // lookups.
        const TypeInfo* base = Registry::Instance().Find(typeid(B));
        if (base == nullptr) throw std::logic_error(info_.name + ": declare the base type first");
        info_.base = base;
        return *this;
    }
    // Lower runs earlier within each frame phase (the input manager first, and so on).
    TypeBuilder& Order(int executionOrder) {
        info_.executionOrder = executionOrder;
        return *this;
    }
    // For an inherited member, &C::x has the type of a pointer into the base, so B is deduced
    // separately from C. The cast to a member of C lets the accessor start from a C address.
    template <class B, class T>
    TypeBuilder& Field(const char* name, T B::*member) {
        static_assert(std::is_base_of_v<B, C> || std::is_same_v<B, C>);
        info_.fields.push_back(
            std::make_unique<internal::MemberField<C, T>>(name, static_cast<T C::*>(member)));
        return *this;
    }
    template <class B, class R>
    TypeBuilder& Op(const char* name, R (B::*fn)()) {
        static_assert(std::is_base_of_v<B, C> || std::is_same_v<B, C>);
        info_.ops.push_back(
            {name, ArgKind::None, [fn](void* self, const Value&) { (static_cast<C*>(self)->*fn)(); }});
        return *this;
    }
    // A const method has a different pointer type and would not match the overload above. The
    // result is discarded here too.
    template <class B, class R>
    TypeBuilder& Op(const char* name, R (B::*fn)() const) {
        static_assert(std::is_base_of_v<B, C> || std::is_same_v<B, C>);
        info_.ops.push_back(
            {name, ArgKind::None, [fn](void* self, const Value&) { (static_cast<C*>(self)->*fn)(); }});
        return *this;
    }
    // The argument is converted at call time into a temporary that lives until the method returns,
    // so a method taking a reference or a view must copy what it wants to keep.
    template <class B, class R, class A>
    TypeBuilder& Op(const char* name, R (B::*fn)(A)) {
        static_assert(std::is_base_of_v<B, C> || std::is_same_v<B, C>);
        info_.ops.push_back({name, internal::ArgKindOf<A>(), [fn](void* self, const Value& v) {
                                 (static_cast<C*>(self)->*fn)(internal::ConvertArg<A>(v));
                             }});
        return *this;
    }
    // An operation written as code, for names that differ from the method or adapters.
    TypeBuilder& Op(const char* name, ArgKind arg, std::function<void(C&, const Value&)> fn) {
        info_.ops.push_back({name, arg, [fn](void* self, const Value& v) { fn(*static_cast<C*>(self), v); }});
        return *this;
    }
    [[nodiscard]] TypeInfo& Info() { return info_; }

  private:
    TypeInfo& info_;
};

template <class C>
TypeBuilder<C> DeclareComponent(const char* name) {
    static_assert(std::is_base_of_v<Component, C>);
    TypeInfo& t = Registry::Instance().Add(name, TypeInfo::Kind::Component, typeid(C));
    // An abstract class gets no factory; CloneTree tests for that and skips such components.
    if constexpr (!std::is_abstract_v<C>) {
        t.createComponent = [] { return std::unique_ptr<Component>(new C()); };
    }
    // The void* must have been made from a Component*. Going back through Component* lets the
    // compiler adjust the address when C holds its Component part at an offset.
    t.cast = [](void* p) -> void* { return static_cast<C*>(static_cast<Component*>(p)); };
    // Add may return an entry that was declared before; without this a second declaration would
    // list its fields and operations twice.
    t.fields.clear();
    t.ops.clear();
    return TypeBuilder<C>(t);
}

template <class C>
TypeBuilder<C> DeclareAsset(const char* name) {
    static_assert(std::is_base_of_v<Asset, C>);
    TypeInfo& t = Registry::Instance().Add(name, TypeInfo::Kind::Asset, typeid(C));
    if constexpr (!std::is_abstract_v<C>) {
        t.createAsset = [] { return std::unique_ptr<Asset>(new C()); };
    }
    // As for components, but the handle must have been made from an Asset*.
    t.cast = [](void* p) -> void* { return static_cast<C*>(static_cast<Asset*>(p)); };
    t.fields.clear();
    t.ops.clear();
    return TypeBuilder<C>(t);
}

template <class R>
TypeBuilder<R> DeclareRecord(const char* name) {
    TypeInfo& t = Registry::Instance().Add(name, TypeInfo::Kind::Record, typeid(R));
    // Records share no common base, so the handle is already the record's own address.
    t.cast = [](void* p) { return p; };
    t.fields.clear();
    return TypeBuilder<R>(t);
}

}  // namespace engine
