#pragma once
// Field traits for an enum named in data by a fixed list of names, one per value from 0.
//
//     inline constexpr const char* kModeNames[] = {"if", "ifNot"};
//     template <> struct FieldTraits<Mode> : EnumFieldTraits<Mode, kModeNames> {};
//
// - Used instead of the registry's EnumNames for enums with external linkage: its name count is not a
//   constant expression under the sanitizers. Visible in every file that declares such a field.
// - Data gives a name or a whole number; a name not in the list or a number out of range is a load error.

#include <iterator>
#include <string>
#include <string_view>

#include "platform/core/Reflect.h"

namespace engine {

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
    static void Copy(const T& s, T& d, const CloneMap&) { d = s; }
    static void Label(T&, const char*) {}
};

}  // namespace engine
