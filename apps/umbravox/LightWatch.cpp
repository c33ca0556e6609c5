/*
 * Samples the brightness of chosen lamps once per frame and lists those that jump up. Watch takes
 * a first reading and hooks the end of the frame, EndOfFrame compares and records, and Take
 * unhooks and moves the list out. The hook captures this object, so the destructor must remove it.
 */
#include "apps/umbravox/LightWatch.h"

#include <utility>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/render/Renderer.h"

namespace umbravox::app {

LightWatch::~LightWatch() {
    Unhook();
}

float LightWatch::Brightness(const engine::Object& lamp) {
    const auto* renderer = lamp.GetComponent<engine::Renderer>();
    if (renderer == nullptr) return 0.f;
    float sum = 0.f;
    for (const engine::MaterialColor& c : renderer->Colors())
        sum += c.value.r + c.value.g + c.value.b;
    return sum;
}

void LightWatch::Watch(const std::vector<engine::Object*>& lamps) {
    Unhook();
    lamps_.clear();
    lit_.clear();
    for (engine::Object* o : lamps)
        lamps_.push_back({o, Brightness(*o)});
    hookId_ = world_.AddHook(engine::Phase::FrameEnd, [this] { EndOfFrame(); });
}

std::vector<engine::Ref<engine::Object>> LightWatch::Take() {
    Unhook();
    lamps_.clear();
    return std::exchange(lit_, {});
}

void LightWatch::EndOfFrame() {
    for (Lamp& lamp : lamps_) {
        engine::Object* o = lamp.object.TryGet();
        if (o == nullptr) continue;
        const float now = Brightness(*o);
        if (now > lamp.last + kBrighter) lit_.push_back(lamp.object);
        // Stored on dimmer frames too, so each rise is measured from the previous frame: a fade
        // gaining 0.04 a frame is never noted.
        lamp.last = now;
    }
}

void LightWatch::Unhook() {
    if (hookId_ != 0) world_.RemoveHook(hookId_);
    hookId_ = 0;
}

}  // namespace umbravox::app
