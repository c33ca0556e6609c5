/*
 * Translates SDL events into InputSystem calls for keys, pointers and gamepads. Handle takes one
 * event at a time, names keys, buttons and axes through the static helpers, and maps mouse
 * positions with ToScreen, so SetScreenMapping has to be kept current. It remembers held keys, the
 * two simulated fingers and the open controllers, so that each can be released or closed later.
 * usingGamepad_ follows the kind of device last used.
 */
#include "platform/window/DeviceInput.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/input/InputSystem.h"

namespace engine {

namespace {

constexpr float kAxisFullScale = 32767.f;

}  // namespace

// Closes the controllers still connected. This has to happen before SDL itself is shut down.
DeviceInput::~DeviceInput() {
    for (auto& [id, controller] : controllers_)
        SDL_GameControllerClose(static_cast<SDL_GameController*>(controller));
}

void DeviceInput::SetScreenMapping(Vec2 windowSize, Vec2 screenSize) {
    // A floor of 1 keeps ToScreen from dividing by zero when a window has no size.
    windowSize_ = glm::max(windowSize, Vec2(1.f));
    screenSize_ = glm::max(screenSize, Vec2(1.f));
}

// Scales and flips y, since window y grows downward and screen y upward: with an 800x600 window
// and a 1600x1200 screen, (200, 150) becomes (400, 900).
Vec2 DeviceInput::ToScreen(Vec2 windowPoint) const {
    return {windowPoint.x * screenSize_.x / windowSize_.x,
            (windowSize_.y - windowPoint.y) * screenSize_.y / windowSize_.y};
}

std::string DeviceInput::KeyName(int key) {
    // SDL's codes for letters, for digits and for F1 to F12 each run consecutively, so an offset
    // gives the name: SDLK_F3 is 1 + 2, "F3".
    if (key >= SDLK_a && key <= SDLK_z) return std::string(1, static_cast<char>('A' + (key - SDLK_a)));
    if (key >= SDLK_0 && key <= SDLK_9) return std::string(1, static_cast<char>('0' + (key - SDLK_0)));
    if (key >= SDLK_F1 && key <= SDLK_F12) return "F" + std::to_string(1 + key - SDLK_F1);
    switch (key) {
        case SDLK_SPACE:
            return "Space";
        case SDLK_RETURN:
            return "Return";
        case SDLK_ESCAPE:
            return "Escape";
        case SDLK_TAB:
            return "Tab";
        case SDLK_BACKSPACE:
            return "Backspace";
        case SDLK_LSHIFT:
            return "LeftShift";
        case SDLK_RSHIFT:
            return "RightShift";
        case SDLK_LCTRL:
            return "LeftControl";
        case SDLK_RCTRL:
            return "RightControl";
        case SDLK_UP:
            return "UpArrow";
        case SDLK_DOWN:
            return "DownArrow";
        case SDLK_LEFT:
            return "LeftArrow";
        case SDLK_RIGHT:
            return "RightArrow";
        default:
            break;
    }
    // SDL returns an empty string for a key it has no name for, and Handle then ignores the key.
    const char* name = SDL_GetKeyName(key);
    return name == nullptr ? std::string() : std::string(name);
}

// Face buttons are named by their place on the pad, not their label. A button not listed gives an
// empty name, which Handle skips.
std::string DeviceInput::ButtonName(int button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A:
            return "South";
        case SDL_CONTROLLER_BUTTON_B:
            return "East";
        case SDL_CONTROLLER_BUTTON_X:
            return "West";
        case SDL_CONTROLLER_BUTTON_Y:
            return "North";
        case SDL_CONTROLLER_BUTTON_START:
            return "Start";
        case SDL_CONTROLLER_BUTTON_BACK:
            return "Back";
        case SDL_CONTROLLER_BUTTON_LEFTSHOULDER:
            return "LeftShoulder";
        case SDL_CONTROLLER_BUTTON_RIGHTSHOULDER:
            return "RightShoulder";
        case SDL_CONTROLLER_BUTTON_LEFTSTICK:
            return "LeftStick";
        case SDL_CONTROLLER_BUTTON_RIGHTSTICK:
            return "RightStick";
        case SDL_CONTROLLER_BUTTON_DPAD_UP:
            return "DPadUp";
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN:
            return "DPadDown";
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT:
            return "DPadLeft";
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT:
            return "DPadRight";
        default:
            return {};
    }
}

std::string DeviceInput::AxisName(int axis) {
    switch (axis) {
        case SDL_CONTROLLER_AXIS_LEFTX:
            return "LeftX";
        case SDL_CONTROLLER_AXIS_LEFTY:
            return "LeftY";
        case SDL_CONTROLLER_AXIS_RIGHTX:
            return "RightX";
        case SDL_CONTROLLER_AXIS_RIGHTY:
            return "RightY";
        case SDL_CONTROLLER_AXIS_TRIGGERLEFT:
            return "LeftTrigger";
        case SDL_CONTROLLER_AXIS_TRIGGERRIGHT:
            return "RightTrigger";
        default:
            return {};
    }
}

// Sends a release for each key that Handle recorded as down. A real key-up arriving later only
// repeats the release.
void DeviceInput::ReleaseKeys() {
    for (const std::string& key : heldKeys_)
        input_.SetKey(key, false);
    heldKeys_.clear();
}

