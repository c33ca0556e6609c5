#pragma once
// Declaring types to the registry. Include this only from the .cpp that declares a subsystem's types.
//
//     void RegisterDoorTypes() {
//         DeclareComponent<Door>("Door")
//             .Base<Interactable>()
//             .Field("speed", &Door::speed)
//             .Field("onOpen", &Door::onOpen)
//             .Op("Open", &Door::Open)
//             .Op("SetLocked", &Door::SetLocked);   // one argument: bool, int, float, string, enum or
//             Object*
//     }
//
// Field types: bool, int, float, double, std::string, Vec2, Vec3, Vec4/Color, Quat (Euler degrees in data),
// enums (an int or, with EnumNames, a name), Ref<Object>, Ref<SomeComponent>, AssetRef<SomeAsset>,
// TemplateRef, EventList, std::vector of any of these, and records (structs declared with DeclareRecord).

#include <charconv>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/CloneMap.h"
#include "platform/core/Component.h"
#include "platform/core/DataStore.h"
#include "platform/core/EnumNames.h"
#include "platform/core/EventList.h"
#include "platform/core/Json.h"
#include "platform/core/Object.h"
#include "platform/core/TemplateRef.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace engine {

namespace internal {

bool ParseFloatText(std::string_view text, float& out);
bool ParseIntText(std::string_view text, int& out);
bool ParseBoolText(std::string_view text, bool& out);
bool ParseVectorText(std::string_view text, float* out, int count);
std::string JsonKind(const Json& j);
float ReadNumber(const Json& j, LoadContext& ctx);
void ReadFloats(const Json& j, LoadContext& ctx, float* out, int count);

template <class E>
constexpr int EnumNameCount() {
    // A declared enum has an array of names; the default has a null pointer. Testing the type, not the
    // pointer, keeps this a constant expression under the sanitizers too.
    using Names = std::remove_cv_t<decltype(EnumNames<E>::names)>;
    if constexpr (std::is_array_v<Names>) {
        return static_cast<int>(std::extent_v<Names>);
    } else {
        return 0;
    }
}

template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsAssetRef : std::false_type {};
template <class T>
struct IsAssetRef<AssetRef<T>> : std::true_type {};
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};

}  // namespace internal

// How one field type loads, copies, prints and parses. Specialised below.
template <class T, class Enable = void>
struct FieldTraits;

#define UVX_SIMPLE_FIELD_COPY                             \
    static void Copy(const T& s, T& d, const CloneMap&) { \
        d = s;                                            \
    }                                                     \
    static void Label(T&, const char*) {}

template <>
struct FieldTraits<bool> {
    using T = bool;
    static std::string Name() { return "bool"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (!j.is_boolean()) ctx.Fail("expected true or false, found " + internal::JsonKind(j));
        out = j.get<bool>();
    }
    static Value Get(const T& v) { return Value(v); }
    static bool Parse(T& out, std::string_view text, const ParseEnv&, std::string& err) {
        if (internal::ParseBoolText(text, out)) return true;
        err = "expected true or false";
        return false;
    }
    UVX_SIMPLE_FIELD_COPY
};

template <>
struct FieldTraits<int> {
    using T = int;
    static std::string Name() { return "int"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (!j.is_number_integer()) ctx.Fail("expected a whole number, found " + internal::JsonKind(j));
        out = j.get<int>();
    }
    static Value Get(const T& v) { return Value(v); }
    static bool Parse(T& out, std::string_view text, const ParseEnv&, std::string& err) {
        if (internal::ParseIntText(text, out)) return true;
        err = "expected a whole number";
        return false;
    }
    UVX_SIMPLE_FIELD_COPY
};

template <>
struct FieldTraits<float> {
    using T = float;
    static std::string Name() { return "float"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) { out = internal::ReadNumber(j, ctx); }
    static Value Get(const T& v) { return Value(v); }
    static bool Parse(T& out, std::string_view text, const ParseEnv&, std::string& err) {
        if (internal::ParseFloatText(text, out)) return true;
        err = "expected a number";
        return false;
    }
    UVX_SIMPLE_FIELD_COPY
};

template <>
struct FieldTraits<double> {
    using T = double;
    static std::string Name() { return "float"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) { out = internal::ReadNumber(j, ctx); }
    static Value Get(const T& v) { return Value(v); }
    static bool Parse(T& out, std::string_view text, const ParseEnv&, std::string& err) {
        float f = 0.f;
        if (!internal::ParseFloatText(text, f)) {
            err = "expected a number";
            return false;
        }
        out = f;
        return true;
    }
    UVX_SIMPLE_FIELD_COPY
};

