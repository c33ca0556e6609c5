#pragma once
// Names for an enum's values in data and scripts, in value order from 0. Specialise it beside the enum, so
// every file that reads or writes it agrees:
//     template <> struct engine::EnumNames<eInput> { static constexpr const char* names[] = {"INPUT_UP",
//     ...}; };
// An enum field without names does not compile. An enum that data writes as plain numbers says so, also
// beside the enum:
//     template <> struct engine::EnumAsNumbers<eLevel> : std::true_type {};

#include <type_traits>

namespace engine {

template <class E>
struct EnumNames {
    static constexpr const char* const* names = nullptr;
};

template <class E>
struct EnumAsNumbers : std::false_type {};

}  // namespace engine
