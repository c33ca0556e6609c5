#pragma once
// Field traits for an enum whose values data names by a fixed list, for the declaring .cpp files of the
// render and UI modules (include after Reflect.h).
//
//     namespace { constexpr const char* kModeNames[] = {"Linear", "Exponential"}; }
//     template <> struct FieldTraits<FogMode> : internal::NamedEnumField<FogMode, kModeNames> {};
//
// Data gives a value by name or by number; scripts likewise. Spelled out here rather than through
// EnumNames because that form does not compile under the null sanitizer.

#include <iterator>
#include <string>
#include <string_view>

#include "platform/core/Reflect.h"

namespace engine::internal {

template <class E, const auto& kNames>
struct NamedEnumField {
    using T = E;
    static constexpr int kCount = static_cast<int>(std::size(kNames));

    static std::string Name() { return "enum"; }
    static bool FromName(std::string_view name, T& out) {
        for (int i = 0; i < kCount; ++i)
            if (name == kNames[i]) {
                out = static_cast<E>(i);
                return true;
            }
        return false;
    }
    static bool InRange(int i) { return i >= 0 && i < kCount; }
    static void Load(T& out, const Json& j, LoadContext& ctx) {
        if (j.is_number_integer()) {
            if (!InRange(j.get<int>())) ctx.Fail("no value number " + std::to_string(j.get<int>()));
            out = static_cast<E>(j.get<int>());
        } else if (j.is_string()) {
            if (!FromName(j.get<std::string>(), out))
                ctx.Fail("unknown value '" + j.get<std::string>() + "'");
        } else {
            ctx.Fail("expected a value name or number, found " + JsonKind(j));
        }
    }
    static Value Get(const T& v) {
        const int i = static_cast<int>(v);
        return InRange(i) ? Value(std::string(kNames[i])) : Value(i);
    }
    static bool Parse(T& out, std::string_view text, const ParseEnv&, std::string& err) {
        int i = 0;
        if (ParseIntText(text, i) && InRange(i)) {
            out = static_cast<E>(i);
            return true;
        }
        if (FromName(text, out)) return true;
        err = "unknown value '" + std::string(text) + "'";
        return false;
    }
    static void Copy(const T& s, T& d, const CloneMap&) { d = s; }
    static void Label(T&, const char*) {}
};

}  // namespace engine::internal
