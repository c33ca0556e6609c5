/*
 * Forwards each pointer event to engine::Selectable first, then invokes the matching list, so
 * listeners run after the base handling.
 */
#include "player/MyVirtualButton.h"

namespace umbravox {

void MyVirtualButton::OnPointerDown(const engine::PointerEventData& event) {
    engine::Selectable::OnPointerDown(event);
    OnPressEvent.Invoke();
}

void MyVirtualButton::OnPointerUp(const engine::PointerEventData& event) {
    engine::Selectable::OnPointerUp(event);
    OnReleaseEvent.Invoke();
}

}  // namespace umbravox
