/*
 * Clamps and stores a slider's value, and turns presses and drags into new values. The setters and
 * the pointer path all end in Set, which conforms the number, drops a change that moves nothing,
 * and stores before it notifies, so a handler reading value() sees the new one. OnCreate bypasses
 * Set: it repairs fields filled from data without raising an event.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "platform/ui/RectTransform.h"

namespace engine {

namespace {
// Same order as SliderDirection: only its position ties a name to its value.
constexpr const char* kDirectionNames[] = {"LeftToRight", "RightToLeft", "BottomToTop", "TopToBottom"};
}  // namespace

template <>
struct FieldTraits<SliderDirection> : EnumFieldTraits<SliderDirection, kDirectionNames> {};

// std::clamp needs ordered bounds, so a reversed range is sorted first: with min 10 and max 0, 12
// becomes 10.
float Slider::Conform(float value) const {
    const float lo = std::min(minValue_, maxValue_);
    const float hi = std::max(minValue_, maxValue_);
    value = std::clamp(value, lo, hi);
    return wholeNumbers_ ? std::round(value) : value;
}

void Slider::Set(float value, bool notify) {
    // NaN would pass through std::clamp and never equal value_, so it is stopped here; an infinity
    // simply lands on an end of the range.
    if (std::isnan(value)) {
        Log::Warning("Slider on '" + object().name() + "': value is not a number; unchanged");
        return;
    }
    const float v = Conform(value);
    if (v == value_) return;
    value_ = v;
    if (!notify) return;
    onValueChanged.Invoke();
    listeners_.Invoke(*this, "onValueChanged", v);
}

void Slider::SetValue(float value) {
    Set(value, true);
}

void Slider::SetValueWithoutNotify(float value) {
    Set(value, false);
}

float Slider::normalizedValue() const {
    // Avoids 0 / 0. A reversed range still works: min 10, max 0, value 2.5 gives -7.5 / -10 =
    // 0.75.
    if (minValue_ == maxValue_) return 0.f;
    return std::clamp((value_ - minValue_) / (maxValue_ - minValue_), 0.f, 1.f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue_ + (maxValue_ - minValue_) * math::Clamp01(fraction));
}

// Moving both ends takes two calls, each of which may notify: from [0, 1] at 0.5 to [5, 10],
// SetMinValue(5) moves the value to 1, then SetMaxValue(10) moves it to 5.
void Slider::SetMinValue(float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Slider on '" + object().name() + "': minimum is not a finite number; unchanged");
        return;
    }
    minValue_ = value;
    Set(value_, true);
}

void Slider::SetMaxValue(float value) {
    if (!std::isfinite(value)) {
        Log::Warning("Slider on '" + object().name() + "': maximum is not a finite number; unchanged");
        return;
    }
    maxValue_ = value;
    Set(value_, true);
}

void Slider::SetWholeNumbers(bool whole) {
    wholeNumbers_ = whole;
    Set(value_, true);
}

// Measures from the rectangle's min edge: with min.x -100 and width 200, local x 50 gives 0.75, or
// 0.25 for RightToLeft. A pointer past the edge is limited by SetNormalizedValue.
void Slider::FollowPointer(const PointerEventData& event) {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    const RectTransform* rt = GetComponent<RectTransform>();
    Vec2 local;
    if (rt == nullptr || !rt->ScreenPointToLocalPoint(event.position, local)) return;
    const Rect r = rt->rect();
    const bool horizontal =
        direction == SliderDirection::LeftToRight || direction == SliderDirection::RightToLeft;
    const float extent = horizontal ? r.size.x : r.size.y;
    if (extent <= 0.f) return;
    float t = horizontal ? (local.x - r.min.x) / extent : (local.y - r.min.y) / extent;
    if (direction == SliderDirection::RightToLeft || direction == SliderDirection::TopToBottom) t = 1.f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(const PointerEventData& event) {
    Selectable::OnPointerDown(event);
    FollowPointer(event);
}

void Slider::OnDrag(const PointerEventData& event) {
    FollowPointer(event);
}

void Slider::OnCreate() {
    if (!std::isfinite(minValue_)) minValue_ = 0.f;
    if (!std::isfinite(maxValue_)) maxValue_ = 1.f;
    value_ = Conform(std::isnan(value_) ? minValue_ : value_);
}

void Slider::DeclareType() {
    DeclareComponent<Slider>("Slider")
        .Base<Selectable>()
        .Field("minValue", &Slider::minValue_)
        .Field("maxValue", &Slider::maxValue_)
        .Field("wholeNumbers", &Slider::wholeNumbers_)
        .Field("value", &Slider::value_)
        .Field("direction", &Slider::direction)
        .Field("onValueChanged", &Slider::onValueChanged)
        .Op("SetValue", &Slider::SetValue)
        .Op("SetValueWithoutNotify", &Slider::SetValueWithoutNotify);
}

}  // namespace engine
