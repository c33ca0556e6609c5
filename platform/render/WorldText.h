#pragma once
// A text label placed in the world (a keypad's display, a sign): text drawn at its object's pose, not on a
// canvas, so widgets' hit tests and layouts never see it.
//
// - Game code writes `text`; the headless transcript reports its changes like a canvas label's.

#include <string>

#include "platform/core/Component.h"

namespace engine {

class WorldText : public Component {
  public:
    std::string text;            // = ""
    Color color{1.f};            // = white
    float characterSize = 0.1f;  // = 0.1 m, height of a line

    void SetText(std::string value) { text = std::move(value); }

    static void DeclareType();
};

}  // namespace engine
