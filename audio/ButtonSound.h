#pragma once
// Gives a menu button a click sound.
//
// - 0.5 s after its first frame (LateRef) it finds the button on its own object and adds a click listener
//   that plays `esteClip` flat at full volume through the audio middleware directly.

#include <string>

#include "platform/core/Component.h"

namespace umbravox {

class ButtonSound : public engine::Component {
  public:
    static constexpr float kLateRefDelay = 0.5f;  // s

    std::string esteClip;  // sound name

    void LateRef();
    void SoundSonido();

  protected:
    void OnStart() override;
};

}  // namespace umbravox
