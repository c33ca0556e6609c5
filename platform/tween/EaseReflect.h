#pragma once
// Lets data name an Ease field ("ease": "inOutQuad"). Include from the .cpp that declares such a field,
// after or instead of platform/core/Reflect.h.

#include "platform/core/Reflect.h"
#include "platform/tween/Ease.h"

namespace engine {

template <>
struct EnumNames<Ease> {
    static constexpr const char* names[] = {
        "linear",    "inQuad",    "outQuad",    "inOutQuad", "inCubic",   "outCubic",   "inOutCubic",
        "inQuart",   "outQuart",  "inOutQuart", "inQuint",   "outQuint",  "inOutQuint", "inSine",
        "outSine",   "inOutSine", "inExpo",     "outExpo",   "inOutExpo", "inCirc",     "outCirc",
        "inOutCirc", "inBack",    "outBack",    "inOutBack", "inElastic", "outElastic", "inOutElastic",
        "inBounce",  "outBounce", "inOutBounce"};
};

static_assert(std::extent_v<decltype(EnumNames<Ease>::names)> == kEaseCount, "one name per curve");

}  // namespace engine
