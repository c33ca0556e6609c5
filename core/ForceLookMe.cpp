/*
 * Steers the camera toward this object for a set time. forceLookAt stores the times and the
 * starting focus, and OnUpdate first runs down the delay, then the gaze. It does not enable the
 * component, so a caller that reuses it after a finished gaze must do that.
 */
#include "core/ForceLookMe.h"

#include <algorithm>

#include "core/GameGestor.h"
#include "core/OrvPlayer.h"
#include "core/Require.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"

namespace umbravox {

void ForceLookMe::forceLookAt(float gazeDurationInSeconds, float focusChangeLerpFactor,
                              float delayInSeconds) {
    CamController::instance->canLook = false;
    gazeCounter = gazeDurationInSeconds;
    focusLerpFactor = focusChangeLerpFactor;
    delayCounter = delayInSeconds;
    currentFocusPosition =
        Require<ControlPlayer>(OrvPlayer::instance->object(), "ControlPlayer on the player")
            .GetCurrentPlayerFocalPoint();
}

void ForceLookMe::OnUpdate() {
    if (gazeCounter <= 0.f) return;
    const float dt = world().time().deltaTime;
    // The gaze time does not run during the delay, so the two add up.
    if (delayCounter > 0.f) {
        delayCounter -= dt;
        return;
    }
    // With a factor of 5 and a 0.02 s frame, t is 0.1, a tenth of the remaining way. The cap stops
    // a long frame from overshooting.
    const float t = std::min(1.f, focusLerpFactor * dt);
    currentFocusPosition = glm::mix(currentFocusPosition, object().Position(), t);
    CamController::instance->LookAtPosition(currentFocusPosition);
    gazeCounter -= dt;
    if (gazeCounter <= 0.f) {
        gazeCounter = 0.f;
        GameGestor::Instance->FinCutScene();
        SetEnabled(false);
    }
}

}  // namespace umbravox
