#pragma once
// The bot's eyes on a set of lamps: while it watches, it notes in order each object whose renderer lights
// up, as a player notes which buttons a board flashes before he repeats them. Scripts reach it through
// `watch-lights` and `click-lights`.
//
// - Lighting up is a renderer's colours growing brighter (their summed red, green and blue rising by more
//   than kBrighter) from one frame's end to the next; dimming, and a lamp that stays lit, note nothing.
//   The same lamp lit twice with a dark spell between is noted twice.
// - It reads renderers at the end of every frame and writes nothing in the world. An object destroyed while
//   watched is skipped from then on.
// - Watch() starts afresh (earlier notes are dropped); Take() ends the watch and hands the notes over.

#include <string>
#include <vector>

#include "platform/core/Handle.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace umbravox::app {

class LightWatch {
  public:
    static constexpr float kBrighter = 0.05f;  // rise of summed r+g+b that counts as lighting up

    explicit LightWatch(engine::World& world) : world_(world) {}
    ~LightWatch();
    LightWatch(const LightWatch&) = delete;
    LightWatch& operator=(const LightWatch&) = delete;

    void Watch(const std::vector<engine::Object*>& lamps);
    // The lamps in the order they lit up since Watch(); the watch is over afterwards.
    [[nodiscard]] std::vector<engine::Ref<engine::Object>> Take();
    [[nodiscard]] bool watching() const { return hookId_ != 0; }

    // Brightness of what an object's renderer shows: its colours' r+g+b summed; 0 without a renderer.
    [[nodiscard]] static float Brightness(const engine::Object& lamp);

  private:
    void EndOfFrame();
    void Unhook();

    struct Lamp {
        engine::Ref<engine::Object> object;
        float last = 0.f;  // brightness at the previous frame's end
    };

    engine::World& world_;
    std::vector<Lamp> lamps_;
    std::vector<engine::Ref<engine::Object>> lit_;  // in the order they lit up
    int hookId_ = 0;                                // the FrameEnd hook while watching; 0 when not
};

}  // namespace umbravox::app
