#pragma once
// An abstract kind of sound data that plays itself on an audio source. The game defines no concrete kind and
// nothing calls it; it is kept so data may name the type.

#include "platform/core/Asset.h"

namespace umbravox {

class SoundBank : public engine::Asset {
  public:
    virtual void Play(engine::Component& audioSource) = 0;
};

}  // namespace umbravox
