/*
 * Collects input in a queue and turns it into state that stays steady between samplings. The
 * feeding calls append to queue_; Sample clears the previous edges and applies the entries in
 * order to the tables of keys, gamepad controls, script values and pointers. Entries that can hold
 * a button also recompute the named buttons, which is where their edges arise. Axes have no stored
 * result: GetAxis works them out from those tables on each call, together with the component
 * feeds, which bypass the queue.
 */
#include "platform/input/InputSystem.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine {

namespace {

// Key and control names pass through here both when stored and when looked up, so "LeftShift" and
// "leftshift" meet as "LEFTSHIFT". Button and axis names are not folded and must match exactly.
// The unsigned char cast is needed because toupper is undefined for negative char values.
std::string Fold(std::string_view name) {
    std::string out(name);
    for (char& c : out)
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return out;
}

float Clamp1(float v) {
    return std::clamp(v, -1.f, 1.f);
}

// Keeps the value of larger magnitude; the earlier one wins a tie.
void KeepLarger(float& best, float candidate) {
    if (std::fabs(candidate) > std::fabs(best)) best = candidate;
}

}  // namespace

InputSystem::InputSystem(World& world) : world_(world) {
    SetMap(DefaultInputMap());
}

// Names present in both maps keep their edge state, so a button held across the change is not
// pressed a second time. The key, gamepad and script tables are untouched, and the new bindings
// affect held states at the next RefreshButtons.
void InputSystem::SetMap(InputMap map) {
    map_ = std::move(map);
    // Built apart from buttons_, because the loops still read the old states from it.
    std::map<std::string, Edge, std::less<>> buttons;
    for (const auto& [name, binding] : map_.buttons)
        buttons[name] = buttons_.contains(name) ? buttons_.find(name)->second : Edge{};
    for (const auto& [name, binding] : map_.axes)
        buttons[name] = buttons_.contains(name) ? buttons_.find(name)->second : Edge{};
    buttons_ = std::move(buttons);
}

// [SECTION] Feeding

void InputSystem::SetButton(std::string_view name, bool down) {
    if (!HasButton(name)) {
        WarnOnce("button", name);
        return;
    }
    queue_.push_back({FeedKind::Button, std::string(name), 0.f, down});
}

void InputSystem::SetAxis(std::string_view name, float value) {
    if (!HasAxis(name)) {
        WarnOnce("axis", name);
        return;
    }
    if (!std::isfinite(value)) {
        Log::Warning("InputSystem: SetAxis('" + std::string(name) + "') needs a finite value; ignored");
        return;
    }
    queue_.push_back({FeedKind::Axis, std::string(name), Clamp1(value)});
}

void InputSystem::SetKey(std::string_view key, bool down) {
    queue_.push_back({FeedKind::Key, Fold(key), 0.f, down});
}

void InputSystem::SetGamepadButton(std::string_view control, bool down) {
    queue_.push_back({FeedKind::GamepadButton, Fold(control), 0.f, down});
}

void InputSystem::SetGamepadAxis(std::string_view control, float value) {
    // NaN has to stop here: clamp lets it through, and GamepadAxisValue would see it as beyond the
    // dead zone and hold the axis's button.
    if (!std::isfinite(value)) {
        Log::Warning("InputSystem: SetGamepadAxis('" + std::string(control) +
                     "') needs a finite value; ignored");
        return;
    }
    queue_.push_back({FeedKind::GamepadAxis, Fold(control), Clamp1(value)});
}

void InputSystem::PointerDown(int id, Vec2 screenPoint) {
    queue_.push_back({FeedKind::Pointer, {}, 0.f, false, PointerEventKind::Down, id, screenPoint});
}

void InputSystem::PointerMove(int id, Vec2 screenPoint) {
    queue_.push_back({FeedKind::Pointer, {}, 0.f, false, PointerEventKind::Move, id, screenPoint});
}

void InputSystem::PointerUp(int id, Vec2 screenPoint) {
    queue_.push_back({FeedKind::Pointer, {}, 0.f, false, PointerEventKind::Up, id, screenPoint});
}

void InputSystem::FeedAxis(std::string_view name, const void* source, float value) {
    // Stored as 0 rather than dropped, so the source's previous value does not linger.
    if (!std::isfinite(value)) value = 0.f;
    // Creating the entry is what makes HasAxis accept the name. It adds nothing to buttons_, so a
    // name known only from feeds is not a button.
    auto& list = feeds_[std::string(name)];
    for (Feed& f : list)
        if (f.source == source) {
            f.value = Clamp1(value);
            return;
        }
    list.push_back({source, Clamp1(value)});
}

// Only the values go; the axis name stays in feeds_ and so remains declared. The source is
// compared as an address and never dereferenced.
void InputSystem::ClearFeeds(const void* source) {
    for (auto& [name, list] : feeds_)
        std::erase_if(list, [&](const Feed& f) { return f.source == source; });
}

