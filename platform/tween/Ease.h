#pragma once
// Easing curves for tweens, by name.
//
// - Ease(t) maps the share of a tween's time that has passed (0..1) to the share of the way covered.
//   Every curve gives exactly 0 at 0 and 1 at 1; elastic and back curves overshoot in between.
// - Names in data and code are the enumerator names in lowerCamel ("linear", "inQuad", "inOutSine").
//   ParseEase also takes the common spellings "easeInQuad", "InQuad" and "in_quad".
// - To declare a component field of type Ease, include platform/tween/EaseReflect.h in the .cpp that
//   declares it, so data may name the curve (in any spelling ParseEase takes).

#include <optional>
#include <string_view>

namespace engine {

enum class Ease {
    Linear,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InSine,
    OutSine,
    InOutSine,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr int kEaseCount = static_cast<int>(Ease::InOutBounce) + 1;

// The eased share for `t` (clamped to [0, 1]).
[[nodiscard]] float EaseValue(Ease ease, float t);
// The data name of a curve ("inOutSine").
[[nodiscard]] const char* EaseName(Ease ease);
// A curve by name; nullopt for a name no curve has.
[[nodiscard]] std::optional<Ease> ParseEase(std::string_view name);

}  // namespace engine