template <>
struct FieldTraits<std::string> {
    using T = std::string;
    static std::string Name() { return "string"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (!j.is_string()) ctx.Fail("expected a string, found " + internal::JsonKind(j));
        out = j.get<std::string>();
    }
    static Value Get(const T& v) { return Value(v); }
    static bool Parse(T& out, std::string_view text, const ParseEnv&, std::string&) {
        out = std::string(text);
        return true;
    }
    UVX_SIMPLE_FIELD_COPY
};

template <class V, int N>
struct VectorFieldTraits {
    using T = V;
    static std::string Name() { return "Vec" + std::to_string(N); }
    static void Load(T& out, const Json& j, LoadContext& ctx) { internal::ReadFloats(j, ctx, &out[0], N); }
    static Value Get(const T& v) { return Value(v); }
    static bool Parse(T& out, std::string_view text, const ParseEnv&, std::string& err) {
        if (internal::ParseVectorText(text, &out[0], N)) return true;
        err = "expected " + std::to_string(N) + " numbers like (1, 2, 3)";
        return false;
    }
    UVX_SIMPLE_FIELD_COPY
};
template <>
struct FieldTraits<Vec2> : VectorFieldTraits<Vec2, 2> {};
template <>
struct FieldTraits<Vec3> : VectorFieldTraits<Vec3, 3> {};
template <>
struct FieldTraits<Vec4> : VectorFieldTraits<Vec4, 4> {};

template <>
struct FieldTraits<Quat> {
    using T = Quat;
    static std::string Name() { return "rotation"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        Vec3 e{0.f};
        internal::ReadFloats(j, ctx, &e[0], 3);
        out = math::Euler(e);
    }
    static Value Get(const T& v) { return Value(v); }
    static bool Parse(T& out, std::string_view text, const ParseEnv&, std::string& err) {
        Vec3 e{0.f};
        if (!internal::ParseVectorText(text, &e[0], 3)) {
            err = "expected Euler angles like (0, 90, 0)";
            return false;
        }
        out = math::Euler(e);
        return true;
    }
    UVX_SIMPLE_FIELD_COPY
};

// An enum named in data by a fixed list of names, one per value from 0: a name not in the list or a number
// out of range is a load error. Enums with EnumNames use it; a file may also name an enum's values
// locally:
//     inline constexpr const char* kModeNames[] = {"if", "ifNot"};
//     template <> struct FieldTraits<Mode> : EnumFieldTraits<Mode, kModeNames> {};
template <class E, const auto& Names>
struct EnumFieldTraits {
    using T = E;
    static constexpr int kCount = static_cast<int>(std::size(Names));

    static std::string Name() { return "enum"; }
    static bool FromName(std::string_view name, T& out) {
        for (int i = 0; i < kCount; ++i)
            if (name == Names[i]) {
                out = static_cast<E>(i);
                return true;
            }
        return false;
    }
    static bool FromIndex(int i, T& out) {
        if (i < 0 || i >= kCount) return false;
        out = static_cast<E>(i);
        return true;
    }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (j.is_number_integer()) {
            if (!FromIndex(j.get<int>(), out)) ctx.Fail("no value number " + std::to_string(j.get<int>()));
        } else if (j.is_string()) {
            if (!FromName(j.get<std::string>(), out))
                ctx.Fail("unknown value '" + j.get<std::string>() + "'");
        } else {
            ctx.Fail("expected a value name or number, found " + internal::JsonKind(j));
        }
    }
    static Value Get(const T& v) {
        int i = static_cast<int>(v);
        return i >= 0 && i < kCount ? Value(std::string(Names[i])) : Value(i);
    }
    static bool Parse(T& out, std::string_view text, const ParseEnv&, std::string& err) {
        int i = 0;
        if ((internal::ParseIntText(text, i) && FromIndex(i, out)) || FromName(text, out)) return true;
        err = "unknown value '" + std::string(text) + "'";
        return false;
    }
    UVX_SIMPLE_FIELD_COPY
};

