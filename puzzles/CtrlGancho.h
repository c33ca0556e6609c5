#pragma once
// The crane of the wheel wagon: while enabled, the second on-screen stick ("CamControl", "CamControl2")
// moves the hook carrier over a bounded area. The wagon script enables it when the player docks at the
// crane panel and disables it while a box is being hooked or when he leaves.
//
// - Each physics step the carrier is first put back inside the area (x and z each between the smaller
//   and the larger of their pair of bounds, whichever order the pair is given in) at height `altura`, then
//   moved by its own rotation applied to `movement`, so the carrier's rotation maps the stick's second
//   axis onto the floor.
// - After every frame the camera's local rotation is reset, so the view hangs straight from the carrier.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class Rigidbody;
}

namespace umbravox {

class CtrlGancho : public engine::Component {
  public:
    engine::Vec3 movement{0.f};            // = 0 // m/s in the carrier's frame, from the stick
    float boundx1 = 2.f;                   // = 2 // m, world x: one side of the area
    float boundx2 = 20.f;                  // = 20 // m, world x: the other side
    float boundz1 = -165.f;                // = -165 // m, world z: one end of the area
    float boundz2 = -205.f;                // = -205 // m, world z: the other end
    float altura = 7.87f;                  // = 7.87 // m, world y the carrier runs at
    float speed = 10.f;                    // = 10 // m/s at full stick
    engine::Ref<engine::Rigidbody> mBody;  // scene: the carrier's body; none moves this object

    // The point `p` put inside the area at the running height.
    [[nodiscard]] engine::Vec3 Clamped(engine::Vec3 p) const;

  protected:
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
};

}  // namespace umbravox
