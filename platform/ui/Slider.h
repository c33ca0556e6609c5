#pragma once
// A value between minValue and maxValue, set by code or by pressing and dragging along the widget.
//
// - The value is kept in [min, max] (whichever way round they are given) and, with wholeNumbers, rounded
//   to a whole number. Values from data are brought into range when the slider is created, silently.
// - A change of value raises onValueChanged (scene data) and then the run-time listeners with the new
//   value; SetValueWithoutNotify changes it silently. Setting the value it already has raises nothing.
//   Changing the range or wholeNumbers re-clamps the value, with notification if it moved.
// - Pointer: a press or drag step of the pointer sets the value from the pointer's place along the
//   widget's rectangle in its direction (while interactable). Dragging starts without a threshold.

#include <functional>

#include "platform/core/EventList.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/Selectable.h"

namespace engine {

enum class SliderDirection { LeftToRight, RightToLeft, BottomToTop, TopToBottom };

class Slider : public Selectable, public IDragHandler {
  public:
    EventList onValueChanged;                                  // scene data
    SliderDirection direction = SliderDirection::LeftToRight;  // = LeftToRight

    [[nodiscard]] float value() const { return value_; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);
    [[nodiscard]] float normalizedValue() const;  // 0 at min, 1 at max; 0 when min == max
    void SetNormalizedValue(float fraction);
    [[nodiscard]] float minValue() const { return minValue_; }
    [[nodiscard]] float maxValue() const { return maxValue_; }
    void SetMinValue(float value);
    void SetMaxValue(float value);
    [[nodiscard]] bool wholeNumbers() const { return wholeNumbers_; }
    void SetWholeNumbers(bool whole);

    int AddListener(std::function<void(float)> listener) { return listeners_.Add(std::move(listener)); }
    void RemoveListener(int id) { listeners_.Remove(id); }
    void RemoveAllListeners() { listeners_.Clear(); }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    [[nodiscard]] bool UsesDragThreshold() const override { return false; }
    void OnCreate() override;

    static void DeclareType();

  private:
    void Set(float value, bool notify);
    [[nodiscard]] float Conform(float value) const;
    void FollowPointer(const PointerEventData& event);

    float minValue_ = 0.f;       // = 0
    float maxValue_ = 1.f;       // = 1
    bool wholeNumbers_ = false;  // = false
    float value_ = 0.f;          // = 0
    Listeners<float> listeners_;
};

}  // namespace engine
