#include "platform/render/PostProcessVolume.h"

#include "platform/core/Reflect.h"

namespace engine {

// The generic asset-reference traits collide with the record traits for this field type, so this one is
// spelled out: a profile is named by its asset path in data.
namespace {
const TypeInfo& ProfileType() {
    const TypeInfo* t = Registry::Instance().Find(typeid(PostProcessProfile));
    if (t == nullptr) throw std::logic_error("PostProcessProfile is not declared");
    return *t;
}
}  // namespace

template <>
struct FieldTraits<AssetRef<PostProcessProfile>> {
    using T = AssetRef<PostProcessProfile>;
    static std::string Name() { return "Asset<PostProcessProfile>"; }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (j.is_null()) {
            out = nullptr;
            return;
        }
        if (!j.is_string()) ctx.Fail("expected an asset path, found " + internal::JsonKind(j));
        out = static_cast<PostProcessProfile*>(ctx.LoadAsset(j.get<std::string>(), ProfileType()));
    }
    static Value Get(const T& v) {
        PostProcessProfile* a = v.TryGet();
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
            out = static_cast<PostProcessProfile*>(ctx.LoadAsset(text, ProfileType()));
            return true;
        } catch (const std::exception& e) {
            err = e.what();
            return false;
        }
    }
    static void Copy(const T& s, T& d, const CloneMap&) { d = s.TryGet(); }
    static void Label(T& v, const char* name) { v.SetFieldName(name); }
};

bool PostProcessVolume::IsEffectActive(std::string_view name) const {
    const PostProcessProfile* p = profile.TryGet();
    return IsActiveAndEnabled() && weight > 0.f && p != nullptr && p->IsEffectEnabled(name);
}

void PostProcessVolume::DeclareType() {
    DeclareComponent<PostProcessVolume>("PostProcessVolume")
        .Field("profile", &PostProcessVolume::profile)
        .Field("isGlobal", &PostProcessVolume::isGlobal)
        .Field("weight", &PostProcessVolume::weight)
        .Field("priority", &PostProcessVolume::priority);
}

}  // namespace engine
