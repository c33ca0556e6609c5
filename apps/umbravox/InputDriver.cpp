/*
 * Turns script commands into engine input and steps the session where a gesture needs frames of
 * its own. Buttons, axes and pointing only hand a value to the input system, while drags, clicks
 * and swipes run frames between their press, moves and release. The driver remembers where the
 * pointer and the look finger are, so that a release lands where the last move ended.
 */
#include "apps/umbravox/InputDriver.h"

#include <stdexcept>

#include "apps/umbravox/Session.h"
#include "platform/core/Component.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/RectTransform.h"

namespace umbravox::app {

engine::InputSystem& InputDriver::Input() {
    auto* input = session_.world().GetSystem<engine::InputSystem>();
    if (input == nullptr) throw std::runtime_error("the input system is not installed");
    return *input;
}

engine::Vec2 InputDriver::LookZoneCentre() const {
    // The touch panel names its look zone; found by type name so the program needs no game header.
    engine::World& world = session_.world();
    // An unregistered type, a panel without the field or an empty zone falls through to the
    // estimate at the end.
    if (const engine::TypeInfo* panel = engine::Registry::Instance().Find("TouchActions")) {
        for (engine::Component* c : world.FindAllOfType(*panel)) {
            const engine::TypeInfo* owner = c->type().FieldOwner("dragZone");
            if (owner == nullptr) continue;
            engine::Value zone = owner->FindField("dragZone")->Get(owner->cast(static_cast<void*>(c)));
            engine::Object* o = zone.Is<engine::Object*>() ? zone.As<engine::Object*>() : nullptr;
            if (o == nullptr) continue;
            if (auto* rect = o->GetComponent<engine::RectTransform>()) return rect->ScreenCenter();
        }
    }
    // No panel: the look zone of the touch layout covers the right half of the screen.
    engine::Vec2 screen = session_.ScreenSize();
    // The centre of the right half: on a 1920 by 1080 screen, (1440, 540).
    return {screen.x * 0.75f, screen.y * 0.5f};
}

void InputDriver::SetButton(std::string_view name, bool down) {
    Input().SetButton(name, down);
}

void InputDriver::SetAxis(std::string_view name, float value) {
    Input().SetAxis(name, value);
}

// The first call runs two frames, one for the press and one for the move; later calls run one.
void InputDriver::Drag(float dx, float dy) {
    engine::InputSystem& input = Input();
    if (!dragging_) {
        lookFinger_ = LookZoneCentre();
        input.PointerDown(kLookPointer, lookFinger_);
        session_.StepFrames(1);  // the press lands before the move, as a finger would
        dragging_ = true;
    }
    lookFinger_ += engine::Vec2(dx, dy);
    input.PointerMove(kLookPointer, lookFinger_);
    session_.StepFrames(1);
}

void InputDriver::EndDrag() {
    if (!dragging_) return;
    dragging_ = false;
    // No frame is stepped here, so the lift takes effect with whatever frame runs next.
    Input().PointerUp(kLookPointer, lookFinger_);
}

void InputDriver::PointTo(float x, float y) {
    pointer_ = {x, y};
    Input().PointerMove(engine::InputSystem::kMousePointer, pointer_);
}

void InputDriver::Click() {
    engine::InputSystem& input = Input();
    input.PointerDown(kClickPointer, pointer_);
    session_.StepFrames(1);
    input.PointerUp(kClickPointer, pointer_);
}

void InputDriver::Swipe(engine::Vec2 from, engine::Vec2 by, int steps) {
    engine::InputSystem& input = Input();
    input.PointerDown(kClickPointer, from);
    session_.StepFrames(1);
    for (int i = 1; i <= steps; ++i) {
        // With by = (100, 0) and 4 steps the offsets are 25, 50, 75 and 100. At least one step is
        // needed for the pointer to reach the end, where a later Click would press.
        pointer_ = from + by * (static_cast<float>(i) / static_cast<float>(steps));
        input.PointerMove(kClickPointer, pointer_);
        session_.StepFrames(1);
    }
    input.PointerUp(kClickPointer, pointer_);
}

}  // namespace umbravox::app
