/*
 * Shrinks a camera's local pose to zero under its current parent, and later frees the rig from
 * that parent.
 */
#include "threats/CameraPull.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "player/CamController.h"

namespace umbravox {

engine::Sequence PullCameraOntoBone(const engine::World& world, engine::Object& camera, float& elapsedTime,
                                    float waitTime) {
    while (elapsedTime < waitTime) {
        // The fraction applies to what is left, not to the starting pose: with a `waitTime` of
        // 0.35 and frames of 0.1 s the offset loses 0, 29, 57 and 86 percent in turn, leaving
        // about 4 percent for the snap.
        const float f = elapsedTime / waitTime;
        camera.SetLocalPosition(camera.localPosition() * (1.f - f));
        camera.SetLocalRotation(glm::slerp(camera.localRotation(), engine::Quat(1.f, 0.f, 0.f, 0.f), f));
        elapsedTime += world.time().deltaTime;
        co_await engine::NextFrame();
    }
    // The last step snaps, so the camera sits on the bone whatever the frame rate.
    camera.SetLocalPosition(engine::Vec3(0.f));
    camera.SetLocalRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
    co_await engine::NextFrame();
    // Otherwise the next pull would find its time used up and snap without a glide.
    elapsedTime = 0.f;
}

void GiveCameraBack() {
    CamController& rig = *CamController::instance;
    rig.AfterJump();
    rig.object().SetParent(nullptr, true);
    rig.object().SetLocalScale(engine::Vec3(1.f));
}

}  // namespace umbravox
