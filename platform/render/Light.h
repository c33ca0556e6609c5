#pragma once
// A light source's state: type, colour, intensity and reach. Nothing is lit headless; the game switches
// and tunes lights (the flashlight, flickering lamps) and tests read them back.

#include "platform/core/Component.h"

namespace engine {

enum class LightType { Spot, Directional, Point };

class Light : public Component {
  public:
    LightType type = LightType::Point;  // = Point
    Color color{1.f};                   // = white
    float intensity = 1.f;              // = 1, >= 0 (negative values light as 0)
    float range = 10.f;                 // = 10 m, spot and point lights
    float spotAngle = 30.f;             // = 30 degrees, full cone angle of a spot light

    static void DeclareType();
};

}  // namespace engine
