/*
 * Funnels pointer clicks, submits and scripted presses through one check made before either event
 * list runs, so a listener that disables the button midway does not stop the rest.
 */
#include "platform/ui/Button.h"

#include "platform/core/Reflect.h"

namespace engine {

void Button::Press() {
    if (!IsActiveAndEnabled() || !IsInteractable()) return;
    onClick.Invoke();
    listeners_.Invoke(*this, "onClick");
}

void Button::OnPointerClick(const PointerEventData&) {
    Press();
}

void Button::OnSubmit(const BaseEventData&) {
    Press();
}

void Button::DeclareType() {
    DeclareComponent<Button>("Button")
        .Base<Selectable>()
        .Field("onClick", &Button::onClick)
        .Op("Press", &Button::Press);
}

}  // namespace engine
