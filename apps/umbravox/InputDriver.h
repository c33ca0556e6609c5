#pragma once
// What a script's input commands do to the engine: buttons and axes by engine name, drags on the look zone,
// pointer presses at screen points. Applied at the next frame's input phase.

#include <string_view>

namespace engine {
class World;
}

namespace umbravox::app {

class InputDriver {
  public:
    explicit InputDriver(engine::World& world) : world_(world) {}

    void SetButton(std::string_view name, bool down);
    void SetAxis(std::string_view name, float value);
    void Drag(float dx, float dy);   // pixels
    void PointTo(float x, float y);  // pixels
    void Click();

  private:
    engine::World& world_;
    float pointerX_ = 0.f;
    float pointerY_ = 0.f;
};

}  // namespace umbravox::app