// [SECTION] Sampling

void InputSystem::Sample() {
    sampledFrame_ = world_.time().frameCount;
    for (auto& [name, e] : buttons_)
        e.down = e.up = false;
    for (auto& [name, e] : keys_)
        e.down = e.up = false;
    // Runs before the queue is applied, so a touch released in one sampling stays visible until
    // the next one removes it.
    std::erase_if(pointers_,
                  [](const auto& entry) { return entry.first != kMousePointer && !entry.second.pressed; });
    for (auto& [id, p] : pointers_) {
        p.delta = Vec2(0.f);
        p.pressedThisFrame = p.releasedThisFrame = false;
    }
    // A span obtained from FrameEvents must not be used past this point.
    frameEvents_.clear();

    // Feeding from a callback of this sampling belongs to the next frame.
    std::vector<Pending> queue;
    queue.swap(queue_);
    for (const Pending& p : queue)
        Apply(p);
}

void InputSystem::Apply(const Pending& p) {
    switch (p.kind) {
        case FeedKind::Button:
            scriptButtons_[p.name] = p.down;
            break;
        case FeedKind::Axis:
            scriptAxes_[p.name] = p.value;
            // No refresh is needed, because ComputeHeld does not look at script axis values.
            return;
        case FeedKind::Key: {
            Edge& k = keys_[p.name];
            // Edges come only from a change, so repeated downs from a held key give one press.
            // They are set and not cleared here, which lets a press and release in one sampling
            // leave both.
            if (p.down && !k.held) k.down = true;
            if (!p.down && k.held) k.up = true;
            k.held = p.down;
            break;
        }
        case FeedKind::GamepadButton:
            if (p.down)
                gamepadButtons_.insert(p.name);
            else
                gamepadButtons_.erase(p.name);
            break;
        case FeedKind::GamepadAxis:
            gamepadAxes_[p.name] = p.value;
            break;
        case FeedKind::Pointer:
            ApplyPointer(p);
            return;
    }
    // Refreshing after each entry, not once after the loop, keeps short taps: with E down then E
    // up queued, the first refresh sets the down edge of "Interact" and the second its up edge. A
    // single refresh at the end would see no change.
    RefreshButtons();
}

void InputSystem::ApplyPointer(const Pending& p) {
    auto it = pointers_.find(p.id);
    const bool exists = it != pointers_.end();
    switch (p.pointerKind) {
        case PointerEventKind::Down: {
            if (exists && it->second.pressed) {
                Log::Warning("InputSystem: pointer " + std::to_string(p.id) +
                             " is already down; taken as a move");
                // The nested call records the Move event itself, hence the return straight after
                // it.
                ApplyPointer({FeedKind::Pointer, {}, 0.f, false, PointerEventKind::Move, p.id, p.point});
                return;
            }
            PointerState& s = pointers_[p.id];
            s.id = p.id;
            // Must come before position is overwritten. A mouse hovering at x = 10 and pressed at
            // x = 14 gets 4 added to its delta.
            if (exists) s.delta += p.point - s.position;
            s.position = s.pressPosition = p.point;
            s.pressed = s.pressedThisFrame = true;
            break;
        }
        case PointerEventKind::Move: {
            if (!exists && p.id != kMousePointer) {
                Log::Warning("InputSystem: touch " + std::to_string(p.id) +
                             " moved without a press; ignored");
                return;
            }
            PointerState& s = pointers_[p.id];
            // The mouse's first move starts from its own point, giving a zero delta instead of a
            // jump from the origin.
            if (!exists) {
                s.id = p.id;
                s.position = p.point;
            }
            s.delta += p.point - s.position;
            s.position = p.point;
            break;
        }
        case PointerEventKind::Up: {
            if (!exists || !it->second.pressed) {
                Log::Warning("InputSystem: pointer " + std::to_string(p.id) +
                             " released without a press; ignored");
                return;
            }
            PointerState& s = it->second;
            s.delta += p.point - s.position;
            s.position = p.point;
            s.pressed = false;
            s.releasedThisFrame = true;
            break;
        }
    }
    // Ignored changes have returned by now, so listeners see only events that altered a pointer.
    frameEvents_.push_back({p.pointerKind, p.id, p.point});
}

// Compares the combined state of all sources, so with C and LeftControl both down, "Crouch" gets
// its up edge only when the second is released.
void InputSystem::RefreshButtons() {
    for (auto& [name, e] : buttons_) {
        const bool held = ComputeHeld(name);
        if (held && !e.held) e.down = true;
        if (!held && e.held) e.up = true;
        e.held = held;
    }
}