// Enums without names read and write plain numbers.
template <class E>
struct PlainEnumFieldTraits {
    using T = E;
    static std::string Name() { return "enum"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (!j.is_number_integer()) ctx.Fail("expected a whole number, found " + internal::JsonKind(j));
        out = static_cast<E>(j.get<int>());
    }
    static Value Get(const T& v) { return Value(static_cast<int>(v)); }
    static bool Parse(T& out, std::string_view text, const ParseEnv&, std::string& err) {
        int i = 0;
        if (internal::ParseIntText(text, i)) {
            out = static_cast<E>(i);
            return true;
        }
        err = "expected a whole number, found '" + std::string(text) + "'";
        return false;
    }
    UVX_SIMPLE_FIELD_COPY
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>>
    : std::conditional_t<(internal::EnumNameCount<E>() > 0), EnumFieldTraits<E, EnumNames<E>::names>,
                         PlainEnumFieldTraits<E>> {};

// Ref<Object> and Ref<SomeComponent>.
template <class U>
struct FieldTraits<Ref<U>> {
    using T = Ref<U>;
    static constexpr bool kObject = std::is_same_v<U, Object>;
    static std::string Name() {
        if constexpr (kObject) {
            return "Ref<Object>";
        } else {
            return "Ref<" + TypeOf<U>().name + ">";
        }
    }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            out.Reset();
            return;
        }
        if (!j.is_string())
            ctx.Fail("expected a reference (an id or a /path), found " + internal::JsonKind(j));
        T* slot = &out;
        if constexpr (kObject) {
            ctx.DeferObject(j.get<std::string>(), [slot](Object* o) { *slot = o; });
        } else {
            ctx.DeferComponent(j.get<std::string>(), TypeOf<U>(),
                               [slot](Component* c) { *slot = dynamic_cast<U*>(c); });
        }
    }
    static Value Get(const T& v) {
        if constexpr (kObject) {
            return Value(v.TryGet());
        } else {
            return Value(static_cast<Component*>(v.TryGet()));
        }
    }
    static bool Parse(T& out, std::string_view text, const ParseEnv& env, std::string& err) {
        if (text == "null" || text.empty()) {
            out.Reset();
            return true;
        }
        Object* o = env.findObject ? env.findObject(text) : nullptr;
        if (o == nullptr) {
            err = "no object at '" + std::string(text) + "'";
            return false;
        }
        if constexpr (kObject) {
            out = o;
        } else {
            U* c = o->GetComponent<U>();
            if (c == nullptr) {
                err = "'" + std::string(text) + "' has no " + TypeOf<U>().name;
                return false;
            }
            out = c;
        }
        return true;
    }
    static void Copy(const T& s, T& d, const CloneMap& map) {
        U* target = s.TryGet();
        if (target == nullptr) {
            d = s;  // keeps "destroyed" versus "never assigned"
            return;
        }
        if constexpr (kObject) {
            d = map.Map(target);
        } else {
            d = static_cast<U*>(map.Map(static_cast<Component*>(target)));
        }
    }
    static void Label(T& v, const char* name) { v.SetFieldName(name); }
};

template <class A>
struct FieldTraits<AssetRef<A>> {
    using T = AssetRef<A>;
    static std::string Name() { return "Asset<" + Registry::Instance().Find(typeid(A))->name + ">"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Fail("expected an asset path, found " + internal::JsonKind(j));
        const TypeInfo* type = Registry::Instance().Find(typeid(A));
        if (type == nullptr) ctx.Fail("asset type is not declared");
        out = static_cast<A*>(ctx.LoadAsset(j.get<std::string>(), *type));
    }
    static Value Get(const T& v) {
        A* a = v.TryGet();
        if (a == nullptr) return Value();
        return Value(RecordLink{static_cast<void*>(static_cast<Asset*>(a)), &a->Type(), a->Path()});
    }
    static bool Parse(T& out, std::string_view text, const ParseEnv& env, std::string& err) {
        if (text == "null") {
            out = nullptr;
            return true;
        }
        try {
            LoadContext ctx(*env.world, env.world->data(), "(script)");
            out = static_cast<A*>(ctx.LoadAsset(text, *Registry::Instance().Find(typeid(A))));
            return true;
        } catch (const std::exception& e) {
            err = e.what();
            return false;
        }
    }
    static void Copy(const T& s, T& d, const CloneMap&) { d = s.TryGet(); }
    static void Label(T& v, const char* name) { v.SetFieldName(name); }
};

template <>
struct FieldTraits<TemplateRef> {
    using T = TemplateRef;
    static std::string Name() { return "Template"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            out = TemplateRef();
            return;
        }
        if (!j.is_string()) ctx.Fail("expected a template path, found " + internal::JsonKind(j));
        std::string path = j.get<std::string>();
        out = TemplateRef(path, ctx.LoadTemplate(path));
    }
    static Value Get(const T& v) { return Value(v.Path().empty() ? Value() : Value(v.Path())); }
    static bool Parse(T&, std::string_view, const ParseEnv&, std::string& err) {
        err = "templates cannot be set from a script";
        return false;
    }
    static void Copy(const T& s, T& d, const CloneMap&) { d = s; }
    static void Label(T&, const char*) {}
};

template <>
struct FieldTraits<EventList> {
    using T = EventList;
    static std::string Name() { return "EventList"; }
    static void Load(T& out, const Json& j, LoadContext& ctx);
    static Value Get(const T& v) { return Value(static_cast<int>(v.Size())); }
    static bool Parse(T&, std::string_view, const ParseEnv&, std::string& err) {
        err = "event lists cannot be set from a script";
        return false;
    }
    static void Copy(const T& s, T& d, const CloneMap& map);
    static void Label(T&, const char*) {}
};

