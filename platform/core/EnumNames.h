#pragma once
// Names for an enum's values in data and scripts, in value order from 0. Specialise it beside the enum, so
// every file that reads or writes it agrees:
//     template <> struct engine::EnumNames<eInput> { static constexpr const char* names[] = {"INPUT_UP",
//     ...}; };
// An enum field without names does not compile. An enum that data writes as plain numbers says so, also
// beside the enum:
//     template <> struct engine::EnumAsNumbers<eLevel> : std::true_type {};

#include <iterator>
#include <string>
#include <type_traits>

namespace engine {

template <class E>
struct EnumNames {
    static constexpr const char* const* names = nullptr;
};

template <class E>
struct EnumAsNumbers : std::false_type {};

// A value's name as logs print it; its number when it is out of range (a value cast from bad data).
template <class E>
[[nodiscard]] std::string EnumName(E value) {
    const auto& names = EnumNames<E>::names;
    const auto i = static_cast<long long>(value);
    return i >= 0 && i < static_cast<long long>(std::size(names)) ? names[i] : std::to_string(i);
}

}  // namespace engine
