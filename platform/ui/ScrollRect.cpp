/*
 * Turns a normalised scroll position into the content's anchored position. Drags and setters meet
 * in SetNormalizedPosition, which clamps, moves the content and then notifies, while OnCreate
 * places the content silently. Content that is resized keeps its place until the position next
 * changes.
 */
#include "platform/ui/ScrollRect.h"

#include <cmath>
#include <glm/common.hpp>

#include "platform/core/Log.h"
#include "platform/core/Reflect.h"

namespace engine {

namespace {
Vec2 Clamp01(const Vec2& v) {
    return glm::clamp(v, Vec2(0.f), Vec2(1.f));
}
}  // namespace

void ScrollRect::SetNormalizedPosition(const Vec2& position) {
    if (std::isnan(position.x) || std::isnan(position.y)) {
        Log::Warning("ScrollRect on '" + object().name() + "': position is not a number; unchanged");
        return;
    }
    const Vec2 p = Clamp01(position);
    // Compared after clamping, so pushing to 1.3 while already at 1 raises no event.
    if (p == position_) return;
    position_ = p;
    // Moved before notifying, so listeners see the content in its new place.
    PlaceContent();
    onValueChanged.Invoke();
    listeners_.Invoke(*this, "onValueChanged", p);
}

Vec2 ScrollRect::ScrollableSize() const {
    const RectTransform* c = content.TryGet();
    const RectTransform* view = viewport.TryGet();
    if (view == nullptr) view = GetComponent<RectTransform>();
    if (c == nullptr || view == nullptr) return Vec2(0.f);
    const Vec3 s = c->object().localScale();
    // The rectangle's size leaves out the content's own scale: 400 units at scale 0.5 fill 200 of
    // the view. A mirrored, negative scale takes up the same room.
    const Vec2 contentSize = c->rect().size * Vec2(std::fabs(s.x), std::fabs(s.y));
    return glm::max(contentSize - view->rect().size, Vec2(0.f));
}

void ScrollRect::PlaceContent() const {
    RectTransform* c = content.TryGet();
    if (c == nullptr) return;
    const Vec2 extra = ScrollableSize();
    // With content 500 high in a view of 200, 300 units are extra: v = 1 gives y = 0 and v = 0.25
    // gives y = 225.
    c->SetAnchoredPosition({-position_.x * extra.x, (1.f - position_.y) * extra.y});
}

void ScrollRect::OnDrag(const PointerEventData& event) {
    if (!IsActiveAndEnabled()) return;
    const RectTransform* view = viewport.TryGet();
    if (view == nullptr) view = GetComponent<RectTransform>();
    const Vec2 extra = ScrollableSize();
    if (view == nullptr) return;
    // Pixels to view units: the length of the view's unit axes on screen.
    const glm::mat3 m = view->LocalToScreen();
    const Vec2 unit(glm::length(Vec2(m[0])), glm::length(Vec2(m[1])));
    Vec2 p = position_;
    // Subtracted because moving the content right reveals what lies to its left. At 2 pixels per
    // unit and 300 extra units, a 60 pixel drag changes x by 0.1. The tests keep both divisors
    // above zero.
    if (horizontal && extra.x > 0.f && unit.x > 0.f) p.x -= event.delta.x / unit.x / extra.x;
    if (vertical && extra.y > 0.f && unit.y > 0.f) p.y -= event.delta.y / unit.y / extra.y;
    SetNormalizedPosition(p);
}

void ScrollRect::OnCreate() {
    position_ = Clamp01(std::isnan(position_.x) || std::isnan(position_.y) ? Vec2(0.f, 1.f) : position_);
    PlaceContent();
}

void ScrollRect::DeclareType() {
    DeclareComponent<ScrollRect>("ScrollRect")
        .Field("content", &ScrollRect::content)
        .Field("viewport", &ScrollRect::viewport)
        .Field("horizontal", &ScrollRect::horizontal)
        .Field("vertical", &ScrollRect::vertical)
        .Field("normalizedPosition", &ScrollRect::position_)
        .Field("onValueChanged", &ScrollRect::onValueChanged)
        .Op("SetVerticalNormalizedPosition", &ScrollRect::SetVerticalNormalizedPosition)
        .Op("SetHorizontalNormalizedPosition", &ScrollRect::SetHorizontalNormalizedPosition);
}

}  // namespace engine