bool InputSystem::ComputeHeld(const std::string& name) const {
    auto script = scriptButtons_.find(name);
    // The script can add a hold but not veto one: after SetButton(name, false), a mapped key still
    // holds the button.
    if (script != scriptButtons_.end() && script->second) return true;
    if (auto b = map_.buttons.find(name); b != map_.buttons.end())
        return AnyKeyHeld(b->second.keys) || AnyGamepadButtonHeld(b->second.gamepadButtons);
    // Opposite keys held together make the axis read 0 from its keys, yet they still hold its
    // button.
    if (auto a = map_.axes.find(name); a != map_.axes.end())
        return AnyKeyHeld(a->second.positiveKeys) || AnyKeyHeld(a->second.negativeKeys) ||
               GamepadAxisValue(a->second) != 0.f;
    return false;
}

bool InputSystem::AnyKeyHeld(const std::vector<std::string>& keys) const {
    for (const auto& k : keys)
        if (GetKey(k)) return true;
    return false;
}

bool InputSystem::AnyGamepadButtonHeld(const std::vector<std::string>& controls) const {
    for (const auto& c : controls)
        if (gamepadButtons_.contains(Fold(c))) return true;
    return false;
}

float InputSystem::GamepadAxisValue(const AxisBinding& binding) const {
    if (binding.gamepadAxis.empty()) return 0.f;
    auto it = gamepadAxes_.find(Fold(binding.gamepadAxis));
    // Values past the dead zone are not rescaled: with a zone of 0.1, an input of 0.1 reads 0 and
    // 0.5 reads 0.5.
    if (it == gamepadAxes_.end() || std::fabs(it->second) <= binding.deadZone) return 0.f;
    return binding.invert ? -it->second : it->second;
}

// [SECTION] Queries

const InputSystem::Edge* InputSystem::Button(std::string_view name, const char* query) const {
    // The returned pointer refers into buttons_, which SetMap replaces, so it is meant for
    // immediate use.
    auto it = buttons_.find(name);
    if (it == buttons_.end()) {
        WarnOnce(query, name);
        return nullptr;
    }
    return &it->second;
}

bool InputSystem::GetButton(std::string_view name) const {
    const Edge* e = Button(name, "button");
    return e != nullptr && e->held;
}

bool InputSystem::GetButtonDown(std::string_view name) const {
    const Edge* e = Button(name, "button");
    return e != nullptr && e->down;
}

bool InputSystem::GetButtonUp(std::string_view name) const {
    const Edge* e = Button(name, "button");
    return e != nullptr && e->up;
}

float InputSystem::GetAxis(std::string_view name) const {
    if (!HasAxis(name)) {
        WarnOnce("axis", name);
        return 0.f;
    }
    // Sources are tried in the order script, keys, gamepad, feeds, and that order settles ties.
    // With SetAxis at 0.5, D held and the stick at -0.8, best goes from 0.5 to 1 and stays there.
    float best = 0.f;
    if (auto s = scriptAxes_.find(name); s != scriptAxes_.end()) KeepLarger(best, s->second);
    if (auto a = map_.axes.find(name); a != map_.axes.end()) {
        float keys = (AnyKeyHeld(a->second.positiveKeys) ? 1.f : 0.f) -
                     (AnyKeyHeld(a->second.negativeKeys) ? 1.f : 0.f);
        KeepLarger(best, keys);
        KeepLarger(best, GamepadAxisValue(a->second));
    }
    if (auto f = feeds_.find(name); f != feeds_.end())
        for (const Feed& feed : f->second)
            KeepLarger(best, feed.value);
    return best;
}

bool InputSystem::HasButton(std::string_view name) const {
    return buttons_.contains(name);
}

bool InputSystem::HasAxis(std::string_view name) const {
    return map_.axes.contains(name) || feeds_.contains(name);
}

bool InputSystem::GetKey(std::string_view key) const {
    auto it = keys_.find(Fold(key));
    return it != keys_.end() && it->second.held;
}

bool InputSystem::GetKeyDown(std::string_view key) const {
    auto it = keys_.find(Fold(key));
    return it != keys_.end() && it->second.down;
}

bool InputSystem::GetKeyUp(std::string_view key) const {
    auto it = keys_.find(Fold(key));
    return it != keys_.end() && it->second.up;
}

// The pointer refers to live state that Sample updates, and for a released touch the next Sample
// destroys it.
const PointerState* InputSystem::Pointer(int id) const {
    auto it = pointers_.find(id);
    return it == pointers_.end() ? nullptr : &it->second;
}

std::vector<PointerState> InputSystem::Pointers() const {
    std::vector<PointerState> out;
    for (const auto& [id, p] : pointers_)
        out.push_back(p);
    return out;
}

void InputSystem::WarnOnce(std::string_view what, std::string_view name) const {
    // The kind is part of the key, so "Fire" can be reported once as a button and once as an axis.
    // The set is never emptied, so a new map does not bring a warning back.
    std::string key = std::string(what) + ":" + std::string(name);
    if (!warned_.insert(key).second) return;
    Log::Warning("InputSystem: no " + std::string(what) + " named '" + std::string(name) +
                 "' in the input map");
}

}  // namespace engine
