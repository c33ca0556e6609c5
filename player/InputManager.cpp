/*
 * Keeps virtual buttons and axes that are queried by eInput id and refreshed from the engine's
 * input in OnUpdate. OnCreate claims the shared instance and fills both tables, which has to
 * happen before a query can find its id. Button edges go in through Press and Release, which stamp
 * them with the frame number, and axis values through SetAxis. Writing to an unknown id does
 * nothing, while reading one logs an error and returns false or 0.
 */
#include "player/InputManager.h"

#include <iterator>

#include <array>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "player/PlayerPlatform.h"
#include "settings/PrefKeys.h"

namespace umbravox {

namespace {

// Stops the build when the name list and kInputCount differ in length, as after adding a member to
// only one of them.
static_assert(std::size(engine::EnumNames<eInput>::names) == kInputCount, "a name for every member");

// In kEngineButtons the friendly name is also the engine button that FeedButton asks for, so
// changing it there changes which input is read.
struct ButtonRow {
    eInput id;
    const char* friendlyName;
};
// INPUT_HORIZONTAL and INPUT_VERTICAL are listed here and in kAxes. The tables are separate maps,
// so one id can be read both as a button and as an axis.
constexpr ButtonRow kButtons[] = {
    {eInput::INPUT_INTERACT, "Interact"},
    {eInput::INPUT_EXAMINE, "Examine"},
    {eInput::IMPUT_DROP, "Drop"},
    {eInput::INPUT_ZOOM, "Zoom"},
    {eInput::INPUT_CLOSE, "Close"},
    {eInput::INPUT_PUT_IN_INVENTORY, "Put In Inventory"},
    {eInput::INPUT_MENU, "Menu"},
    {eInput::INPUT_MENU_PREVIOUS_TAB, "Menu Previous Tab"},
    {eInput::INPUT_MENU_NEXT_TAB, "Menu Next Tab"},
    {eInput::INPUT_MENU_PREVIOUS_PAGE, "Menu Previous Page"},
    {eInput::INPUT_MENU_NEXT_PAGE, "Menu Next Page"},
    {eInput::INPUT_HORIZONTAL, "Horizontal Button"},
    {eInput::INPUT_VERTICAL, "Vertical Button"},
    {eInput::INPUT_JUMP, "Jump"},
    {eInput::INPUT_CROUCH, "Crouch"},
    {eInput::INPUT_RUN, "Run"},
};
constexpr ButtonRow kAxes[] = {
    {eInput::INPUT_MOUSELOOKX, "Mouse Look X"},
    {eInput::INPUT_MOUSELOOKY, "Mouse Look Y"},
    {eInput::INPUT_LOOKX, "Look X"},
    {eInput::INPUT_LOOKY, "Look Y"},
    {eInput::INPUT_HORIZONTAL, "Horizontal"},
    {eInput::INPUT_VERTICAL, "Vertical"},
};

// Engine buttons copied into the virtual button of the same meaning, press and release edges alike.
constexpr ButtonRow kEngineButtons[] = {
    {eInput::INPUT_INTERACT, "Interact"}, {eInput::IMPUT_DROP, "Drop"},
    {eInput::INPUT_CLOSE, "Close"},       {eInput::INPUT_PUT_IN_INVENTORY, "Put In Inventory"},
    {eInput::INPUT_MENU, "Menu"},
};

// Asking GetButton for INPUT_MOUSELOOKX ends here, for example, because that id is listed only in
// kAxes.
std::string NoButton(const char* where, eInput id) {
    return std::string("KyvInputManager.") + where + ":: No button ID '" + InputName(id) +
           "'. Are you looking for an axis instead?";
}

std::string NoAxis(const char* where, eInput id) {
    return std::string("KyvInputManager.") + where + ":: No axis ID '" + InputName(id) +
           "'. Are you looking for a button instead?";
}

}  // namespace

std::string InputName(eInput id) {
    return engine::EnumName(id);
}

void InputManager::KyvInputButton::Pressed(long long frame) {
    // A press while already held keeps the first stamp: pressed at frame 100 and again at 101, it
    // stays 100. Without this, holding a button would look like a new press each time.
    if (pressed) return;
    pressed = true;
    lastPressedFrame = frame;
}

// Has no guard like the one in Pressed: releasing a button that is already up still stamps a new
// release frame.
void InputManager::KyvInputButton::Released(long long frame) {
    pressed = false;
    releasedFrame = frame;
}

void InputManager::OnCreate() {
    if (instance && instance.TryGet() != this) {
        engine::Log::Warning("InputManager:: Duplicate instance of this, deleting second one.");
        // Makes OnStart and OnUpdate return at once if they still run on this object. The first
        // instance keeps its place, as the return below comes before the assignment.
        duplicate_ = true;
        world().Destroy(&object());
        return;
    }
    instance = this;
    KyvVirtualButtons.clear();
    KyvVirtualAxes.clear();
    for (const ButtonRow& row : kButtons)
        KyvVirtualButtons[row.id] = KyvInputButton{row.id, row.friendlyName};
    for (const ButtonRow& row : kAxes)
        KyvVirtualAxes[row.id] = KyvInputAxis{row.id, row.friendlyName};
}

void InputManager::OnStart() {
    if (duplicate_) return;
    const float stored = pref::Get(world(), pref::looksensitivity);
    // One stored number serves both axes. It is read here and not in OnUpdate, which goes on using
    // lookSensitivity as it stands.
    lookSensitivity = {stored, stored};
}

void InputManager::OnDestroy() {
    ReleaseInstance(instance, this);
}

long long InputManager::Frame() const {
    return world().time().frameCount;
}

void InputManager::Press(eInput id) {
    auto it = KyvVirtualButtons.find(id);
    if (it != KyvVirtualButtons.end()) it->second.Pressed(Frame());
}

void InputManager::Release(eInput id) {
    auto it = KyvVirtualButtons.find(id);
    if (it != KyvVirtualButtons.end()) it->second.Released(Frame());
}

void InputManager::FeedButton(std::string_view engineName, eInput id) {
    // Two separate tests, press first: if both edges fall in one frame, the button gets both
    // stamps and ends released, not stuck down.
    if (EngineButtonPressed(world(), engineName)) Press(id);
    if (EngineButtonReleased(world(), engineName)) Release(id);
}

void InputManager::SetAxis(eInput id, float value) {
    auto it = KyvVirtualAxes.find(id);
    if (it != KyvVirtualAxes.end()) it->second.Update(value);
}

void InputManager::OnUpdate() {
    if (duplicate_) return;
    const engine::World& w = world();
    for (const ButtonRow& row : kEngineButtons)
        FeedButton(row.friendlyName, row.id);

    // Page buttons are one-shot: whatever pressed them, the next refresh lets them go.
    for (eInput page : {eInput::INPUT_MENU_PREVIOUS_PAGE, eInput::INPUT_MENU_NEXT_PAGE}) {
        // Runs before the repeat counter is lowered, so letting a page button go also restarts the
        // wait.
        if (GetButton(page)) {
            Release(page);
            rightStickButtonRepeatCounter = rightStickButtonRepeatTime;
        }
    }
    // Unscaled time keeps the count running when the time scale is 0. The update that sets the
    // counter also lowers it: a repeat time of 0.5 s and a frame of 0.02 s leave 0.48 s.
    if (rightStickButtonRepeatCounter > 0.f)
        rightStickButtonRepeatCounter -= world().time().unscaledDeltaTime;

    FeedButton("Jump", eInput::INPUT_JUMP);
    // Has the effect of FeedButton but goes through the two crouch methods, so a change to them
    // reaches the key as well.
    if (EngineButtonPressed(w, "Crouch")) DoSentarse();
    if (EngineButtonReleased(w, "Crouch")) QuitaSentado();
    FeedButton("Run", eInput::INPUT_RUN);
    FeedButton("Horizontal", eInput::INPUT_HORIZONTAL);
    FeedButton("Vertical", eInput::INPUT_VERTICAL);

    SetAxis(eInput::INPUT_HORIZONTAL, EngineAxis(w, "Horizontal"));
    SetAxis(eInput::INPUT_VERTICAL, EngineAxis(w, "Vertical"));
    // Only the look axes are scaled; movement is passed on as read. A reading of 0.5 with a
    // sensitivity of 2 is passed on as 1.
    SetAxis(eInput::INPUT_MOUSELOOKX, EngineAxis(w, "YoPADX") * lookSensitivity.x);
    SetAxis(eInput::INPUT_MOUSELOOKY, EngineAxis(w, "YoPADY") * lookSensitivity.y);

    // Only recorded here: the look values set above are not multiplied by it. Without a gamepad it
    // is 1, which means no boost.
    appliedGamepadBoost = useGamepad ? gamepadBoostMultiplier : 1.f;
}

bool InputManager::GetButton(eInput id) const {
    auto it = KyvVirtualButtons.find(id);
    if (it == KyvVirtualButtons.end()) {
        engine::Log::Error(NoButton("GetButton", id));
        return false;
    }
    return it->second.GetButton();
}

bool InputManager::GetButtonDown(eInput id) const {
    auto it = KyvVirtualButtons.find(id);
    if (it == KyvVirtualButtons.end()) {
        engine::Log::Error(NoButton("GetButtonDown", id));
        return false;
    }
    // The current frame is passed because a button keeps the frame of its press, not a flag that
    // would have to be cleared.
    return it->second.GetButtonDown(Frame());
}

bool InputManager::GetButtonUp(eInput id) const {
    auto it = KyvVirtualButtons.find(id);
    if (it == KyvVirtualButtons.end()) {
        engine::Log::Error(NoButton("GetButtonUp", id));
        return false;
    }
    return it->second.GetButtonUp(Frame());
}

float InputManager::GetAxis(eInput id) const {
    auto it = KyvVirtualAxes.find(id);
    if (it == KyvVirtualAxes.end()) {
        engine::Log::Error(NoAxis("GetAxis", id));
        // The same value as an axis at rest; only the log tells the two apart.
        return 0.f;
    }
    return it->second.GetValue();
}

float InputManager::GetAxisRaw(eInput id) const {
    auto it = KyvVirtualAxes.find(id);
    if (it == KyvVirtualAxes.end()) {
        engine::Log::Error(NoAxis("GetAxisRaw", id));
        return 0.f;
    }
    return it->second.GetValueRaw();
}

void InputManager::FlushInputs() {
    // Only interact and drop are flushed; the other buttons keep their state.
    for (eInput id : {eInput::INPUT_INTERACT, eInput::IMPUT_DROP}) {
        auto it = KyvVirtualButtons.find(id);
        if (it != KyvVirtualButtons.end()) it->second.Flush(Frame());
    }
}

// Crouch then stays pressed until QuitaSentado; a second call in between changes nothing, because
// Pressed ignores it.
void InputManager::DoSentarse() {
    Press(eInput::INPUT_CROUCH);
}

void InputManager::QuitaSentado() {
    Release(eInput::INPUT_CROUCH);
}

}  // namespace umbravox
