/*
 * Turns the dial by comparing directions from its centre to the pointer. OnPointerDown stores the
 * dial's rotation and the inverse of the press direction; OnDrag combines both with the current
 * direction and raises OnAngleChanged, whose listener from OnCreate writes the result to the
 * object. OnEndDrag reads the rotation back from the object, so it reports what was applied, not
 * the last value computed.
 */
#include "player/DragRotate.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/RectTransform.h"
#include "player/DialReceiver.h"

namespace umbravox {

void DragRotate::OnCreate() {
    OnAngleChanged.Add([this](engine::Quat rotation) { object().SetLocalRotation(rotation); });
}

bool DragRotate::LookToward(const engine::Vec2& screenPoint, engine::Quat& out) const {
    const auto* rect = GetComponent<engine::RectTransform>();
    engine::Vec2 local{0.f};
    if (rect == nullptr || !rect->ScreenPointToLocalPoint(screenPoint, local)) return false;
    // In the dial's own units, so the dial's turn so far does not change the answer's frame: the parent's.
    const engine::Vec2 fromCentre = local - rect->rect().Center();
    const engine::Vec3 direction = object().localRotation() * engine::Vec3(fromCentre, 0.f);
    out = engine::math::LookRotation(direction, engine::math::Forward());
    return true;
}

void DragRotate::OnPointerDown(const engine::PointerEventData& event) {
    engine::Quat look{1.f, 0.f, 0.f, 0.f};
    if (!LookToward(event.position, look)) {
        engine::Log::Warning("Couldn't get drag start world point");
        return;
    }
    dragStartRotation = object().localRotation();
    dragStartInverseRotation = glm::inverse(look);
}

void DragRotate::OnDrag(const engine::PointerEventData& event) {
    engine::Quat look{1.f, 0.f, 0.f, 0.f};
    if (!LookToward(event.position, look)) return;
    // Applied right to left: the start rotation, then the press direction undone, then the current
    // one. A dial at 10 degrees pressed at 30 and dragged to 75 turns by 45 and stands at 55; at
    // the press point itself the directions cancel, so the dial does not jump.
    OnAngleChanged.Invoke(*this, "DragRotate.OnAngleChanged",
                          look * dragStartInverseRotation * dragStartRotation);
}

void DragRotate::OnEndDrag(const engine::PointerEventData& /*event*/) {
    const float z = engine::math::EulerAngles(object().localRotation()).z;
    engine::Object* target = mPuzzVg6.TryGet();
    if (target != nullptr) {
        for (const auto& c : target->components()) {
            if (auto* receiver = dynamic_cast<DialReceiver*>(c.get())) {
                receiver->RadioGrado(z, object());
                // Only the first receiver among the components is told.
                return;
            }
        }
    }
    engine::Log::Warning("DragRotate: '" + object().name() + "' has no receiver for its angle " +
                         std::to_string(z));
}

}  // namespace umbravox
