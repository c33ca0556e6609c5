#pragma once
// Lets data name an Ease field ("easeType": "inOutQuad", or "easeInOutQuad" and the other spellings
// ParseEase takes). Include from the .cpp that declares such a field, after or instead of
// platform/core/Reflect.h. An unknown name is a load error.

#include <string>
#include <string_view>

#include "platform/core/Reflect.h"
#include "platform/tween/Ease.h"

namespace engine {

template <>
struct FieldTraits<Ease> {
    using T = Ease;
    static std::string Name() { return "Ease"; }
    static bool FromText(std::string_view text, T& out) {
        auto e = ParseEase(text);
        if (e) out = *e;
        return e.has_value();
    }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (!j.is_string())
            ctx.Fail("expected an easing name like \"inOutQuad\", found " + internal::JsonKind(j));
        if (!FromText(j.get<std::string>(), out)) ctx.Fail("unknown easing '" + j.get<std::string>() + "'");
    }
    static Value Get(const T& v) { return Value(std::string(EaseName(v))); }
    static bool Parse(T& out, std::string_view text, const ParseEnv&, std::string& err) {
        if (FromText(text, out)) return true;
        err = "unknown easing '" + std::string(text) + "'";
        return false;
    }
    static void Copy(const T& s, T& d, const CloneMap&) { d = s; }
    static void Label(T&, const char*) {}
};

}  // namespace engine
