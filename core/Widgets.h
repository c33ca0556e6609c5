#pragma once
// How the session core reaches the platform beyond the scene graph: HUD widgets, fog, pointer, display,
// browser and localized texts.
//
// - Widgets are referenced by their objects (as the HUD panels hold them): Show activates or deactivates the
//   object; a label, UI layer, button or scroll list is the matching UI component on that object.
// - An empty reference throws engine::MissingReference like any scene reference, so the caller's dispatch
//   boundary logs it and play goes on. A widget object without the expected UI part logs a warning naming
//   the object and does nothing.

#include <functional>
#include <string>
#include <string_view>

#include "platform/core/Handle.h"

namespace engine {
class Component;
class Object;
class World;
}  // namespace engine

namespace umbravox::widget {

void Show(const engine::Ref<engine::Object>& widget, bool visible);
void SetText(const engine::Ref<engine::Object>& label, const std::string& text);
[[nodiscard]] std::string Text(const engine::Ref<engine::Object>& label);
// A UI layer (canvas): enabled flag and draw order.
void SetLayerEnabled(const engine::Ref<engine::Object>& layer, bool enabled);
[[nodiscard]] bool LayerEnabled(const engine::Ref<engine::Object>& layer);
void SetDrawOrder(const engine::Ref<engine::Object>& layer, int order);
// A click listener added at run time (after the scene's own click list).
void AddClickListener(const engine::Ref<engine::Object>& button, std::function<void()> listener);
// Scroll list to its top: vertical position 0, then normalized position (0, 1).
void ScrollToTop(const engine::Ref<engine::Object>& scrollList);

// A play session's display: 60 frames per second, the screen never sleeps.
void SetDisplayForSession(engine::World& world);

// The scene's fog switch.
void SetFog(engine::World& world, bool on);
// Opens an http(s) address in the system browser; anything else is refused with a warning.
void OpenUrl(engine::World& world, const std::string& url);
// Pointer visibility.
void SetPointerVisible(engine::World& world, bool visible);
// Asks the application to quit at the end of the frame (menus' quit buttons).
void QuitApplication(engine::World& world);

// The text of `key` in the current language; the key itself when there is no table.
[[nodiscard]] std::string Localize(const engine::World& world, std::string_view key);
// Plain replacement of every `placeholder` in `text`.
[[nodiscard]] std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value);

}  // namespace umbravox::widget
