#pragma once
// Post-processing on a camera, as a whole: its enabled flag is the switch the game flips to turn every
// effect off or on. Which effects apply comes from the PostProcessVolume's profile.

#include "platform/core/Component.h"

namespace engine {

class PostProcessLayer : public Component {
  public:
    bool antialiasing = false;  // = false

    static void DeclareType();
};

}  // namespace engine
