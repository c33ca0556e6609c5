#pragma once
// Feeds a World's InputSystem from the desktop: keys by the input map's key names, the mouse as the pointer
// and its left button as a touch, game controllers by the map's control names.
//
// - Who calls it: the windowed front end, for every event the Window polls, before the frame that samples.
// - Keys: letters "A".."Z", digits, "Space", "Return", "Escape", "Tab", "Backspace", "LeftShift",
//   "LeftControl", the arrows and "F1".."F12" (others by SDL's key name). Repeats are ignored.
// - Mouse: moving it moves the mouse pointer; the left button presses touch pointer kTouchPointer there, so
//   widgets and the look zone take it as a finger. Holding the right button looks from anywhere: it
//   presses touch pointer kLookPointer at kLookAnchor of the screen (inside the look zone of the touch
//   layout, the right half) and moves it by the mouse's motion. Window pixels are mapped onto the engine's
//   screen (origin bottom-left, y up) by SetScreenMapping.
// - Controllers: opened when plugged in, closed when pulled out. Buttons "South", "East", "West", "North",
//   "Start", "Back", "LeftShoulder", "RightShoulder", "LeftStick", "RightStick", "DPadUp".."DPadRight";
//   axes "LeftX", "LeftY", "RightX", "RightY" in [-1, 1] with up and right positive, "LeftTrigger" and
//   "RightTrigger" in [0, 1]. While a controller is in use, UsingGamepad() is true until a key or the
//   mouse is used again.
// - While `blocked` (an overlay has the keyboard or mouse) the corresponding events are dropped; keys held
//   at that moment are released so nothing sticks.

#include <map>
#include <set>
#include <string>

#include "platform/core/Math.h"

union SDL_Event;

namespace engine {

class InputSystem;

class DeviceInput {
  public:
    static constexpr int kTouchPointer = 0;
    static constexpr int kLookPointer = 1;
    static constexpr Vec2 kLookAnchor{0.75f,
                                      0.5f};  // fraction of the screen where a right-button look starts

    explicit DeviceInput(InputSystem& input) : input_(input) {}
    ~DeviceInput();
    DeviceInput(const DeviceInput&) = delete;
    DeviceInput& operator=(const DeviceInput&) = delete;

    // Window pixels (origin top-left) of a window `windowSize` big onto a screen of `screenSize` pixels.
    void SetScreenMapping(Vec2 windowSize, Vec2 screenSize);
    [[nodiscard]] Vec2 ToScreen(Vec2 windowPoint) const;

    void Handle(const SDL_Event& event, bool keyboardBlocked, bool mouseBlocked);
    [[nodiscard]] bool UsingGamepad() const { return usingGamepad_; }

    // The name the input map uses for an SDL key code; empty when it has none.
    [[nodiscard]] static std::string KeyName(int sdlKeycode);
    [[nodiscard]] static std::string ButtonName(int sdlControllerButton);
    [[nodiscard]] static std::string AxisName(int sdlControllerAxis);

  private:
    void ReleaseKeys();

    InputSystem& input_;
    Vec2 windowSize_{1.f};
    Vec2 screenSize_{1.f};
    bool touching_ = false;
    bool looking_ = false;  // the right button holds the look finger
    Vec2 lookFinger_{0.f};  // px, screen
    bool usingGamepad_ = false;
    std::set<std::string> heldKeys_;
    std::map<int, void*> controllers_;  // by joystick instance id: SDL_GameController*
};

}  // namespace engine
