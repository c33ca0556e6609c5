#pragma once
// Device input of one World: named engine buttons and axes, keys, gamepad controls and pointers.
//
// - Who calls it: game code queries it (world.GetSystem<InputSystem>()); scripts, tests and a windowed
//   front end feed it; virtual joysticks feed axes; the UI EventSystem reads the frame's pointer events.
// - Feeding (SetButton, SetAxis, SetKey, SetGamepad*, Pointer*) is queued and applied, in call order, when
//   the next frame samples input (Phase::Input). Edges belong to that frame: GetButtonDown / GetButtonUp
//   are true during exactly the frame whose sampling saw the press / release, and clear at the next one.
//   A press and a release queued for the same frame give both edges in that frame and leave it up.
// - A button is held while any source holds it: the script (SetButton), a mapped key, a mapped gamepad
//   button, or (for an axis name) a key of the axis or its gamepad axis beyond the dead zone.
// - An axis reads the source with the largest magnitude among the script value (SetAxis, kept until set
//   again), its keys (+1/-1), its gamepad axis, and the feeds of engine components (FeedAxis, at once).
//   No smoothing: what was fed is what is read.
// - Names come from the InputMap; a query or script feed of an undeclared name is logged once as a
//   warning and reads false / 0 (script feeds are dropped). FeedAxis declares its axis.
// - Pointers: screen pixels, origin at the bottom-left, y up. Pointer kMousePointer (-1) is the mouse: it
//   exists once moved and hovers without being pressed. Other ids are touches: they exist from their
//   down to the frame after their up. Several pointers may be down at once.

#include <map>
#include <set>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/input/InputMap.h"

namespace engine {

class World;

struct PointerState {
    int id = 0;
    Vec2 position{0.f};       // px, screen, origin bottom-left
    Vec2 pressPosition{0.f};  // px, where the last press began
    Vec2 delta{0.f};          // px moved during this frame's sampling
    bool pressed = false;     // held down now
    bool pressedThisFrame = false;
    bool releasedThisFrame = false;
};

enum class PointerEventKind { Down, Move, Up };

// One pointer change, in the order the frame's sampling applied them (the UI routes these).
struct PointerEvent {
    PointerEventKind kind = PointerEventKind::Move;
    int id = 0;
    Vec2 position{0.f};  // px, screen
};

class InputSystem : public System {
  public:
    static constexpr int kMousePointer = -1;

    explicit InputSystem(World& world);
    InputSystem(const InputSystem&) = delete;  // on purpose: one per World
    InputSystem& operator=(const InputSystem&) = delete;

    void SetMap(InputMap map);
    [[nodiscard]] const InputMap& map() const { return map_; }

    // [SECTION] Feeding (queued for the next frame's sampling)
    void SetButton(std::string_view name, bool down);
    void SetAxis(std::string_view name, float value);  // a finite value, clamped to [-1, 1]
    void SetKey(std::string_view key, bool down);
    void SetGamepadButton(std::string_view control, bool down);
    void SetGamepadAxis(std::string_view control, float value);  // clamped to [-1, 1]
    void PointerDown(int id, Vec2 screenPoint);
    void PointerMove(int id, Vec2 screenPoint);
    void PointerUp(int id, Vec2 screenPoint);

    // [SECTION] Feeds of engine components (effective at once)
    // `source` identifies the feeder (a joystick); value clamped to [-1, 1]. ClearFeeds drops its feeds.
    void FeedAxis(std::string_view name, const void* source, float value);
    void ClearFeeds(const void* source);

    // [SECTION] Queries
    [[nodiscard]] bool GetButton(std::string_view name) const;
    [[nodiscard]] bool GetButtonDown(std::string_view name) const;
    [[nodiscard]] bool GetButtonUp(std::string_view name) const;
    [[nodiscard]] float GetAxis(std::string_view name) const;
    [[nodiscard]] bool HasButton(std::string_view name) const;  // declared (axes are buttons too)
    [[nodiscard]] bool HasAxis(std::string_view name) const;
    // Keys by name, whether mapped or not; no warnings.
    [[nodiscard]] bool GetKey(std::string_view key) const;
    [[nodiscard]] bool GetKeyDown(std::string_view key) const;
    [[nodiscard]] bool GetKeyUp(std::string_view key) const;

    [[nodiscard]] const PointerState* Pointer(int id) const;   // nullptr when it does not exist
    [[nodiscard]] std::vector<PointerState> Pointers() const;  // by id
    [[nodiscard]] std::span<const PointerEvent> FrameEvents() const { return frameEvents_; }
    [[nodiscard]] long long SampledFrame() const { return sampledFrame_; }  // frame of the last sampling

    // Pointer visibility and lock, recorded for the front end.
    [[nodiscard]] bool cursorVisible() const { return cursorVisible_; }
    void SetCursorVisible(bool visible) { cursorVisible_ = visible; }
    [[nodiscard]] bool cursorLocked() const { return cursorLocked_; }
    void SetCursorLocked(bool locked) { cursorLocked_ = locked; }

    // Applies what was fed since the last sampling. Called by the Input phase hook (InstallInput).
    void Sample();

  private:
    enum class FeedKind { Button, Axis, Key, GamepadButton, GamepadAxis, Pointer };
    struct Pending {
        FeedKind kind;
        std::string name;  // button, axis, key or control (keys and controls folded to upper case)
        float value = 0.f;
        bool down = false;
        PointerEventKind pointerKind = PointerEventKind::Move;
        int id = 0;
        Vec2 point{0.f};
    };
    struct Edge {
        bool held = false;
        bool down = false;  // pressed during the last sampling
        bool up = false;    // released during the last sampling
    };

    void Apply(const Pending& p);
    void ApplyPointer(const Pending& p);
    void RefreshButtons();
    [[nodiscard]] bool ComputeHeld(const std::string& name) const;
    [[nodiscard]] bool AnyKeyHeld(const std::vector<std::string>& keys) const;
    [[nodiscard]] bool AnyGamepadButtonHeld(const std::vector<std::string>& controls) const;
    [[nodiscard]] float GamepadAxisValue(const AxisBinding& binding) const;
    [[nodiscard]] const Edge* Button(std::string_view name, const char* query) const;
    void WarnOnce(std::string_view what, std::string_view name) const;

    World& world_;
    InputMap map_;
    std::vector<Pending> queue_;
    long long sampledFrame_ = 0;

    std::map<std::string, Edge, std::less<>> buttons_;        // every declared button and axis name
    std::map<std::string, bool, std::less<>> scriptButtons_;  // held by SetButton
    std::map<std::string, float, std::less<>> scriptAxes_;    // set by SetAxis
    std::map<std::string, Edge, std::less<>> keys_;           // by folded name
    std::set<std::string, std::less<>> gamepadButtons_;       // held, by folded name
    std::map<std::string, float, std::less<>> gamepadAxes_;   // by folded name
    struct Feed {
        const void* source;
        float value;
    };
    std::map<std::string, std::vector<Feed>, std::less<>> feeds_;  // by axis name

    std::map<int, PointerState> pointers_;
    std::vector<PointerEvent> frameEvents_;
    bool cursorVisible_ = true;  // = true
    bool cursorLocked_ = false;  // = false
    mutable std::set<std::string, std::less<>> warned_;
};

}  // namespace engine
