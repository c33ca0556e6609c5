/*
 * Turns JSON text into an InputMap, refusing anything it doesn't recognise, and also builds the
 * built-in table. Load reads a file into memory and passes it to FromJsonText, which parses it and
 * hands the tree to Read. Read walks the two sections through a MapReader, whose checks throw a
 * DataError carrying the label and the path of the offending entry. Buttons are read before axes,
 * because each axis name is checked against the buttons already stored.
 */
#include "platform/input/InputMap.h"

#include <fstream>
#include <sstream>

#include "platform/core/DataError.h"
#include "platform/core/JsonRead.h"

namespace engine {

namespace {

class MapReader {
  public:
    explicit MapReader(std::string label) : label_(std::move(label)) {}

    // Since this does not return, the checks below can use the value right after a failed test
    // without an else branch.
    [[noreturn]] void Fail(const std::string& pointer, const std::string& message) const {
        throw DataError(label_, pointer, message);
    }

    void RequireObject(const Json& j, const std::string& pointer) const {
        if (!j.is_object()) Fail(pointer, "expected an object");
    }

    // Unknown entries are errors, so a misspelt "gamePad" is reported instead of leaving a control
    // silently unbound. Callers run RequireObject first, because the loop needs entries with keys.
    void OnlyKeys(const Json& j, const std::string& pointer,
                  std::initializer_list<std::string_view> keys) const {
        for (auto it = j.begin(); it != j.end(); ++it) {
            bool known = false;
            for (std::string_view k : keys)
                known = known || it.key() == k;
            if (!known) Fail(pointer + internal::PointerStep(it.key()), "unknown entry '" + it.key() + "'");
        }
    }

    // One bad element rejects the whole list: ["E", ""] under Jump's keys fails at
    // "/buttons/Jump/keys/1". An empty list is accepted, and names are kept as written because
    // InputSystem folds case when it compares them.
    std::vector<std::string> Names(const Json& j, const std::string& pointer) const {
        if (!j.is_array()) Fail(pointer, "expected a list of names");
        std::vector<std::string> out;
        for (std::size_t i = 0; i < j.size(); ++i) {
            if (!j[i].is_string() || j[i].get<std::string>().empty())
                Fail(pointer + "/" + std::to_string(i), "expected a key or control name");
            out.push_back(j[i].get<std::string>());
        }
        return out;
    }

    // Both entries are optional. An empty object still declares the button, which then only
    // SetButton can hold.
    ButtonBinding Button(const Json& j, const std::string& pointer) const {
        RequireObject(j, pointer);
        OnlyKeys(j, pointer, {"keys", "gamepad"});
        ButtonBinding b;
        if (j.contains("keys")) b.keys = Names(j["keys"], pointer + "/keys");
        if (j.contains("gamepad")) b.gamepadButtons = Names(j["gamepad"], pointer + "/gamepad");
        return b;
    }

    // Entries that are absent keep the defaults of AxisBinding, so a dead zone left out is 0.1.
    AxisBinding Axis(const Json& j, const std::string& pointer) const {
        RequireObject(j, pointer);
        OnlyKeys(j, pointer, {"positive", "negative", "gamepadAxis", "invert", "deadZone"});
        AxisBinding a;
        if (j.contains("positive")) a.positiveKeys = Names(j["positive"], pointer + "/positive");
        if (j.contains("negative")) a.negativeKeys = Names(j["negative"], pointer + "/negative");
        if (j.contains("gamepadAxis")) {
            if (!j["gamepadAxis"].is_string()) Fail(pointer + "/gamepadAxis", "expected a gamepad axis name");
            a.gamepadAxis = j["gamepadAxis"].get<std::string>();
        }
        if (j.contains("invert")) {
            if (!j["invert"].is_boolean()) Fail(pointer + "/invert", "expected true or false");
            a.invert = j["invert"].get<bool>();
        }
        if (j.contains("deadZone")) {
            const Json& d = j["deadZone"];
            if (!d.is_number()) Fail(pointer + "/deadZone", "expected a number");
            float v = -1.f;
            // A dead zone of 1 is refused because axis values are clamped to [-1, 1] and must
            // exceed the zone to count, so the axis could never move. 0 is allowed and lets
            // through every non-zero value.
            if (!internal::ToFloat(d, v) || v < 0.f || v >= 1.f)
                Fail(pointer + "/deadZone", "expected a value in [0, 1)");
            a.deadZone = v;
        }
        return a;
    }