template <class E>
struct FieldTraits<std::vector<E>> {
    using T = std::vector<E>;
    using Inner = FieldTraits<E>;
    static std::string Name() { return "List<" + Inner::Name() + ">"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list, found " + internal::JsonKind(j));
        out.clear();
        out.resize(j.size());  // sized first: deferred references point into the elements
        for (std::size_t i = 0; i < j.size(); ++i) {
            LoadContext::Scope s(ctx, i);
            Inner::Load(out[i], j[i], ctx);
        }
    }
    static Value Get(const T& v) {
        Value::List list;
        for (const auto& e : v)
            list.push_back(Inner::Get(e));
        return Value(std::move(list));
    }
    static bool Parse(T&, std::string_view, const ParseEnv&, std::string& err) {
        err = "lists cannot be set from a script";
        return false;
    }
    static void Copy(const T& s, T& d, const CloneMap& map) {
        d.clear();
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i)
            Inner::Copy(s[i], d[i], map);
    }
    static void Label(T& v, const char* name) {
        for (auto& e : v)
            Inner::Label(e, name);
    }
};

// Records: plain structs declared with DeclareRecord, loaded from a JSON object of their fields.
template <class R>
struct FieldTraits<
    R, std::enable_if_t<
           std::is_class_v<R> && std::is_default_constructible_v<R> && !std::is_base_of_v<Component, R> &&
           !std::is_base_of_v<Asset, R> && !internal::IsRef<R>::value && !internal::IsAssetRef<R>::value &&
           !internal::IsVector<R>::value && !std::is_same_v<R, std::string> && !std::is_same_v<R, Vec2> &&
           !std::is_same_v<R, Vec3> && !std::is_same_v<R, Vec4> && !std::is_same_v<R, Quat> &&
           !std::is_same_v<R, TemplateRef> && !std::is_same_v<R, EventList>>> {
    using T = R;
    static const TypeInfo& Info() {
        const TypeInfo* t = Registry::Instance().Find(typeid(R));
        if (t == nullptr) throw std::logic_error("record type used as a field is not declared");
        return *t;
    }
    static std::string Name() { return Info().name; }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (!j.is_object())
            ctx.Fail("expected an object of " + Info().name + " fields, found " + internal::JsonKind(j));
        ReadFields(internal::JsonView(j), ctx, Info(), &out);
    }
    static Value Get(const T& v) {
        return Value(RecordLink{const_cast<R*>(&v), &Info(), Info().name});
    }  // NOLINT
    static bool Parse(T&, std::string_view, const ParseEnv&, std::string& err) {
        err = "set the record's fields one by one";
        return false;
    }
    static void Copy(const T& s, T& d, const CloneMap& map) {
        Info().ForEachField([&](const TypeInfo&, const FieldInfo& f) {
            f.Copy(const_cast<R*>(&s), &d, map);  // NOLINT: Copy reads the source only
        });
    }
    static void Label(T& v, const char*) {
        Info().ForEachField([&](const TypeInfo&, const FieldInfo& f) { f.Bind(&v); });
    }
};

#undef UVX_SIMPLE_FIELD_COPY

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

template <class C>
class TypeBuilder {
  public:
    explicit TypeBuilder(TypeInfo& info) : info_(info) {}

    template <class B>
    TypeBuilder& Base() {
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
    template <class B, class R>
    TypeBuilder& Op(const char* name, R (B::*fn)() const) {
        static_assert(std::is_base_of_v<B, C> || std::is_same_v<B, C>);
        info_.ops.push_back(
            {name, ArgKind::None, [fn](void* self, const Value&) { (static_cast<C*>(self)->*fn)(); }});
        return *this;
    }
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
    if constexpr (!std::is_abstract_v<C>) {
        t.createComponent = [] { return std::unique_ptr<Component>(new C()); };
    }
    t.cast = [](void* p) -> void* { return static_cast<C*>(static_cast<Component*>(p)); };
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
    t.cast = [](void* p) -> void* { return static_cast<C*>(static_cast<Asset*>(p)); };
    t.fields.clear();
    t.ops.clear();
    return TypeBuilder<C>(t);
}

template <class R>
TypeBuilder<R> DeclareRecord(const char* name) {
    TypeInfo& t = Registry::Instance().Add(name, TypeInfo::Kind::Record, typeid(R));
    t.cast = [](void* p) { return p; };
    t.fields.clear();
    return TypeBuilder<R>(t);
}

}  // namespace engine
