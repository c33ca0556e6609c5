/*
 * Forwards each phase of a drag to the camera rig and keeps no state of its own, so a rig has to
 * be registered before a drag starts.
 */
#include "player/DraggingZone.h"

#include "player/CamController.h"

namespace umbravox {

void DraggingZone::OnBeginDrag(const engine::PointerEventData& /*event*/) {
    CamController::instance->OnStartOrbit();
}

void DraggingZone::OnDrag(const engine::PointerEventData& event) {
    CamController::instance->DoOrbit(event.delta.x, event.delta.y);
}

void DraggingZone::OnEndDrag(const engine::PointerEventData& event) {
    CamController::instance->OnFinishOrbit(event.delta);
}

}  // namespace umbravox
