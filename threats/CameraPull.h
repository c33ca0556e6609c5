#pragma once
// The pull of a capture: the camera, already fastened to a bone, glides onto it in `waitTime` seconds and is
// then set exactly on it, whatever the frame rate. Shared by the enemies' capture (JumpScare) and the boss's;
// the hand-back at the end of a capture also by the security room's trap.

#include "platform/core/Sequence.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace umbravox {

// Each frame, while `elapsedTime` < `waitTime`, moves the camera's local pose toward zero by the fraction
// elapsedTime / waitTime (advancing elapsedTime by the frame time); then snaps, waits one frame and clears
// `elapsedTime`. `elapsedTime` is its owner's field, which outlives the sequence.
engine::Sequence PullCameraOntoBone(const engine::World& world, engine::Object& camera, float& elapsedTime,
                                    float waitTime);

// The end of a capture: the newest camera rig's AfterJump, unfastened from any bone, its scale reset to 1.
void GiveCameraBack();

}  // namespace umbravox
