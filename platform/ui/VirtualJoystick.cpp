/*
 * Turns one finger's position into a stick value and feeds it to two input axes. A press claims
 * finger_, and drags and lifts count only when their pointer id matches it. Follow computes the
 * value, Release zeroes it, and both pass it on through Feed.
 */
#include "platform/ui/VirtualJoystick.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflect.h"
#include "platform/input/InputSystem.h"

namespace engine {

void VirtualJoystick::OnPointerDown(const PointerEventData& event) {
    if (finger_ != kNoFinger) return;
    finger_ = event.pointerId;
    Follow(event.position);
}

void VirtualJoystick::OnDrag(const PointerEventData& event) {
    if (event.pointerId == finger_) Follow(event.position);
}

void VirtualJoystick::OnPointerUp(const PointerEventData& event) {
    if (event.pointerId == finger_) Release();
}

void VirtualJoystick::Follow(const Vec2& screenPoint) {
    const RectTransform* rt = GetComponent<RectTransform>();
    Vec2 local;
    if (rt == nullptr || !rt->ScreenPointToLocalPoint(screenPoint, local)) return;
    const Rect r = rt->rect();
    const Vec2 reach = r.size * 0.5f * std::max(handleRange, 1e-3f);
    // Guards the division below against a rectangle with no width or height.
    if (reach.x <= 0.f || reach.y <= 0.f) return;
    Vec2 raw = (local - r.Center()) / reach;
    const float length = glm::length(raw);
    if (length > 1.f) raw /= length;
    const float clamped = std::min(length, 1.f);
    const float dead = std::clamp(deadZone, 0.f, 0.999f);
    // Rescales the length and keeps the direction: with dead zone 0.1, a deflection of 0.55 gives
    // 0.45 / 0.9 = 0.5. The first branch also catches length 0, which would divide by zero.
    value_ = clamped <= dead ? Vec2(0.f) : raw * ((clamped - dead) / (1.f - dead) / clamped);
    // The knob uses raw, not value_, so it follows the finger inside the dead zone too.
    if (RectTransform* knob = handle.TryGet()) knob->SetAnchoredPosition(raw * reach);
    Feed();
}

void VirtualJoystick::Release() {
    finger_ = kNoFinger;
    value_ = Vec2(0.f);
    if (RectTransform* knob = handle.TryGet()) knob->SetAnchoredPosition(Vec2(0.f));
    Feed();
}

void VirtualJoystick::Feed() const {
    InputSystem* input = world().GetSystem<InputSystem>();
    if (input == nullptr) return;
    if (!horizontalAxis.empty()) input->FeedAxis(horizontalAxis, this, value_.x);
    if (!verticalAxis.empty()) input->FeedAxis(verticalAxis, this, value_.y);
}

void VirtualJoystick::OnEnable() {
    Feed();
}

void VirtualJoystick::OnDisable() {
    // Release feeds zeros under this stick's pointer, so the feeds are cleared after it; the other
    // order would feed again after clearing.
    Release();
    if (InputSystem* input = world().GetSystem<InputSystem>()) input->ClearFeeds(this);
}

void VirtualJoystick::DeclareType() {
    DeclareComponent<VirtualJoystick>("VirtualJoystick")
        .Field("horizontalAxis", &VirtualJoystick::horizontalAxis)
        .Field("verticalAxis", &VirtualJoystick::verticalAxis)
        .Field("deadZone", &VirtualJoystick::deadZone)
        .Field("handleRange", &VirtualJoystick::handleRange)
        .Field("handle", &VirtualJoystick::handle);
}

}  // namespace engine
