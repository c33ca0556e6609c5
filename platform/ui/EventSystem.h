#pragma once
// Routes pointers to widgets and keeps the selected widget of one World.
//
// - Who calls it: the Input phase hook (InstallUi) runs Process once per frame, right after the input is
//   sampled, so widgets hear of this frame's pointers before any frame update runs. Game code selects
//   widgets and asks what a pointer is over.
// - Hit test: the topmost widget under a pointer. Candidates are active objects with a RectTransform under
//   a drawn screen-space canvas, whose rectangle holds the point, that catch the pointer (an enabled image
//   or label with raycastTarget, or an enabled component implementing a handler of EventHandlers.h), with
//   no opacity group above them that lets the pointer through. Topmost: the highest canvas draw order,
//   then the latest in hierarchy order.
// - Delivery: each event goes from the hit widget up its parents to the first object with a handler for it
//   (EventHandlers.h). Under a non-interactable opacity group nothing is delivered: the widget still
//   blocks what lies beneath. Events that end something (exit, up, end drag, deselect) always arrive.
// - Per pointer, in the order the frame's sampling applied them: enter comes before down; up goes to what
//   was pressed; click only when released over the same widget that was pressed; a drag begins when the
//   pressed pointer has moved dragThreshold pixels (at once for handlers that opt out), and a drag of
//   another widget than the pressed one cancels the press (up, no click). Several pointers are routed
//   independently: a joystick finger and a look-drag finger at once.
// - Widgets that move or appear under a still pointer are hovered (enter / exit) in the same frame.
// - A press selects the widget it lands on (its select handler), or clears the selection when there is
//   none; the submit button's down edge submits the selected widget. A press that no widget takes a
//   press or click from goes on to the collider under it (ColliderPress.h).

#include <map>
#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/ui/EventHandlers.h"

namespace engine {

class Object;
class World;
struct PointerEvent;

class EventSystem : public System {
  public:
    explicit EventSystem(World& world) : world_(world) {}
    EventSystem(const EventSystem&) = delete;  // on purpose: one per World
    EventSystem& operator=(const EventSystem&) = delete;

    float dragThreshold = 10.f;           // = 10 px a pressed pointer moves before a drag begins
    std::string submitButton = "Submit";  // = "Submit": engine button whose down edge submits

    [[nodiscard]] Object* currentSelected() const { return selected_.TryGet(); }
    // Deselects the old object and selects the new one (nullptr clears). Changing the selection from a
    // select or deselect handler is refused with a warning.
    void SetSelected(Object* object);
    // Sends submit to the selected object; false when nothing is selected or nothing there takes it.
    bool Submit();

    // Widgets under a screen point, topmost first.
    [[nodiscard]] std::vector<Object*> RaycastAll(const Vec2& screenPoint) const;
    [[nodiscard]] Object* Raycast(const Vec2& screenPoint) const;
    [[nodiscard]] bool IsPointerOverWidget(int pointerId) const;
    // The widget taking enter / exit for a pointer; nullptr when none or the pointer does not exist.
    [[nodiscard]] Object* HoveredBy(int pointerId) const;

    void Process();

  private:
    struct PointerRecord {
        PointerEventData data;
        Ref<Object> enter;  // hovered handler object
        Ref<Object> press;  // took the press
        Ref<Object> click;  // the click handler under the press
        Ref<Object> drag;   // the drag handler under the press
        bool pressed = false;
        bool eligibleForClick = false;
    };

    void Handle(const PointerEvent& event);
    void UpdateHover(PointerRecord& r, Object* hit);
    void Press(PointerRecord& r, Object* hit);
    void DragStep(PointerRecord& r);
    void Release(PointerRecord& r, Object* hit);
    void SyncData(PointerRecord& r) const;

    World& world_;
    std::map<int, PointerRecord> pointers_;
    Ref<Object> selected_;
    bool selecting_ = false;
};

}  // namespace engine
