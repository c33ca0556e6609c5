/*
 * Evaluates easing curves through the tweeny library and converts between curves and their names.
 * An enumerator's integer value doubles as its index into the name table, which is what EaseName
 * and ParseEase work from. Parsing compares folded forms of the names, so case, separators and a
 * leading "ease" make no difference.
 */
#include "platform/tween/Ease.h"

#include <tweeny/easing.h>

#include <algorithm>
#include <cctype>
#include <iterator>
#include <string>

namespace engine {

namespace {

// Must follow the order of the Ease enumerators: entry 4, "inCubic", is Ease::InCubic. The size
// check below catches a missing name, but not two swapped ones.
constexpr const char* kNames[] = {
    "linear",    "inQuad",    "outQuad",    "inOutQuad", "inCubic",   "outCubic",   "inOutCubic",
    "inQuart",   "outQuart",  "inOutQuart", "inQuint",   "outQuint",  "inOutQuint", "inSine",
    "outSine",   "inOutSine", "inExpo",     "outExpo",   "inOutExpo", "inCirc",     "outCirc",
    "inOutCirc", "inBack",    "outBack",    "inOutBack", "inElastic", "outElastic", "inOutElastic",
    "inBounce",  "outBounce", "inOutBounce"};
static_assert(std::size(kNames) == kEaseCount, "one name per curve");

// Each tweeny curve has its own type, hence the template. Running from 0 to 1 makes the result the
// eased share itself.
template <class Curve>
float Run(const Curve& curve, float t) {
    return curve.run(t, 0.f, 1.f);
}

// Lowercase letters and digits only, without a leading "ease": "easeIn_Quad" -> "inquad".
std::string Fold(std::string_view name) {
    std::string out;
    // The character functions are undefined for negative values other than EOF, which a plain char
    // can hold for non-ASCII text, hence the casts to unsigned char.
    for (char c : name)
        if (std::isalnum(static_cast<unsigned char>(c)) != 0)
            out += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    // The length test leaves a bare "ease" alone, so it stays a name that matches no curve.
    if (out.size() > 4 && out.compare(0, 4, "ease") == 0) out.erase(0, 4);
    return out;
}

}  // namespace

float EaseValue(Ease ease, float t) {
    t = std::clamp(t, 0.f, 1.f);
    // The curves' own arithmetic lands a hair off at the ends; callers rely on exact ends.
    if (t <= 0.f) return 0.f;
    if (t >= 1.f) return 1.f;
    using E = tweeny::easing;
    // There is no default case, so a compiler that warns about unhandled enumerators can point out
    // a new curve. A value outside the enum ends at the linear result after the switch.
    switch (ease) {
        case Ease::Linear:
            return Run(E::linear, t);
        case Ease::InQuad:
            return Run(E::quadraticIn, t);
        case Ease::OutQuad:
            return Run(E::quadraticOut, t);
        case Ease::InOutQuad:
            return Run(E::quadraticInOut, t);
        case Ease::InCubic:
            return Run(E::cubicIn, t);
        case Ease::OutCubic:
            return Run(E::cubicOut, t);
        case Ease::InOutCubic:
            return Run(E::cubicInOut, t);
        case Ease::InQuart:
            return Run(E::quarticIn, t);
        case Ease::OutQuart:
            return Run(E::quarticOut, t);
        case Ease::InOutQuart:
            return Run(E::quarticInOut, t);
        case Ease::InQuint:
            return Run(E::quinticIn, t);
        case Ease::OutQuint:
            return Run(E::quinticOut, t);
        case Ease::InOutQuint:
            return Run(E::quinticInOut, t);
        case Ease::InSine:
            return Run(E::sinusoidalIn, t);
        case Ease::OutSine:
            return Run(E::sinusoidalOut, t);
        case Ease::InOutSine:
            return Run(E::sinusoidalInOut, t);
        case Ease::InExpo:
            return Run(E::exponentialIn, t);
        case Ease::OutExpo:
            return Run(E::exponentialOut, t);
        case Ease::InOutExpo:
            return Run(E::exponentialInOut, t);
        case Ease::InCirc:
            return Run(E::circularIn, t);
        case Ease::OutCirc:
            return Run(E::circularOut, t);
        case Ease::InOutCirc:
            return Run(E::circularInOut, t);
        case Ease::InBack:
            return Run(E::backIn, t);
        case Ease::OutBack:
            return Run(E::backOut, t);
        case Ease::InOutBack:
            return Run(E::backInOut, t);
        case Ease::InElastic:
            return Run(E::elasticIn, t);
        case Ease::OutElastic:
            return Run(E::elasticOut, t);
        case Ease::InOutElastic:
            return Run(E::elasticInOut, t);
        case Ease::InBounce:
            return Run(E::bounceIn, t);
        case Ease::OutBounce:
            return Run(E::bounceOut, t);
        case Ease::InOutBounce:
            return Run(E::bounceInOut, t);
    }
    return t;
}

const char* EaseName(Ease ease) {
    // An integer cast to Ease may lie outside the table; it gets the name of the curve EaseValue
    // falls back to.
    int i = static_cast<int>(ease);
    return i >= 0 && i < kEaseCount ? kNames[i] : "linear";
}

std::optional<Ease> ParseEase(std::string_view name) {
    // Input and table entries are folded alike: "ease-in-out-sine" and "inOutSine" both become
    // "inoutsine".
    std::string folded = Fold(name);
    // Text without any letters or digits, such as "--", folds to nothing.
    if (folded.empty()) return std::nullopt;
    for (int i = 0; i < kEaseCount; ++i)
        if (Fold(kNames[i]) == folded) return static_cast<Ease>(i);
    return std::nullopt;
}

}  // namespace engine
