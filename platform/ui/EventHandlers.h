#pragma once
// What widgets receive from the EventSystem: pointer, drag, selection and submit events, delivered to
// components that implement the small handler interfaces below.
//
// - A pointer event goes to the topmost widget under the pointer (see EventSystem.h) and from there up its
//   parents to the first object with an enabled component implementing that handler; every such component
//   on that object gets it. Select, deselect and submit go to the selected object itself.
// - Coordinates are screen pixels, origin at the bottom-left.

#include "platform/core/Math.h"

namespace engine {

class Object;

struct PointerEventData {
    int pointerId = 0;
    Vec2 position{0.f};               // px, screen
    Vec2 delta{0.f};                  // px since this pointer's previous event
    Vec2 pressPosition{0.f};          // px, where the press began
    Object* pointerEnter = nullptr;   // what the pointer is over (the enter/exit receiver)
    Object* pointerPress = nullptr;   // what took the press
    Object* pointerDrag = nullptr;    // what is being dragged
    Object* raycastTarget = nullptr;  // the topmost widget under the pointer
    bool dragging = false;
};

struct BaseEventData {
    Object* selected = nullptr;  // the selected object when the event was sent
};

class IPointerEnterHandler {
  public:
    virtual ~IPointerEnterHandler() = default;
    virtual void OnPointerEnter(const PointerEventData& event) = 0;
};
class IPointerExitHandler {
  public:
    virtual ~IPointerExitHandler() = default;
    virtual void OnPointerExit(const PointerEventData& event) = 0;
};
class IPointerDownHandler {
  public:
    virtual ~IPointerDownHandler() = default;
    virtual void OnPointerDown(const PointerEventData& event) = 0;
};
// Goes to what took the press, wherever the pointer is released.
class IPointerUpHandler {
  public:
    virtual ~IPointerUpHandler() = default;
    virtual void OnPointerUp(const PointerEventData& event) = 0;
};
// Only when released over the same widget that was pressed, and no drag of another widget began.
class IPointerClickHandler {
  public:
    virtual ~IPointerClickHandler() = default;
    virtual void OnPointerClick(const PointerEventData& event) = 0;
};
class IBeginDragHandler {
  public:
    virtual ~IBeginDragHandler() = default;
    virtual void OnBeginDrag(const PointerEventData& event) = 0;
};
// The object that takes drag steps is the one that implements this; begin and end go to it as well.
class IDragHandler {
  public:
    virtual ~IDragHandler() = default;
    virtual void OnDrag(const PointerEventData& event) = 0;
    // False: the drag begins with the first movement, not after the EventSystem's drag threshold.
    [[nodiscard]] virtual bool UsesDragThreshold() const { return true; }
};
class IEndDragHandler {
  public:
    virtual ~IEndDragHandler() = default;
    virtual void OnEndDrag(const PointerEventData& event) = 0;
};
class ISelectHandler {
  public:
    virtual ~ISelectHandler() = default;
    virtual void OnSelect(const BaseEventData& event) = 0;
};
class IDeselectHandler {
  public:
    virtual ~IDeselectHandler() = default;
    virtual void OnDeselect(const BaseEventData& event) = 0;
};
class ISubmitHandler {
  public:
    virtual ~ISubmitHandler() = default;
    virtual void OnSubmit(const BaseEventData& event) = 0;
};

}  // namespace engine
