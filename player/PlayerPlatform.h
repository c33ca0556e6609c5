#pragma once
// The few engine calls of the player subsystem that go through a helper: named engine input read safely, and
// the sound, UI and screen-effect calls.
//
// - Each helper does nothing (a warning at most) when the engine piece it needs is not installed or the
//   object does not carry the expected widget, so a miswired scene is reported, not crashed on.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace umbravox {

// --- Engine input (named buttons and axes; the virtual joysticks feed axes) ---
[[nodiscard]] bool EngineButtonPressed(const engine::World& world, std::string_view name);   // this frame
[[nodiscard]] bool EngineButtonReleased(const engine::World& world, std::string_view name);  // this frame
[[nodiscard]] float EngineAxis(const engine::World& world, std::string_view name);

// --- Sound ---
void PlaySoundAt(engine::World& world, const std::string& name, const engine::Object& where);

// --- UI widgets (by the widget's object) ---
void AddClickListener(engine::Object& button, std::function<void()> listener);
void SetImageSprite(engine::Object& image, const std::string& sprite);
[[nodiscard]] engine::Vec4 ImageColor(const engine::Object& image);
void SetGraphicColor(engine::Object& widget, const engine::Vec4& color);  // image or label
void SetImageEnabled(engine::Object& image, bool enabled);

// --- Screen effects ---
void SetGlitch(engine::Object& rig, bool on);

}  // namespace umbravox
