#pragma once
// A generic on-screen button that reports press and release: pointer down raises OnPressEvent, pointer up
// raises OnReleaseEvent (either list may be empty). Submitting it from a keyboard or gamepad does nothing.

#include "platform/core/EventList.h"
#include "platform/ui/Selectable.h"

namespace umbravox {

class MyVirtualButton : public engine::Selectable {
  public:
    engine::EventList OnPressEvent;    // scene data
    engine::EventList OnReleaseEvent;  // scene data

    void OnPointerDown(const engine::PointerEventData& event) override;
    void OnPointerUp(const engine::PointerEventData& event) override;
};

}  // namespace umbravox
