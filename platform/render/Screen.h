#pragma once
// The screen the game draws to: its size in pixels. Cameras take their aspect from it and canvases their
// scale.
//
// - Headless it is only a record: 1920 x 1080 until SetResolution changes it. A windowed front end sets it
//   from its window.
// - SizeOf(world) reads the world's Screen, or the default size when none is installed.

#include "platform/core/Math.h"
#include "platform/core/System.h"

namespace engine {

class World;

class Screen : public System {
  public:
    static constexpr int kDefaultWidth = 1920;   // px
    static constexpr int kDefaultHeight = 1080;  // px
    static constexpr int kMaxSide = 16384;       // px

    [[nodiscard]] int width() const { return width_; }
    [[nodiscard]] int height() const { return height_; }
    [[nodiscard]] Vec2 size() const { return {static_cast<float>(width_), static_cast<float>(height_)}; }
    [[nodiscard]] float aspect() const { return static_cast<float>(width_) / static_cast<float>(height_); }
    // Both sides in [1, kMaxSide]; otherwise a warning, nothing changes and the answer is false.
    bool SetResolution(int width, int height);

    [[nodiscard]] static Vec2 SizeOf(const World& world);

  private:
    int width_ = kDefaultWidth;    // = 1920 px
    int height_ = kDefaultHeight;  // = 1080 px
};

}  // namespace engine
