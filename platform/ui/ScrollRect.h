#pragma once
// A scrolling list: a content rectangle moved inside a view (the ScrollRect's own rectangle, or
// `viewport`) by a normalised position.
//
// - normalizedPosition: (0, 0) shows the content's bottom-left corner, (1, 1) its top-right; (0, 1) is the
//   top of a vertical list. Kept in [0, 1] on each axis. Values from data are clamped when it is created.
// - The content is taken to be a child of the view anchored at the view's top-left corner with its pivot
//   there; its anchored position follows the normalised position: x = -h * (content w - view w),
//   y = (1 - v) * (content h - view h), each 0 when the content is not larger than the view.
// - Dragging with the pointer scrolls along the enabled axes (horizontal, vertical).
// - A change raises onValueChanged (scene data) and then the run-time listeners with the new position.

#include <functional>

#include "platform/core/EventList.h"
#include "platform/core/Handle.h"
#include "platform/ui/EventHandlers.h"
#include "platform/ui/Listeners.h"
#include "platform/ui/RectTransform.h"

namespace engine {

class ScrollRect : public Component, public IDragHandler {
  public:
    Ref<RectTransform> content;   // = none
    Ref<RectTransform> viewport;  // = none: its own rectangle
    bool horizontal = true;       // = true
    bool vertical = true;         // = true
    EventList onValueChanged;     // scene data

    [[nodiscard]] Vec2 normalizedPosition() const { return position_; }
    void SetNormalizedPosition(const Vec2& position);
    [[nodiscard]] float horizontalNormalizedPosition() const { return position_.x; }
    void SetHorizontalNormalizedPosition(float x) { SetNormalizedPosition({x, position_.y}); }
    [[nodiscard]] float verticalNormalizedPosition() const { return position_.y; }
    void SetVerticalNormalizedPosition(float y) { SetNormalizedPosition({position_.x, y}); }

    int AddListener(std::function<void(Vec2)> listener) { return listeners_.Add(std::move(listener)); }
    void RemoveListener(int id) { listeners_.Remove(id); }

    void OnDrag(const PointerEventData& event) override;
    void OnCreate() override;

    static void DeclareType();

  private:
    [[nodiscard]] Vec2 ScrollableSize() const;  // content size beyond the view, view units, >= 0
    void PlaceContent() const;

    Vec2 position_{0.f, 1.f};  // = (0, 1): the top
    Listeners<Vec2> listeners_;
};

}  // namespace engine
