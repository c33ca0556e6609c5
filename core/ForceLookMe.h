#pragma once
// A short forced look: put on an object, it turns the camera by itself toward that object for a few
// seconds. GestorCutScn starts it; it is idle (and normally disabled) otherwise.
//
// - forceLookAt takes the look away from the player (`CamController.canLook` off) and starts from the
//   player's current focal point; after `delayCounter` seconds the focus glides to this object by
//   min(1, `focusLerpFactor` x frame time) a frame and the camera looks straight at it.
// - When the gaze runs out it tells the game manager (FinCutScene) and disables itself. Look control is
//   not given back here: whoever started the scene does that.

#include "platform/core/Component.h"
#include "platform/core/Math.h"

namespace umbravox {

class ForceLookMe : public engine::Component {
  public:
    float gazeCounter = 0.f;                 // = 0 s of gaze left; idle at 0
    engine::Vec3 currentFocusPosition{0.f};  // = (0, 0, 0) the point the camera looks at now
    float focusLerpFactor = 5.f;             // = 5 per second, how fast the focus reaches the object
    float delayCounter = 0.f;                // = 0 s to wait before the gaze starts

    void forceLookAt(float gazeDurationInSeconds, float focusChangeLerpFactor, float delayInSeconds);

  protected:
    void OnUpdate() override;
};

}  // namespace umbravox
