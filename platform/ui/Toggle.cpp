/*
 * Flips and stores an on/off state. Clicks, submits and both setters meet in Set, which updates
 * the state and the check mark before it notifies, so handlers see both already changed.
 */
#include "platform/ui/Toggle.h"

#include "platform/core/Reflect.h"

namespace engine {

void Toggle::SetIsOn(bool on) {
    Set(on, true);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    Set(on, false);
}

void Toggle::Set(bool on, bool notify) {
    if (on == isOn_) return;
    isOn_ = on;
    ShowGraphic();
    if (!notify) return;
    onValueChanged.Invoke();
    listeners_.Invoke(*this, "onValueChanged", on);
}

void Toggle::ShowGraphic() const {
    if (Graphic* g = graphic.TryGet()) g->SetEnabled(isOn_);
}

void Toggle::OnPointerClick(const PointerEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

void Toggle::OnSubmit(const BaseEventData&) {
    if (IsActiveAndEnabled() && IsInteractable()) SetIsOn(!isOn_);
}

// Scene data fills isOn_ without going through Set, so the check mark is brought into line here,
// with no event raised.
void Toggle::OnEnable() {
    ShowGraphic();
}

void Toggle::DeclareType() {
    DeclareComponent<Toggle>("Toggle")
        .Base<Selectable>()
        .Field("isOn", &Toggle::isOn_)
        .Field("onValueChanged", &Toggle::onValueChanged)
        .Field("graphic", &Toggle::graphic)
        .Op("SetIsOn", &Toggle::SetIsOn)
        .Op("SetIsOnWithoutNotify", &Toggle::SetIsOnWithoutNotify);
}

}  // namespace engine
