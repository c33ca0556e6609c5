#pragma once
// The look drag zone: a screen area whose drags turn the camera rig.
//
// - Drag start, each drag step (its pointer delta in pixels) and drag end go to the registered rig
//   (CamController::instance): OnStartOrbit, DoOrbit, OnFinishOrbit.

#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

namespace umbravox {

class DraggingZone : public engine::Component,
                     public engine::IBeginDragHandler,
                     public engine::IDragHandler,
                     public engine::IEndDragHandler {
  public:
    void OnBeginDrag(const engine::PointerEventData& event) override;
    void OnDrag(const engine::PointerEventData& event) override;
    void OnEndDrag(const engine::PointerEventData& event) override;
};

}  // namespace umbravox
