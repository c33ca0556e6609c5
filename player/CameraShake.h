#pragma once
// Positional shakes of the eye marker on the camera rig.
//
// - A shake takes the marker's local position when it starts as rest, jitters it every 0.01 s (at most once
//   per frame) with offsets that shrink with each step, and puts it back exactly at rest when it ends.
// - ShakeCaller is the normal shake (weapon); ShakeJump the strong one of the blows and captures.
// - DetenSahke stops every running shake where it is.
// - A shake started while another runs shares its rest, so overlapping shakes still end exactly at rest.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace umbravox {

class CameraShake : public engine::Component {
  public:
    engine::Ref<engine::Object> eyesTranform;  // the marker that is shaken
    engine::Vec3 originalPos{0.f};             // its local position when the component was enabled

    void ShakeJump();                                // amount 1.75 for 2.5 s, strong
    void ShakeCaller(float amount, float duration);  // normal shake, duration in s
    void DetenSahke();

    void OnEnable() override;

  private:
    engine::Sequence Shake(float amount, float duration, float range, float fraction);

    engine::Vec3 rest_{0.f};  // rest of the shakes running now
    int running_ = 0;         // shakes running now
};

}  // namespace umbravox
