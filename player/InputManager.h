#pragma once
// The virtual input layer: the one place gameplay asks which control is held or went down or up.
//
// - One live instance per scene (`instance`); a second one warns and destroys its own object.
// - 16 virtual buttons and 6 virtual axes keyed by eInput, built at creation and never changed. Every frame
//   (first in the frame order) the engine's named buttons and axes are copied in; gameplay may also press and
//   release the crouch button itself (DoSentarse / QuitaSentado).
// - A press is stamped with the frame that saw it and "down" compares against the next frame, so any reader
//   sees a down (or up) edge exactly once, in the frame after the press (or release), whatever the order in
//   which components run.
// - An identifier missing from the queried table logs an error naming it and answers false or 0.

#include <map>
#include <string>
#include <string_view>
#include "platform/core/EnumNames.h"

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace umbravox {

// The member for dropping is spelled IMPUT_DROP on purpose: scene data and callers use that name.
enum class eInput {
    INPUT_INTERACT = 0,
    INPUT_EXAMINE = 1,
    IMPUT_DROP = 2,
    INPUT_ZOOM = 3,
    INPUT_CLOSE = 4,
    INPUT_PUT_IN_INVENTORY = 5,
    INPUT_MENU = 6,
    INPUT_MENU_PREVIOUS_TAB = 7,
    INPUT_MENU_NEXT_TAB = 8,
    INPUT_MENU_PREVIOUS_PAGE = 9,
    INPUT_MENU_NEXT_PAGE = 10,
    INPUT_MOUSELOOKX = 11,
    INPUT_MOUSELOOKY = 12,
    INPUT_LOOKX = 13,
    INPUT_LOOKY = 14,
    INPUT_HORIZONTAL = 15,
    INPUT_VERTICAL = 16,
    INPUT_JUMP = 17,
    INPUT_CROUCH = 18,
    INPUT_RUN = 19,
};

}  // namespace umbravox

// The names data, scripts and error texts use for the members, in member order.
template <>
struct engine::EnumNames<umbravox::eInput> {
    static constexpr const char* names[] = {
        "INPUT_INTERACT",       "INPUT_EXAMINE",
        "IMPUT_DROP",           "INPUT_ZOOM",
        "INPUT_CLOSE",          "INPUT_PUT_IN_INVENTORY",
        "INPUT_MENU",           "INPUT_MENU_PREVIOUS_TAB",
        "INPUT_MENU_NEXT_TAB",  "INPUT_MENU_PREVIOUS_PAGE",
        "INPUT_MENU_NEXT_PAGE", "INPUT_MOUSELOOKX",
        "INPUT_MOUSELOOKY",     "INPUT_LOOKX",
        "INPUT_LOOKY",          "INPUT_HORIZONTAL",
        "INPUT_VERTICAL",       "INPUT_JUMP",
        "INPUT_CROUCH",         "INPUT_RUN",
    };
};

namespace umbravox {

inline constexpr int kInputCount = 20;

// The member's name as written above ("IMPUT_DROP"); the number for a value out of range.
[[nodiscard]] std::string InputName(eInput id);

class InputManager : public engine::Component {
  public:
    // One virtual button. Frame stamps start in the past so a fresh button reports no edge.
    struct KyvInputButton {
        eInput id = eInput::INPUT_INTERACT;
        std::string friendlyName;
        long long lastPressedFrame = -5;  // frame of the last press
        long long releasedFrame = -5;     // frame of the last release
        bool pressed = false;             // held now

        void Pressed(long long frame);  // no effect while already held: the first press frame is kept
        void Released(long long frame);
        void Flush(long long frame) { Released(frame); }
        [[nodiscard]] bool GetButton() const { return pressed; }
        [[nodiscard]] bool GetButtonDown(long long frame) const { return frame == lastPressedFrame + 1; }
        [[nodiscard]] bool GetButtonUp(long long frame) const { return frame == releasedFrame + 1; }
    };

    // One virtual axis: the latest value, no smoothing.
    struct KyvInputAxis {
        eInput id = eInput::INPUT_HORIZONTAL;
        std::string name;
        float value = 0.f;

        void Update(float latest) { value = latest; }
        [[nodiscard]] float GetValue() const { return value; }
        [[nodiscard]] float GetValueRaw() const { return value; }
    };

    inline static engine::Ref<InputManager> instance =
        InstanceSlot<InputManager>("InputManager::instance");  // the registered manager; empty when none

    bool flipGamepadYAxis = true;            // exposed setting
    engine::Vec2 lookSensitivity{3.f, 3.f};  // multiplies the look axes; "looksensitivity" at start
    float gamepadAnalogStickSensitivityMultplier = 60.f;  // exposed setting
    bool lookSmoothing = false;                           // exposed setting
    bool useGamepad = false;                              // selects the gamepad boost
    float gamepadBoostMultiplier = 2.f;                   // boost while the gamepad is in use
    float appliedGamepadBoost = 1.f;                      // recomputed every frame
    float lookSmoothFactor = 10.f;                        // exposed setting
    float rightStickButtonThreshold = 0.9f;               // exposed setting
    float rightStickButtonRepeatTime = 0.2f;              // s: repeat time of the page buttons
    float rightStickButtonRepeatCounter = 0.f;            // s left, on unscaled time
    float analogStickDeadzone = 0.1f;                     // exposed setting
    float triggerDeadzone = 0.05f;                        // exposed setting
    std::map<eInput, KyvInputAxis> KyvVirtualAxes;        // the 6 axes
    std::map<eInput, KyvInputButton> KyvVirtualButtons;   // the 16 buttons

    // --- Queries (gameplay) ---
    [[nodiscard]] bool GetButton(eInput id) const;
    [[nodiscard]] bool GetButtonDown(eInput id) const;
    [[nodiscard]] bool GetButtonUp(eInput id) const;
    [[nodiscard]] float GetAxis(eInput id) const;
    [[nodiscard]] float GetAxisRaw(eInput id) const;

    // --- Gameplay presses ---
    void FlushInputs();   // releases INPUT_INTERACT and IMPUT_DROP; their up edge shows next frame
    void DoSentarse();    // presses INPUT_CROUCH (kept if already held)
    void QuitaSentado();  // releases INPUT_CROUCH

    // --- Accessors ---
    [[nodiscard]] bool LookSmoothing() const { return lookSmoothing; }
    void LookSmoothing(bool value) { lookSmoothing = value; }
    [[nodiscard]] bool UseGamepad() const { return useGamepad; }
    void UseGamepad(bool value) { useGamepad = value; }
    [[nodiscard]] float LookSmoothFactor() const { return lookSmoothFactor; }
    [[nodiscard]] bool FlipGamepadYAxis() const { return flipGamepadYAxis; }
    void FlipGamepadYAxis(bool value) { flipGamepadYAxis = value; }
    [[nodiscard]] engine::Vec2 LookSensitivity() const { return lookSensitivity; }
    void LookSensitivity(engine::Vec2 value) { lookSensitivity = value; }

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDestroy() override;

  private:
    [[nodiscard]] long long Frame() const;
    void Press(eInput id);
    void Release(eInput id);
    void FeedButton(std::string_view engineName, eInput id);
    void SetAxis(eInput id, float value);

    bool duplicate_ = false;  // a second manager, on its way out: it does nothing
};

}  // namespace umbravox
