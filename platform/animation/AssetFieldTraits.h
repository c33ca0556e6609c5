#pragma once
// Field traits for asset references (AssetRef<A>) of this engine's own asset types.
//
// - The registry's generic asset-reference traits and its record traits both match AssetRef<A>, so the
//   compiler cannot choose; a full specialisation deriving from AssetFieldTraits<A> names the meaning:
//       template <> struct FieldTraits<AssetRef<MyAsset>> : AssetFieldTraits<MyAsset> {};
//   It must be visible in every file that declares such a field (see AnimationReflect.h).
// - Data names the asset by its path under data/assets/; null clears the field.

#include <stdexcept>
#include <string>
#include <string_view>

#include "platform/core/Reflect.h"

namespace engine {

template <class A>
struct AssetFieldTraits {
    using T = AssetRef<A>;
    static const TypeInfo& Info() {
        const TypeInfo* t = Registry::Instance().Find(typeid(A));
        if (t == nullptr) throw std::logic_error("an asset type used as a field is not declared");
        return *t;
    }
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
    static bool Parse(T& out, std::string_view text, const ParseEnv& env, std::string& err) {
        if (text == "null") {
            out = nullptr;
            return true;
        }
        try {
            LoadContext ctx(*env.world, env.world->data(), "(script)");
            out = static_cast<A*>(ctx.LoadAsset(text, Info()));
            return true;
        } catch (const std::exception& e) {
            err = e.what();
            return false;
        }
    }
    static void Copy(const T& s, T& d, const CloneMap&) { d = s.TryGet(); }
    static void Label(T& v, const char* name) { v.SetFieldName(name); }
};

}  // namespace engine
