/*
 * Turns a frame's pointer events into calls on widget handlers. Process passes each event to
 * Handle, which updates that pointer's record, finds the topmost widget and runs the hover, press,
 * drag or release steps. A press stores its press, click and drag receivers in the record, and
 * later steps work from these, whatever the pointer is over by then. Hit testing asks whether
 * groups block raycasts and delivery asks whether they are interactable, so a non-interactable
 * widget still shields what lies beneath it.
 */
#include "platform/ui/EventSystem.h"

#include <algorithm>
#include <set>

#include "platform/core/Log.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/ColliderPress.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Selectable.h"

namespace engine {

namespace {

bool Live(const Component& c) {
    return c.IsActiveAndEnabled() && !c.isBeingDestroyed();
}

// Select, deselect and submit handlers are left out: they alone do not make an object catch the
// pointer.
bool HandlesEvents(const Component& c) {
    return dynamic_cast<const IPointerEnterHandler*>(&c) != nullptr ||
           dynamic_cast<const IPointerExitHandler*>(&c) != nullptr ||
           dynamic_cast<const IPointerDownHandler*>(&c) != nullptr ||
           dynamic_cast<const IPointerUpHandler*>(&c) != nullptr ||
           dynamic_cast<const IPointerClickHandler*>(&c) != nullptr ||
           dynamic_cast<const IBeginDragHandler*>(&c) != nullptr ||
           dynamic_cast<const IDragHandler*>(&c) != nullptr ||
           dynamic_cast<const IEndDragHandler*>(&c) != nullptr;
}

// One live component is enough, so an object whose graphic has raycastTarget off still catches the
// pointer if it also has a pointer or drag handler.
bool CatchesPointer(const Object& o) {
    for (const auto& c : o.components()) {
        if (!Live(*c)) continue;
        if (const auto* g = dynamic_cast<const Graphic*>(c.get()); g != nullptr && g->raycastTarget)
            return true;
        if (HandlesEvents(*c)) return true;
    }
    return false;
}

bool IsCandidate(const Object& o, const Vec2& point) {
    if (!o.activeInHierarchy()) return false;
    const RectTransform* rt = o.GetComponent<RectTransform>();
    // Cheapest and most selective first: most widgets are not under the pointer.
    if (rt == nullptr || !CatchesPointer(o) || !rt->ContainsScreenPoint(point)) return false;
    const Canvas* canvas = Canvas::NearestOf(o);
    if (canvas == nullptr || !canvas->IsActiveAndEnabled()) return false;
    // The root's render mode decides for the whole tree; a nested canvas's own mode is not
    // consulted.
    if (canvas->RootCanvas().renderMode != CanvasRenderMode::ScreenSpaceOverlay) return false;
    return CanvasGroup::BlocksRaycastsAt(o);
}

// Pointer, select and submit events reach nothing under a non-interactable opacity group.
bool Deliverable(const Object* o) {
    // Callers test the receiver after FindHandler has chosen it, so a blocked receiver means no
    // delivery; the search does not go on to a parent outside the group.
    return o != nullptr && CanvasGroup::InteractableAt(*o);
}

// Returns the nearest object, starting with `from` itself, that has a live component implementing
// I; a null start gives null.
template <class I>
Object* FindHandler(Object* from) {
    for (Object* o = from; o != nullptr; o = o->parent())
        for (const auto& c : o->components())
            if (Live(*c) && dynamic_cast<I*>(c.get()) != nullptr) return o;
    return nullptr;
}

template <class I, class Fn>
void Send(const World& world, Object* target, const char* where, Fn fn) {
    if (target == nullptr) return;
    // Handlers are collected first: a handler may add or remove components.
    std::vector<std::pair<Component*, I*>> receivers;
    for (const auto& c : target->components())
        if (I* handler = Live(*c) ? dynamic_cast<I*>(c.get()) : nullptr)
            receivers.emplace_back(c.get(), handler);
    for (const auto& receiver : receivers) {
        I* handler = receiver.second;
        // Each handler runs in its own guarded call, so a failure in one does not keep the others
        // from hearing the event.
        world.Guard(receiver.first, where, [&] { fn(*handler); });
    }
}

}  // namespace

// [SECTION] Selection

void EventSystem::SetSelected(Object* object) {
    // A select or deselect handler that calls back in here would nest one change inside another,
    // so the inner call is refused.
    if (selecting_) {
        Log::Warning("EventSystem: the selection was changed while it was being changed; ignored");
        return;
    }
    Object* old = selected_.TryGet();
    if (old == object) return;
    selecting_ = true;
    // Stored before the handlers run, so both OnDeselect and OnSelect already see the new
    // selection. Null clears it, and then only the deselect is sent.
    selected_ = object;
    const BaseEventData data{object};
    Send<IDeselectHandler>(world_, old, "OnDeselect", [&](IDeselectHandler& h) { h.OnDeselect(data); });
    Send<ISelectHandler>(world_, object, "OnSelect", [&](ISelectHandler& h) { h.OnSelect(data); });
    selecting_ = false;
}

bool EventSystem::Submit() {
    Object* target = selected_.TryGet();
    // Requiring the handler on the selected object itself keeps a submit from climbing to a
    // parent.
    if (!Deliverable(target) || FindHandler<ISubmitHandler>(target) != target) return false;
    const BaseEventData data{target};
    Send<ISubmitHandler>(world_, target, "OnSubmit", [&](ISubmitHandler& h) { h.OnSubmit(data); });
    return true;
}

// [SECTION] Hit test

std::vector<Object*> EventSystem::RaycastAll(const Vec2& screenPoint) const {
    struct Hit {
        Object* object;
        int order;
        long index;
    };
    std::vector<Hit> hits;
    long index = 0;
    world_.ForEachObject([&](Object& o) {
        ++index;
        // IsCandidate has already required a nearest canvas, so the result can be dereferenced
        // here and in Raycast.
        if (IsCandidate(o, screenPoint))
            hits.push_back({&o, Canvas::NearestOf(o)->EffectiveSortingOrder(), index});
    });
    // Topmost comes first: higher order, then later visit. The index is unique, so no two hits
    // tie.
    std::sort(hits.begin(), hits.end(), [](const Hit& a, const Hit& b) {
        return a.order != b.order ? a.order > b.order : a.index > b.index;
    });
    std::vector<Object*> out;
    for (const Hit& h : hits)
        out.push_back(h.object);
    return out;
}

Object* EventSystem::Raycast(const Vec2& screenPoint) const {
    Object* top = nullptr;
    int topOrder = 0;
    world_.ForEachObject([&](Object& o) {
        if (!IsCandidate(o, screenPoint)) return;
        const int order = Canvas::NearestOf(o)->EffectiveSortingOrder();
        // Using >= lets a later object win at equal order, which matches the first entry of
        // RaycastAll. Orders 0, 5, 5, 3 in visiting order pick the third object.
        if (top == nullptr || order >= topOrder) {
            top = &o;
            topOrder = order;
        }
    });
    return top;
}

bool EventSystem::IsPointerOverWidget(int pointerId) const {
    auto it = pointers_.find(pointerId);
    // Tests afresh at the pointer's last position, so it also counts widgets without an enter
    // handler, unlike HoveredBy. An unknown pointer gives false.
    return it != pointers_.end() && Raycast(it->second.data.position) != nullptr;
}

Object* EventSystem::HoveredBy(int pointerId) const {
    auto it = pointers_.find(pointerId);
    return it == pointers_.end() ? nullptr : it->second.enter.TryGet();
}

// [SECTION] Routing

void EventSystem::Process() {
    InputSystem* input = world_.GetSystem<InputSystem>();
    if (input == nullptr) return;
    std::set<int> moved;
    // Handlers may feed the input system; that only queues for the next frame, so the span stays valid.
    for (const PointerEvent& e : input->FrameEvents()) {
        Handle(e);
        moved.insert(e.id);
    }
    // Widgets can move, appear or vanish under a pointer that sent nothing this frame, so its
    // hover is tested again and its old delta cleared.
    for (auto& [id, r] : pointers_) {
        if (moved.contains(id)) continue;
        r.data.delta = Vec2(0.f);
        UpdateHover(r, Raycast(r.data.position));
    }
    // Comes after the pointer events, so a submit goes to whatever a press in the same frame has
    // just selected.
    if (!submitButton.empty() && input->HasButton(submitButton) && input->GetButtonDown(submitButton))
        Submit();
}

void EventSystem::Handle(const PointerEvent& event) {
    auto [it, isNew] = pointers_.try_emplace(event.id);
    PointerRecord& r = it->second;
    if (isNew) {
        r.data.pointerId = event.id;
        // Seeding the position makes the first delta zero instead of a jump from the origin.
        r.data.position = event.position;
    }
    r.data.delta = event.position - r.data.position;
    r.data.position = event.position;
    Object* hit = Raycast(event.position);
    r.data.raycastTarget = hit;
    switch (event.kind) {
        case PointerEventKind::Down:
            UpdateHover(r, hit);
            Press(r, hit);
            break;
        case PointerEventKind::Move:
            UpdateHover(r, hit);
            DragStep(r);
            break;
        case PointerEventKind::Up:
            // A release can arrive at a new position without a move before it. Hover and drag
            // catch up first, so the last stretch is dragged and can still cancel the click.
            if (r.data.delta != Vec2(0.f)) {
                UpdateHover(r, hit);
                DragStep(r);
            }
            Release(r, hit);
            // A lifted touch no longer points anywhere, so it leaves its widget and its record
            // goes. The mouse keeps hovering after its button is up.
            if (event.id != InputSystem::kMousePointer) {
                UpdateHover(r, nullptr);
                pointers_.erase(event.id);
            }
            break;
    }
}

// Copies the receivers into the raw pointers that handlers see; call it after changing a receiver
// and before copying the data for an event.
void EventSystem::SyncData(PointerRecord& r) const {
    r.data.pointerEnter = r.enter.TryGet();
    r.data.pointerPress = r.press.TryGet();
    r.data.pointerDrag = r.drag.TryGet();
}

void EventSystem::UpdateHover(PointerRecord& r, Object* hit) {
    // Hover follows enter handlers only, so a component gets OnPointerExit only if its object has
    // an enter handler too.
    Object* target = FindHandler<IPointerEnterHandler>(hit);
    if (!Deliverable(target)) target = nullptr;
    Object* old = r.enter.TryGet();
    if (old == target) return;
    // Updated before the events go out, so HoveredBy already gives the new object inside the exit
    // and enter handlers.
    r.enter = target;
    SyncData(r);
    const PointerEventData data = r.data;
    Send<IPointerExitHandler>(world_, old, "OnPointerExit",
                              [&](IPointerExitHandler& h) { h.OnPointerExit(data); });
    Send<IPointerEnterHandler>(world_, target, "OnPointerEnter",
                               [&](IPointerEnterHandler& h) { h.OnPointerEnter(data); });
}

void EventSystem::Press(PointerRecord& r, Object* hit) {
    r.pressed = true;
    r.eligibleForClick = true;
    r.data.pressPosition = r.data.position;
    r.data.dragging = false;

    Object* selectable = FindHandler<ISelectHandler>(hit);
    if (selectable != nullptr) {
        const Selectable* s = selectable->GetComponent<Selectable>();
        // A press on nothing selectable, or on something not interactable, leaves this null and so
        // clears the current selection.
        if (!Deliverable(selectable) || (s != nullptr && !s->IsInteractable())) selectable = nullptr;
    }
    if (selectable != selected_.TryGet()) SetSelected(selectable);

    // Each receiver is searched for separately and may be a different object: over a button inside
    // a scrolling list, the button can take the press and click while the list takes the drag.
    Object* down = FindHandler<IPointerDownHandler>(hit);
    if (!Deliverable(down)) down = nullptr;
    Object* click = FindHandler<IPointerClickHandler>(hit);
    if (!Deliverable(click)) click = nullptr;
    Object* drag = FindHandler<IDragHandler>(hit);
    if (!Deliverable(drag)) drag = nullptr;
    // A widget that handles only clicks still counts as taking the press, which keeps the press
    // from reaching the world behind it.
    r.press = down != nullptr ? down : click;
    r.click = click;
    r.drag = drag;
    SyncData(r);
    const PointerEventData data = r.data;
    Send<IPointerDownHandler>(world_, down, "OnPointerDown",
                              [&](IPointerDownHandler& h) { h.OnPointerDown(data); });
    // A press no widget takes (a drag-only look zone takes none) lands on the world under it.
    if (r.press.TryGet() == nullptr) PressColliderAt(world_, r.data.pointerId, r.data.position);
}

void EventSystem::DragStep(PointerRecord& r) {
    Object* drag = r.drag.TryGet();
    if (!r.pressed || drag == nullptr) return;
    if (!r.data.dragging) {
        bool threshold = false;
        for (const auto& c : drag->components())
            if (const auto* h = dynamic_cast<const IDragHandler*>(c.get()); h != nullptr && Live(*c))
                threshold = threshold || h->UsesDragThreshold();
        // One handler that wants the threshold holds back the whole object. The distance is
        // measured from the press position, not summed: with a threshold of 10, 9 px waits and 10
        // px begins the drag.
        if (threshold && glm::length(r.data.position - r.data.pressPosition) < dragThreshold) return;
        r.data.dragging = true;
        Object* press = r.press.TryGet();
        // When one object takes both press and drag, the click stays possible, so dragging it and
        // releasing over it still clicks.
        if (press != drag) {
            // Dragging something else (a list under a button) takes the press away from it.
            r.press = nullptr;
            r.eligibleForClick = false;
            SyncData(r);
            const PointerEventData up = r.data;
            Send<IPointerUpHandler>(world_, press, "OnPointerUp",
                                    [&](IPointerUpHandler& h) { h.OnPointerUp(up); });
        }
        SyncData(r);
        const PointerEventData begin = r.data;
        Send<IBeginDragHandler>(world_, drag, "OnBeginDrag",
                                [&](IBeginDragHandler& h) { h.OnBeginDrag(begin); });
    }
    SyncData(r);
    const PointerEventData data = r.data;
    // The receiver is read again because an OnBeginDrag handler may have removed it; Send ignores
    // null.
    Send<IDragHandler>(world_, r.drag.TryGet(), "OnDrag", [&](IDragHandler& h) { h.OnDrag(data); });
}

void EventSystem::Release(PointerRecord& r, Object* hit) {
    Object* press = r.press.TryGet();
    Object* click = r.click.TryGet();
    Object* drag = r.drag.TryGet();
    const bool wasDragging = r.data.dragging;
    // A click needs the release to lead to the same click handler as the press, though the widget
    // hit may be another child of it.
    const bool clicks = r.eligibleForClick && click != nullptr &&
                        FindHandler<IPointerClickHandler>(hit) == click && Deliverable(click);
    SyncData(r);
    const PointerEventData data = r.data;
    // The record is reset before any handler runs, while the copied data still tells them what was
    // pressed and whether it was a drag. They hear up, then click, then end of drag.
    r.pressed = false;
    r.eligibleForClick = false;
    r.press = nullptr;
    r.click = nullptr;
    r.drag = nullptr;
    r.data.dragging = false;
    Send<IPointerUpHandler>(world_, press, "OnPointerUp", [&](IPointerUpHandler& h) { h.OnPointerUp(data); });
    if (clicks)
        Send<IPointerClickHandler>(world_, click, "OnPointerClick",
                                   [&](IPointerClickHandler& h) { h.OnPointerClick(data); });
    if (wasDragging)
        Send<IEndDragHandler>(world_, drag, "OnEndDrag", [&](IEndDragHandler& h) { h.OnEndDrag(data); });
    SyncData(r);
}

}  // namespace engine