// The blocked flags stop new presses but let releases through, so nothing already held gets stuck
// when an overlay takes the input. Mouse motion and gamepad events pass regardless of them.
void DeviceInput::Handle(const SDL_Event& event, bool keyboardBlocked, bool mouseBlocked) {
    switch (event.type) {
        case SDL_KEYDOWN:
        case SDL_KEYUP: {
            // Auto-repeat is dropped, so holding a key counts as one press.
            if (event.key.repeat != 0) return;
            const bool down = event.type == SDL_KEYDOWN;
            // A press meant for the overlay also lets go of the keys held so far, and is itself
            // swallowed.
            if (keyboardBlocked && down) return ReleaseKeys();
            const std::string name = KeyName(event.key.keysym.sym);
            if (name.empty()) return;
            if (down)
                heldKeys_.insert(name);
            else
                heldKeys_.erase(name);
            input_.SetKey(name, down);
            usingGamepad_ = false;
            return;
        }
        case SDL_MOUSEMOTION: {
            const Vec2 p = ToScreen({static_cast<float>(event.motion.x), static_cast<float>(event.motion.y)});
            // The mouse pointer moves with or without a button; the touch finger follows it only
            // while the left button is down.
            input_.PointerMove(InputSystem::kMousePointer, p);
            if (touching_) input_.PointerMove(kTouchPointer, p);
            // Subtracting ToScreen of the origin removes the offset that the y flip adds, leaving
            // a pure movement: at equal 800x600 sizes, motion (5, 10) gives (5, 590) - (0, 600) =
            // (5, -10).
            if (looking_) {
                // The look finger moves by the mouse's motion, wherever the mouse is.
                lookFinger_ +=
                    ToScreen({static_cast<float>(event.motion.xrel), static_cast<float>(event.motion.yrel)}) -
                    ToScreen({0.f, 0.f});
                input_.PointerMove(kLookPointer, lookFinger_);
            }
            usingGamepad_ = false;
            return;
        }
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP: {
            const bool down = event.type == SDL_MOUSEBUTTONDOWN;
            if (event.button.button == SDL_BUTTON_RIGHT) {
                // The right button acts as a second finger. It lands at a fixed fraction of the
                // screen instead of at the cursor, and lifts where the accumulated motion left it.
                if (down && !mouseBlocked && !looking_) {
                    looking_ = true;
                    lookFinger_ = screenSize_ * kLookAnchor;
                    input_.PointerDown(kLookPointer, lookFinger_);
                } else if (!down && looking_) {
                    looking_ = false;
                    input_.PointerUp(kLookPointer, lookFinger_);
                }
                usingGamepad_ = false;
                return;
            }
            if (event.button.button != SDL_BUTTON_LEFT) return;
            const Vec2 p = ToScreen({static_cast<float>(event.button.x), static_cast<float>(event.button.y)});
            if (down) {
                // A blocked press leaves touching_ false, so its release is ignored too and the
                // input system gets no lift without a press.
                if (mouseBlocked || touching_) return;
                touching_ = true;
                input_.PointerDown(kTouchPointer, p);
            } else if (touching_) {
                // A release always lands, or a finger would stay down behind an overlay window.
                touching_ = false;
                input_.PointerUp(kTouchPointer, p);
            }
            usingGamepad_ = false;
            return;
        }
        case SDL_WINDOWEVENT:
            // Keys let go while another window has the focus may send no release here.
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) ReleaseKeys();
            return;
        case SDL_CONTROLLERDEVICEADDED: {
            SDL_GameController* controller = SDL_GameControllerOpen(event.cdevice.which);
            if (controller == nullptr) {
                Log::Warning(std::string("DeviceInput: a game controller would not open: ") + SDL_GetError());
                return;
            }
            // SDL gives a device index when a controller is added but an instance id when it is
            // removed, so the map is keyed by the instance id.
            const int id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
            controllers_[id] = controller;
            Log::Info(std::string("DeviceInput: game controller ") + SDL_GameControllerName(controller));
            return;
        }
        case SDL_CONTROLLERDEVICEREMOVED: {
            auto it = controllers_.find(event.cdevice.which);
            // A controller that failed to open has no entry here.
            if (it == controllers_.end()) return;
            SDL_GameControllerClose(static_cast<SDL_GameController*>(it->second));
            controllers_.erase(it);
            return;
        }
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const std::string name = ButtonName(event.cbutton.button);
            if (name.empty()) return;
            input_.SetGamepadButton(name, event.type == SDL_CONTROLLERBUTTONDOWN);
            usingGamepad_ = true;
            return;
        }
        case SDL_CONTROLLERAXISMOTION: {
            const std::string name = AxisName(event.caxis.axis);
            if (name.empty()) return;
            // SDL's range is -32768 to 32767, so full negative divides to just below -1 and needs
            // the clamp. Triggers run from 0 to 1.
            float value = std::clamp(static_cast<float>(event.caxis.value) / kAxisFullScale, -1.f, 1.f);
            // SDL's sticks read down as positive; the map's axes read up as positive, like the screen.
            if (event.caxis.axis == SDL_CONTROLLER_AXIS_LEFTY ||
                event.caxis.axis == SDL_CONTROLLER_AXIS_RIGHTY)
                value = -value;
            input_.SetGamepadAxis(name, value);
            // Small readings such as the drift of a resting stick are still passed on, but do not
            // count as using the gamepad: 0.15 leaves the flag as it was.
            if (std::abs(value) > 0.2f) usingGamepad_ = true;
            return;
        }
        default:
            return;
    }
}

}  // namespace engine
