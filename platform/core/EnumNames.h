#pragma once
// Names for an enum's values in data and scripts, in value order from 0. Specialise it beside the enum, so
// every file that reads or writes the enum sees the same names:
//     template <> struct engine::EnumNames<eInput> { static constexpr const char* names[] = {"INPUT_UP", ...}; };

namespace engine {

template <class E>
struct EnumNames {
    static constexpr const char* const* names = nullptr;
};

}  // namespace engine
