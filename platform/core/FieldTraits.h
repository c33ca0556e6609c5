#pragma once
// How each field type loads from data, copies into a template's copy, prints and parses from script text:
// one FieldTraits<T> per type. TypeBuilder.h reads them when a type declares a field.
//
// Field types: bool, int, float, double, std::string, Vec2, Vec3, Vec4/Color, Quat (Euler degrees in data),
// enums (by the names of EnumNames, or plain numbers where EnumAsNumbers opts in), Ref<Object>,
// Ref<SomeComponent> (an id, a "/path" of the file, or "Scene:Path" of another scene: SceneLinks.h),
// AssetRef<SomeAsset>, TemplateRef, event lists (EventList and classes derived from it), std::vector of any
// of these, and records (structs declared with DeclareRecord).
//
// - Load reads one JSON value; a misfit is ctx.Fail at the current place. Numbers are range-checked
//   (JsonRead.h): no float becomes infinity, no whole number is truncated.
// - A subsystem with a type of its own specialises FieldTraits in a platform header (EaseReflect.h).
//
// Index:
//   [SECTION] Plain values: bool, int, float, double, string, vectors, rotations
//   [SECTION] Enums
//   [SECTION] References: objects, components, assets, templates
//   [SECTION] Event lists
//   [SECTION] Lists and records

#include <iterator>
#include <stdexcept>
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
#include "platform/core/JsonRead.h"
#include "platform/core/LoadContext.h"
#include "platform/core/Object.h"
#include "platform/core/SceneReader.h"
#include "platform/core/TemplateRef.h"
#include "platform/core/TextParse.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"

namespace engine {

namespace internal {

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

// [SECTION] Plain values: bool, int, float, double, string, vectors, rotations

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
        if (ParseBool(text, out)) return true;
        err = "expected true or false";
        return false;
    }
    UVX_SIMPLE_FIELD_COPY
};

template <>
struct FieldTraits<int> {
    using T = int;
    static std::string Name() { return "int"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) { out = internal::ReadInt(j, ctx); }
    static Value Get(const T& v) { return Value(v); }
    static bool Parse(T& out, std::string_view text, const ParseEnv&, std::string& err) {
        if (ParseNumber(text, out)) return true;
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
        if (ParseNumber(text, out)) return true;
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
        if (!ParseNumber(text, f)) {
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
        if (ParseVector(text, &out[0], N)) return true;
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
        if (!ParseVector(text, &e[0], 3)) {
            err = "expected Euler angles like (0, 90, 0)";
            return false;
        }
        out = math::Euler(e);
        return true;
    }
    UVX_SIMPLE_FIELD_COPY
};

// [SECTION] Enums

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
            const int i = internal::ReadInt(j, ctx);
            if (!FromIndex(i, out)) ctx.Fail("no value number " + std::to_string(i));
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
        if ((ParseNumber(text, i) && FromIndex(i, out)) || FromName(text, out)) return true;
        err = "unknown value '" + std::string(text) + "'";
        return false;
    }
    UVX_SIMPLE_FIELD_COPY
};

// Enums that opted into plain numbers (EnumAsNumbers) read and write them.
template <class E>
struct PlainEnumFieldTraits {
    using T = E;
    static std::string Name() { return "enum"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        out = static_cast<E>(internal::ReadInt(j, ctx));
    }
    static Value Get(const T& v) { return Value(static_cast<int>(v)); }
    static bool Parse(T& out, std::string_view text, const ParseEnv&, std::string& err) {
        int i = 0;
        if (ParseNumber(text, i)) {
            out = static_cast<E>(i);
            return true;
        }
        err = "expected a whole number, found '" + std::string(text) + "'";
        return false;
    }
    UVX_SIMPLE_FIELD_COPY
};

// An enum field without names would silently read numbers wherever the names' header was not included.
template <class E>
struct UnnamedEnumFieldTraits {
    static_assert(
        sizeof(E) == 0,
        "this enum field has no names: specialise engine::EnumNames<E> beside the enum, or opt into "
        "plain numbers with engine::EnumAsNumbers<E>");
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>>
    : std::conditional_t<
          (internal::EnumNameCount<E>() > 0), EnumFieldTraits<E, EnumNames<E>::names>,
          std::conditional_t<EnumAsNumbers<E>::value, PlainEnumFieldTraits<E>, UnnamedEnumFieldTraits<E>>> {};

// [SECTION] References: objects, components, assets, templates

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
            ctx.Fail("expected a reference (an id, a /path or Scene:Path), found " + internal::JsonKind(j));
        T* slot = &out;
        std::string scene, path;
        if (EventCall::SplitSceneTarget(j.get<std::string>(), scene, path)) {
            const TypeInfo* wanted = nullptr;
            if constexpr (!kObject) wanted = &TypeOf<U>();
            ctx.LinkToScene(
                scene, path, wanted, [slot] { return !slot->IsAlive(); },
                [slot](Object* o, Component* c) {
                    if constexpr (kObject) {
                        (void)c;
                        *slot = o;
                    } else {
                        (void)o;
                        *slot = dynamic_cast<U*>(c);
                    }
                });
            return;
        }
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
        return Value(RecordLink{static_cast<void*>(static_cast<Asset*>(a)), &a->type(), a->Path()});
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

// [SECTION] Event lists

namespace internal {
void LoadEventList(EventList& out, const Json& j, LoadContext& ctx);
void CopyEventList(const EventList& source, EventList& target, const CloneMap& map);
}  // namespace internal

// EventList and the classes derived from it (which add modes for their raisers, but no data to load).
template <class L>
struct FieldTraits<L, std::enable_if_t<std::is_base_of_v<EventList, L>>> {
    using T = L;
    static std::string Name() { return "EventList"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) { internal::LoadEventList(out, j, ctx); }
    static Value Get(const T& v) { return Value(static_cast<int>(v.Size())); }
    static bool Parse(T&, std::string_view, const ParseEnv&, std::string& err) {
        err = "event lists cannot be set from a script";
        return false;
    }
    static void Copy(const T& s, T& d, const CloneMap& map) { internal::CopyEventList(s, d, map); }
    static void Label(T&, const char*) {}
};

// [SECTION] Lists and records

template <class E>
struct FieldTraits<std::vector<E>> {
    using T = std::vector<E>;
    using Inner = FieldTraits<E>;
    static std::string Name() { return "List<" + Inner::Name() + ">"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (!j.is_array()) ctx.Fail("expected a list, found " + internal::JsonKind(j));
        out.clear();
        out.resize(j.size());  // sized first: deferred references point into the elements
        LoadContext::InList inList(ctx);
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
           !std::is_same_v<R, TemplateRef> && !std::is_base_of_v<EventList, R>>> {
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

}  // namespace engine
