#pragma once
// Lets components declare fields of item-status assets (AssetRef<itemStatus>, and lists of them).
//
// - The registry's generic asset-reference traits collide with its record traits for AssetRef (both match),
//   so this names the one meaning explicitly. Include it, after Reflect.h, in every file that declares such
//   a field.

#include "audio/itemStatus.h"
#include "platform/core/Reflect.h"

namespace engine {

template <>
struct FieldTraits<AssetRef<umbravox::itemStatus>> {
    using A = umbravox::itemStatus;
    using T = AssetRef<A>;
    static const TypeInfo& Info() { return *Registry::Instance().Find(typeid(A)); }
    static std::string Name() { return "Asset<" + Info().name + ">"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Fail("expected an asset path, found " + internal::JsonKind(j));
        out = static_cast<A*>(ctx.LoadAsset(j.get<std::string>(), Info()));
    }
    static Value Get(const T& v) {
        A* a = v.TryGet();
        if (a == nullptr) return Value();
        return Value(RecordLink{static_cast<void*>(static_cast<Asset*>(a)), &a->Type(), a->Path()});
    }
    static bool Parse(T&, std::string_view, const ParseEnv&, std::string& err) {
        err = "item statuses are set in data files";
        return false;
    }
    static void Copy(const T& s, T& d, const CloneMap&) { d = s.TryGet(); }
    static void Label(T& v, const char* name) { v.SetFieldName(name); }
};

}  // namespace engine