  private:
    std::string label_;
};

InputMap Read(const Json& j, const std::string& label) {
    MapReader r(label);
    r.RequireObject(j, "");
    r.OnlyKeys(j, "", {"buttons", "axes"});
    InputMap map;
    if (j.contains("buttons")) {
        const Json& buttons = j["buttons"];
        r.RequireObject(buttons, "/buttons");
        for (auto it = buttons.begin(); it != buttons.end(); ++it)
            map.buttons[it.key()] = r.Button(it.value(), "/buttons" + internal::PointerStep(it.key()));
    }
    if (j.contains("axes")) {
        const Json& axes = j["axes"];
        r.RequireObject(axes, "/axes");
        for (auto it = axes.begin(); it != axes.end(); ++it) {
            // InputSystem keeps buttons and axes in one table of held states and looks in the
            // button bindings first, so the keys of an axis sharing a button's name would never
            // hold it. "Jump" in both sections fails at "/axes/Jump".
            if (map.buttons.contains(it.key()))
                r.Fail("/axes" + internal::PointerStep(it.key()),
                       "'" + it.key() + "' is already a button; an axis is a button too");
            map.axes[it.key()] = r.Axis(it.value(), "/axes" + internal::PointerStep(it.key()));
        }
    }
    return map;
}

}  // namespace

InputMap InputMap::FromJsonText(std::string_view text, const std::string& label) {
    const Json j = internal::ParseJson(text, label);
    try {
        return Read(j, label);
    } catch (const Json::exception& e) {  // a net under the reader's checks: still this file's error
        throw DataError(label, "", e.what());
    }
}

InputMap InputMap::Load(const std::filesystem::path& file) {
    std::ifstream in(file);
    if (!in) throw DataError(file.string(), "", "cannot open the input map");
    std::stringstream text;
    text << in.rdbuf();
    return FromJsonText(text.str(), file.string());
}

InputMap DefaultInputMap() {
    InputMap m;
    // The braces follow the field order of ButtonBinding: keyboard keys first, then gamepad
    // buttons.
    m.buttons["Interact"] = {{"E"}, {"West"}};
    m.buttons["Drop"] = {{"G"}, {"East"}};
    m.buttons["Close"] = {{"Backspace"}, {"Back"}};
    m.buttons["Put In Inventory"] = {{"I"}, {"North"}};
    m.buttons["Menu"] = {{"Escape"}, {"Start"}};
    m.buttons["Jump"] = {{"Space"}, {"South"}};
    m.buttons["Crouch"] = {{"C", "LeftControl"}, {"RightShoulder"}};
    m.buttons["Run"] = {{"LeftShift"}, {"LeftShoulder"}};
    m.buttons["Submit"] = {{"Return"}, {}};
    // The braces follow AxisBinding: positive keys, negative keys, gamepad axis, invert, dead
    // zone. D therefore gives +1 and A gives -1.
    m.axes["Horizontal"] = {{"D", "RightArrow"}, {"A", "LeftArrow"}, "LeftX", false, 0.1f};
    m.axes["Vertical"] = {{"W", "UpArrow"}, {"S", "DownArrow"}, "LeftY", false, 0.1f};
    m.axes["YoPADX"] = {{}, {}, "RightX", false, 0.1f};
    m.axes["YoPADY"] = {{}, {}, "RightY", false, 0.1f};
    // Fed by the second on-screen stick; declared so that a script can drive them too.
    m.axes["CamControl"] = {};
    m.axes["CamControl2"] = {};
    return m;
}

}  // namespace engine
