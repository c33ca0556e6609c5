/*
 * Gives callers one-line access to UI components and platform systems without handling absent ones
 * themselves. Widget calls go from the object to its component through Part, and most world calls
 * fetch their system through SystemOf; both log a warning and return null, on which the caller
 * skips its work or returns a neutral value. No state is kept here, so each call looks its target
 * up afresh.
 */
#include "core/Widgets.h"

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Localization.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/RenderSettings.h"
#include "platform/services/Services.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ScrollRect.h"
#include "platform/ui/Text.h"

namespace umbravox::widget {

namespace {

// The UI part of a widget; a warning naming the object when it has none.
template <class T>
T* Part(const engine::Ref<engine::Object>& widget, const char* what) {
    // Get rather than TryGet: an empty reference throws here, so the object needs no null check
    // before it is used. Only a missing component comes back as null.
    engine::Object* o = widget.Get();
    T* part = o->GetComponent<T>();
    if (part == nullptr) engine::Log::Warning("Widget '" + o->name() + "' has no " + what);
    return part;
}

template <class S>
S* SystemOf(engine::World& world, const char* what) {
    S* system = world.GetSystem<S>();
    if (system == nullptr) engine::Log::Warning(std::string("No ") + what + " installed");
    return system;
}

}  // namespace

// Acts on the object itself, so it works for objects without any UI component and has no
// missing-part warning.
void Show(const engine::Ref<engine::Object>& widget, bool visible) {
    widget->SetActive(visible);
}

void SetText(const engine::Ref<engine::Object>& label, const std::string& text) {
    if (auto* t = Part<engine::Text>(label, "label")) t->SetText(text);
}

// A label that is blank and an object without a label both give an empty string; only the warning
// tells them apart.
std::string Text(const engine::Ref<engine::Object>& label) {
    auto* t = Part<engine::Text>(label, "label");
    return t != nullptr ? t->text : std::string();
}

void SetLayerEnabled(const engine::Ref<engine::Object>& layer, bool enabled) {
    if (auto* c = Part<engine::Canvas>(layer, "UI layer")) c->SetEnabled(enabled);
}

// An object without a canvas reads as disabled.
bool LayerEnabled(const engine::Ref<engine::Object>& layer) {
    auto* c = Part<engine::Canvas>(layer, "UI layer");
    return c != nullptr && c->enabled();
}

void SetDrawOrder(const engine::Ref<engine::Object>& layer, int order) {
    if (auto* c = Part<engine::Canvas>(layer, "UI layer")) c->sortingOrder = order;
}

void AddClickListener(const engine::Ref<engine::Object>& button, std::function<void()> listener) {
    if (auto* b = Part<engine::Button>(button, "button")) b->AddListener(std::move(listener));
}

void ScrollToTop(const engine::Ref<engine::Object>& scrollList) {
    if (auto* s = Part<engine::ScrollRect>(scrollList, "scroll list")) {
        s->SetVerticalNormalizedPosition(0.f);
        // Must come second: it sets both axes, so the vertical position ends at 1. In the opposite
        // order the list would be left at 0.
        s->SetNormalizedPosition({0.f, 1.f});
    }
}

void SetDisplayForSession(engine::World& world) {
    if (auto* services = SystemOf<engine::Services>(world, "platform services")) {
        services->display.SetTargetFrameRate(60);
        services->display.SetSleepTimeout(engine::DisplaySettings::kNeverSleep);
    }
}

void OpenUrl(engine::World& world, const std::string& url) {
    if (auto* services = SystemOf<engine::Services>(world, "platform services"))
        services->browser.OpenUrl(url);
}

void SetFog(engine::World& world, bool on) {
    if (auto* settings = SystemOf<engine::RenderSettings>(world, "render settings")) settings->fog = on;
}

void QuitApplication(engine::World& world) {
    if (auto* services = SystemOf<engine::Services>(world, "platform services"))
        services->application.RequestQuit();
}

void SetPointerVisible(engine::World& world, bool visible) {
    if (auto* input = SystemOf<engine::InputSystem>(world, "input system")) input->SetCursorVisible(visible);
}

// Skips SystemOf on purpose of its fallback: with no table the key is still usable as text, so
// nothing is logged.
std::string Localize(const engine::World& world, std::string_view key) {
    if (auto* table = world.GetSystem<engine::Localization>()) return table->Get(key);
    return std::string(key);
}

std::string ReplaceAll(std::string text, std::string_view placeholder, std::string_view value) {
    // An empty placeholder is found at every position, so the loop below would never end.
    if (placeholder.empty()) return text;
    // The search resumes after the inserted value, so a value that contains the placeholder is not
    // expanded again. Replacing "x" by "xx" in "x-x" gives "xx-x", resumes at 2, finds the next at
    // 3 and ends with "xx-xx".
    for (std::size_t at = text.find(placeholder); at != std::string::npos;
         at = text.find(placeholder, at + value.size()))
        text.replace(at, placeholder.size(), value);
    return text;
}

}  // namespace umbravox::widget
