/*
 * Wraps engine lookups so that player code need not test for absent pieces itself. World helpers
 * fetch a system on each call and fall back to false, 0 or silence when it is absent. Widget
 * helpers go through Widget, which logs a warning and returns null, and they then skip their work.
 * Nothing is cached between calls.
 */
#include "player/PlayerPlatform.h"

#include "platform/audio/AudioSystem.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/GlitchEffect.h"
#include "platform/ui/Button.h"
#include "platform/ui/Graphic.h"
#include "platform/ui/Image.h"

namespace umbravox {

namespace {
// Returns null after the warning, so callers must test the result; `kind` serves only the warning
// text.
template <class T>
T* Widget(const engine::Object& object, const char* kind) {
    T* widget = object.GetComponent<T>();
    if (widget == nullptr) engine::Log::Warning("'" + object.name() + "' has no " + kind);
    return widget;
}
}  // namespace

// True only for the press edge, not while the button stays held.
bool EngineButtonPressed(const engine::World& world, std::string_view name) {
    const auto* input = world.GetSystem<engine::InputSystem>();
    return input != nullptr && input->GetButtonDown(name);
}

bool EngineButtonReleased(const engine::World& world, std::string_view name) {
    const auto* input = world.GetSystem<engine::InputSystem>();
    return input != nullptr && input->GetButtonUp(name);
}

// An absent input system reads the same as a centred axis: 0.
float EngineAxis(const engine::World& world, std::string_view name) {
    const auto* input = world.GetSystem<engine::InputSystem>();
    return input != nullptr ? input->GetAxis(name) : 0.f;
}

void PlaySoundAt(engine::World& world, const std::string& name, const engine::Object& where) {
    if (auto* audio = world.GetSystem<engine::AudioSystem>()) audio->PlayAt(name, where);
}

void AddClickListener(engine::Object& button, std::function<void()> listener) {
    if (auto* b = Widget<engine::Button>(button, "Button")) b->AddListener(std::move(listener));
}

void SetImageSprite(engine::Object& image, const std::string& sprite) {
    if (auto* i = Widget<engine::Image>(image, "Image")) i->SetSprite(sprite);
}

// Without an Image the answer is opaque white (1, 1, 1, 1), so a caller cannot tell it from a real
// white image.
engine::Vec4 ImageColor(const engine::Object& image) {
    const auto* i = Widget<engine::Image>(image, "Image");
    return i != nullptr ? i->color : engine::Vec4(1.f);
}

// Looks for the Graphic type rather than Image, so one helper serves both images and labels.
void SetGraphicColor(engine::Object& widget, const engine::Vec4& color) {
    if (auto* g = Widget<engine::Graphic>(widget, "image or label")) g->color = color;
}

void SetImageEnabled(engine::Object& image, bool enabled) {
    if (auto* i = Widget<engine::Image>(image, "Image")) i->SetEnabled(enabled);
}

// Searches the rig's children too, and stays silent when no glitch effect is found, unlike the
// widget helpers.
void SetGlitch(engine::Object& rig, bool on) {
    if (auto* glitch = rig.GetComponentInChildren<engine::GlitchEffect>(true)) glitch->SetEnabled(on);
}

}  // namespace umbravox
