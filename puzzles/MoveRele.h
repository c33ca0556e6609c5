#pragma once
// A small relay of the wagon-2 machine: when enabled it rises `subeRele` m along its own z axis (after
// 0.1 s, in the tween's default time of 1 s) and, once up, tells the wagon script (ActivaMiniRele).
//
// - Scene events raise it with Activa (it starts disabled); each enabling raises it once more.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/tween/Ease.h"

namespace umbravox {

class PuzzVagon2;

class MoveRele : public engine::Component {
  public:
    static constexpr float kDelay = 0.1f;  // s before the rise

    engine::Ease easeType = engine::Ease::Linear;  // = linear
    float subeRele = 2.2f;                         // = 2.2 m of rise
    engine::Ref<PuzzVagon2> mPuz2;                 // scene: the wagon script told when it is up

    void Activa() { SetEnabled(true); }

  protected:
    void OnEnable() override;
};

}  // namespace umbravox
