#include "player/PlayerPlatform.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"

namespace umbravox {

bool EngineButtonPressed(const engine::World& world, std::string_view name) {
    const auto* input = world.GetSystem<engine::InputSystem>();
    return input != nullptr && input->GetButtonDown(name);
}

bool EngineButtonReleased(const engine::World& world, std::string_view name) {
    const auto* input = world.GetSystem<engine::InputSystem>();
    return input != nullptr && input->GetButtonUp(name);
}

float EngineAxis(const engine::World& world, std::string_view name) {
    const auto* input = world.GetSystem<engine::InputSystem>();
    return input != nullptr ? input->GetAxis(name) : 0.f;
}

// GAP(platform audio, ui, render effects): filled in when those modules land.
void PlaySoundAt(engine::World& /*world*/, const std::string& /*name*/, const engine::Object& /*where*/) {}
void AddClickListener(engine::Object& /*button*/, std::function<void()> /*listener*/) {}
void SetImageSprite(engine::Object& /*image*/, const std::string& /*sprite*/) {}
engine::Vec4 ImageColor(const engine::Object& /*image*/) {
    return engine::Vec4(1.f);
}
void SetGraphicColor(engine::Object& /*widget*/, const engine::Vec4& /*color*/) {}
void SetImageEnabled(engine::Object& /*image*/, bool /*enabled*/) {}
void SetGlitch(engine::Object& /*rig*/, bool /*on*/) {}

}  // namespace umbravox
