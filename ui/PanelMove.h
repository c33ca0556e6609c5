#pragma once
// Slides a menu panel down and up: Mueve plays "NewSube" when the panel is down, else "SwithcPanel", and
// flips `bajado`. A press while a move is under way (2 s) is ignored, so a double tap moves it once.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Animator;
}

namespace umbravox {

class PanelMove : public engine::Component {
  public:
    static constexpr float kMoveSeconds = 2.f;  // a move blocks the next one this long

    bool busy = false;                    // = false // a move is under way
    engine::Ref<engine::Animator> mAnim;  // the panel's animator
    bool bajado = false;                  // = false // the panel is down

    void Mueve();
};

}  // namespace umbravox
