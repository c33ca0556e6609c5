#pragma once
// What a script's input commands do to the engine: buttons and axes by engine name, drags on the look zone,
// pointer presses at screen points. Everything is queued for the next frame's input sampling.
//
// - `drag` holds a look finger down (pointer 1) from its first step, starting on the look zone; the finger
//   lifts before the next command that is not a drag.
// - `click` presses pointer 0 where `point` put it, lets one frame pass, and releases it there.

#include <string_view>

#include "platform/core/Math.h"

namespace engine {
class World;
class InputSystem;
}  // namespace engine

namespace umbravox::app {

class Session;

class InputDriver {
  public:
    explicit InputDriver(Session& session) : session_(session) {}

    void SetButton(std::string_view name, bool down);
    void SetAxis(std::string_view name, float value);
    void Drag(float dx, float dy);   // pixels
    void PointTo(float x, float y);  // pixels, origin bottom-left
    void Click();
    // Presses pointer 0 at `from`, moves it by `by` in `steps` frames, and lifts it there.
    void Swipe(engine::Vec2 from, engine::Vec2 by, int steps);
    // Lifts the look finger if a drag holds it (before any other command).
    void EndDrag();

    static constexpr int kClickPointer = 0;
    static constexpr int kLookPointer = 1;

  private:
    engine::InputSystem& Input();
    [[nodiscard]] engine::Vec2 LookZoneCentre() const;

    Session& session_;
    engine::Vec2 pointer_{0.f};
    engine::Vec2 lookFinger_{0.f};
    bool dragging_ = false;
};

}  // namespace umbravox::app
