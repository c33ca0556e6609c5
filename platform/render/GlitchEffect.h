#pragma once
// A full-screen glitch image effect on a camera: drawn while the component is enabled (the game flashes
// it by enabling it for a moment).

#include "platform/core/Component.h"

namespace engine {

class GlitchEffect : public Component {
  public:
    float intensity = 1.f;    // = 1, [0, 1]
    float colorDrift = 0.5f;  // = 0.5, [0, 1]

    static void DeclareType();
};

}  // namespace engine
