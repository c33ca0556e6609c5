#pragma once
// The base of widgets the player operates (buttons, toggles, sliders, menu buttons of the game): whether
// it may be used, and the pointer and selection state it is in.
//
// - IsInteractable: its own `interactable` flag and every opacity group above it.
// - It tracks pointer enter / exit / down / up and select / deselect; a derived widget that overrides one
//   of these handlers, or OnDisable, calls the base version to keep the state right.
// - There is no built-in colour transition: widgets keep the colours the game gives them, and
//   CurrentSelectionState says what a transition would show.
// - Disabling it drops its pointer state and, if it is selected, its selection.

#include "platform/core/Component.h"
#include "platform/ui/EventHandlers.h"

namespace engine {

enum class SelectionState { Normal, Highlighted, Pressed, Selected, Disabled };

class Selectable : public Component,
                   public IPointerEnterHandler,
                   public IPointerExitHandler,
                   public IPointerDownHandler,
                   public IPointerUpHandler,
                   public ISelectHandler,
                   public IDeselectHandler {
  public:
    bool interactable = true;  // = true

    [[nodiscard]] bool IsInteractable() const;
    void SetInteractable(bool value);  // losing it drops the selection
    [[nodiscard]] SelectionState CurrentSelectionState() const;
    [[nodiscard]] bool isPointerInside() const { return pointerInside_ > 0; }
    [[nodiscard]] bool isPointerDown() const { return pointerDown_ > 0; }
    [[nodiscard]] bool hasSelection() const { return hasSelection_; }
    void Select();  // makes it the EventSystem's selected object

    void OnPointerEnter(const PointerEventData& event) override;
    void OnPointerExit(const PointerEventData& event) override;
    void OnPointerDown(const PointerEventData& event) override;
    void OnPointerUp(const PointerEventData& event) override;
    void OnSelect(const BaseEventData& event) override;
    void OnDeselect(const BaseEventData& event) override;
    void OnDisable() override;

    static void DeclareType();

  private:
    int pointerInside_ = 0;  // pointers over it
    int pointerDown_ = 0;    // pointers pressing it
    bool hasSelection_ = false;
};

}  // namespace engine
