/*
 * Follows pointers and selection through event handlers and derives a widget's visual state from
 * them on demand. The EventSystem owns the selection: Select asks it for a change, and OnSelect
 * and OnDeselect mirror the outcome in hasSelection_.
 */
#include "platform/ui/Selectable.h"

#include <algorithm>

#include "platform/core/Reflect.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/EventSystem.h"

namespace engine {

bool Selectable::IsInteractable() const {
    return interactable && CanvasGroup::InteractableAt(object());
}

void Selectable::SetInteractable(bool value) {
    interactable = value;
    if (value || !hasSelection_) return;
    // Clears the selection only while this object still holds it, so another widget's selection
    // survives.
    if (EventSystem* events = world().GetSystem<EventSystem>();
        events != nullptr && events->currentSelected() == &object())
        events->SetSelected(nullptr);
}

SelectionState Selectable::CurrentSelectionState() const {
    // The first match wins: a selected widget shows Pressed while held, and Selected again if the
    // pointer slides off still down.
    if (!IsInteractable()) return SelectionState::Disabled;
    if (isPointerDown() && isPointerInside()) return SelectionState::Pressed;
    if (hasSelection_) return SelectionState::Selected;
    if (isPointerInside()) return SelectionState::Highlighted;
    return SelectionState::Normal;
}

void Selectable::Select() {
    if (EventSystem* events = world().GetSystem<EventSystem>()) events->SetSelected(&object());
}

void Selectable::OnPointerEnter(const PointerEventData&) {
    // Counted because several pointers can be inside: when one of two leaves, the widget stays
    // hovered.
    ++pointerInside_;
}

void Selectable::OnPointerExit(const PointerEventData&) {
    // OnDisable zeroes the counts, so a late exit must not push this to -1 and cancel out the next
    // enter.
    pointerInside_ = std::max(0, pointerInside_ - 1);
}

void Selectable::OnPointerDown(const PointerEventData&) {
    ++pointerDown_;
}

void Selectable::OnPointerUp(const PointerEventData&) {
    pointerDown_ = std::max(0, pointerDown_ - 1);
}

void Selectable::OnSelect(const BaseEventData&) {
    hasSelection_ = true;
}

void Selectable::OnDeselect(const BaseEventData&) {
    hasSelection_ = false;
}

void Selectable::OnDisable() {
    pointerInside_ = pointerDown_ = 0;
    if (!hasSelection_) return;
    if (EventSystem* events = world().GetSystem<EventSystem>();
        events != nullptr && events->currentSelected() == &object())
        events->SetSelected(nullptr);
    // Reset directly too, since SetSelected refuses changes made from a select or deselect
    // handler.
    hasSelection_ = false;
}

void Selectable::DeclareType() {
    DeclareComponent<Selectable>("Selectable")
        .Field("interactable", &Selectable::interactable)
        .Op("SetInteractable", &Selectable::SetInteractable)
        .Op("Select", &Selectable::Select);
}

}  // namespace engine
