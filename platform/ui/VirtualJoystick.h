#pragma once
// An on-screen stick: a finger pressed inside its rectangle and dragged feeds two named input axes in
// [-1, 1]; lifting the finger releases them to 0.
//
// - The stick's centre is its rectangle's centre; full deflection is handleRange times half the
//   rectangle's size on each axis (so an oval stick deflects fully at its rim). Beyond that the value keeps
//   its direction at length 1.
// - Dead zone: a deflection shorter than deadZone reads 0; beyond it the length is rescaled so the value
//   grows from 0 at the dead zone's edge to 1 at full deflection.
// - One finger at a time: other pointers pressing it are ignored until that finger lifts. Its drag starts
//   with the first movement (no drag threshold).
// - The axes are fed straight to the InputSystem (InputSystem::FeedAxis), so GetAxis sees them in the same
//   frame. Disabling the stick releases it. An empty axis name feeds nothing on that axis.
// - handle (optional): the knob, moved to follow the finger within the range.

#include <string>

#include "platform/core/Handle.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class VirtualJoystick : public Component,
                        public IPointerDownHandler,
                        public IDragHandler,
                        public IPointerUpHandler {
  public:
    std::string horizontalAxis = "Horizontal";  // = "Horizontal"
    std::string verticalAxis = "Vertical";      // = "Vertical"
    float deadZone = 0.1f;                      // = 0.1 of full deflection, [0, 1)
    float handleRange = 1.f;                    // = 1: full deflection at the rim, > 0
    Ref<RectTransform> handle;                  // = none

    [[nodiscard]] Vec2 value() const { return value_; }
    [[nodiscard]] float Horizontal() const { return value_.x; }
    [[nodiscard]] float Vertical() const { return value_.y; }
    [[nodiscard]] bool isHeld() const { return finger_ != kNoFinger; }

    void OnPointerDown(const PointerEventData& event) override;
    void OnDrag(const PointerEventData& event) override;
    [[nodiscard]] bool UsesDragThreshold() const override { return false; }
    void OnPointerUp(const PointerEventData& event) override;
    void OnEnable() override;
    void OnDisable() override;

    static void DeclareType();

  private:
    static constexpr int kNoFinger = -1000;

    void Follow(const Vec2& screenPoint);
    void Release();
    void Feed() const;

    Vec2 value_{0.f};
    int finger_ = kNoFinger;
};

}  // namespace engine
