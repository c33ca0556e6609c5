#pragma once
// An on-screen dial turned with the finger: it follows the pointer's angle about its centre, relative to
// where the drag began, and reports its final angle when the finger lifts.
//
// - A scene component on the dial's UI element (its RectTransform); pointer down, drag steps and drag end
//   are the EventSystem's pointer events on it. The dial turns about its screen normal (local Z).
// - OnAngleChanged receives each new rotation during a drag; the dial subscribes itself at creation, so the
//   rotation is applied to its own local rotation. Listeners may add or remove others while being called.
// - On drag end the z angle (degrees, [0, 360)) goes to the DialReceiver on `mPuzzVg6`; without one the
//   angle is logged and dropped.
// - A press that does not map onto the dial warns "Couldn't get drag start world point" and keeps the
//   previous start values; later drag steps turn the dial relative to those.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Listeners.h"

namespace engine {
class Object;
}

namespace umbravox {

class DragRotate : public engine::Component,
                   public engine::IPointerDownHandler,
                   public engine::IDragHandler,
                   public engine::IEndDragHandler {
  public:
    engine::Listeners<engine::Quat> OnAngleChanged;             // the dial's rotation during a drag
    engine::Quat dragStartRotation{1.f, 0.f, 0.f, 0.f};         // local rotation at the press
    engine::Quat dragStartInverseRotation{1.f, 0.f, 0.f, 0.f};  // inverse of the press direction
    engine::Ref<engine::Object> mPuzzVg6;                       // scene // carries the DialReceiver

    void OnCreate() override;

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    void OnEndDrag(const engine::PointerEventData& event) override;
    [[nodiscard]] bool UsesDragThreshold() const override { return false; }

  private:
    // The rotation that looks from the dial's centre toward the screen point, with the screen normal as up;
    // false when the point does not map onto the dial.
    bool LookToward(const engine::Vec2& screenPoint, engine::Quat& out) const;
};

}  // namespace umbravox
