#pragma once
// The player camera handed to a driven device (the robot, the crane, the camera rail) and given back.
// Every call is a no-op when the camera rig is missing.

#include "platform/core/Math.h"

namespace engine {
class Object;
}

namespace umbravox {

// The camera controller on or off (off: the camera no longer follows the player's look), the field of
// view in degrees, and the camera hung from `parent` at `localPosition` with `localDegrees` (Euler).
void HoldCamera(engine::Object* parent, const engine::Vec3& localPosition, const engine::Vec3& localDegrees,
                float fieldOfView, bool controllerOn);
// The field of view, and the camera hung from nothing (it keeps its place in the world); the controller on.
void ReleaseCamera(float fieldOfView);
void SetCameraPickup(bool on);
void SetCameraFieldOfView(float degrees);

}  // namespace umbravox
