#pragma once
// A wardrobe or cabinet door turned about its Z axis by scene event lists.
//
// - Abrir turns it to `endRotation`, Close back to the Z angle it had at start, each over 1 s; a request
//   while it turns is ignored. It is on layer 0 while turning (out of the player's focus) and on 16 after.
// - With `useinternal` it works in local rotation, else in world rotation: the start angle is read and
//   each turn starts in that same space.

#include "platform/core/Component.h"
#include "platform/core/Sequence.h"

namespace umbravox {

class PuertaArmario : public engine::Component {
  public:
    static constexpr float kTurnTime = 1.f;  // s
    static constexpr int kTurningLayer = 0;
    static constexpr int kRestLayer = 16;

    float endRotation = 90.f;   // = 90 degrees about Z when open
    float startRotation = 0.f;  // degrees in [0, 360), the Z angle at start
    bool busy = false;          // = false // a turn runs
    bool useinternal = true;    // = true // local rotation

    void Abrir();
    void Close();

  protected:
    void OnStart() override;

  private:
    void TurnTo(float angle);
    engine::Sequence Turning(float angle);
};

}  // namespace umbravox
