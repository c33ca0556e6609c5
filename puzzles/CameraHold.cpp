/*
 * Writes field of view, parent and pose straight to the shared camera rig, looking the rig up
 * afresh in each call. Nothing is remembered between hold and release, so the caller of
 * ReleaseCamera supplies the field of view to return to.
 */
#include "puzzles/CameraHold.h"

#include "platform/core/Object.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"

namespace umbravox {

void SetCameraFieldOfView(float degrees) {
    CamController* cam = CamController::instance.TryGet();
    if (cam == nullptr) return;
    if (engine::Camera* c = cam->mCamera.TryGet()) c->fieldOfView = degrees;
}

// Switches a second camera of the rig, which HoldCamera and ReleaseCamera leave alone.
void SetCameraPickup(bool on) {
    CamController* cam = CamController::instance.TryGet();
    if (cam == nullptr) return;
    if (engine::Camera* c = cam->camPickup.TryGet()) c->SetEnabled(on);
}

void HoldCamera(engine::Object* parent, const engine::Vec3& localPosition, const engine::Vec3& localDegrees,
                float fieldOfView, bool controllerOn) {
    CamController* cam = CamController::instance.TryGet();
    if (cam == nullptr) return;
    cam->SetEnabled(controllerOn);
    SetCameraFieldOfView(fieldOfView);
    engine::Object& rig = cam->object();
    rig.SetParent(parent, false);
    // The pose is set after parenting because local values are relative to the current parent.
    rig.SetLocalPosition(localPosition);
    rig.SetLocalEulerAngles(localDegrees);
}

void ReleaseCamera(float fieldOfView) {
    CamController* cam = CamController::instance.TryGet();
    if (cam == nullptr) return;
    SetCameraFieldOfView(fieldOfView);
    cam->object().SetParent(nullptr, true);
    cam->SetEnabled(true);
}

}  // namespace umbravox
