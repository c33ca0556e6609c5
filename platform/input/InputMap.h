#pragma once
// The keyboard and gamepad mapping table: which keys and gamepad controls feed which named engine buttons
// and axes ("Interact", "Horizontal", ...).
//
// - Who reads it: the InputSystem, when a windowed front end (or a script) reports keys and gamepad
//   controls. InstallInput loads data/input/bindings.json when it exists, else DefaultInputMap().
// - Key and control names are free strings compared without regard to case ("e" and "E" are one key).
//   The front end translates its own key codes to these names: letters "A".."Z", digits "0".."9", "Space",
//   "Return", "Escape", "Tab", "Backspace", "LeftShift", "LeftControl", "UpArrow", "DownArrow",
//   "LeftArrow", "RightArrow", "F1".."F12"; gamepad buttons "South", "East", "West", "North", "Start",
//   "Back", "LeftShoulder", "RightShoulder"; gamepad axes "LeftX", "LeftY", "RightX", "RightY" in [-1, 1].
// - An axis also acts as a button of the same name, held while one of its keys is held or its gamepad
//   axis is beyond its dead zone (keyboard arrows press "Horizontal" as well as move it).
// - The map declares the names: the input system warns once about any other name it is asked for.
//
// File shape (bindings.json):
//   {"buttons": {"Interact": {"keys": ["E"], "gamepad": ["West"]}, ...},
//    "axes": {"Horizontal": {"positive": ["D"], "negative": ["A"], "gamepadAxis": "LeftX",
//                            "invert": false, "deadZone": 0.1}, ...}}

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

struct ButtonBinding {
    std::vector<std::string> keys;            // keyboard keys that hold the button
    std::vector<std::string> gamepadButtons;  // gamepad buttons that hold it
};

struct AxisBinding {
    std::vector<std::string> positiveKeys;  // held: +1
    std::vector<std::string> negativeKeys;  // held: -1 (both directions held: 0)
    std::string gamepadAxis;                // "" = none
    bool invert = false;                    // = false // flips the gamepad axis
    float deadZone = 0.1f;                  // = 0.1 // gamepad values within ±deadZone read 0; [0, 1)
};

struct InputMap {
    std::map<std::string, ButtonBinding, std::less<>> buttons;
    std::map<std::string, AxisBinding, std::less<>> axes;

    [[nodiscard]] bool Declares(std::string_view name) const {
        return buttons.contains(name) || axes.contains(name);
    }

    // Parses the file shape above. Throws DataError naming `label`, the place and what is wrong.
    static InputMap FromJsonText(std::string_view text, const std::string& label);
    static InputMap Load(const std::filesystem::path& file);
};

// The engine names the game reads, on a keyboard and a common gamepad layout.
[[nodiscard]] InputMap DefaultInputMap();

}  // namespace engine
