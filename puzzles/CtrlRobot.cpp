/*
 * Drives the robot in two stages: OnUpdate turns it and stores a drive vector in movement, and
 * OnFixedUpdate moves it by that vector and keeps the motor sound in step. Both modes begin by
 * hanging the camera on the robot and end in a delayed FollowUp, which opens the controls. Until
 * then canUSeRobot keeps its earlier value, false on first use.
 */
#include "puzzles/CtrlRobot.h"

#include "audio/SoundManager.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "player/CamController.h"
#include "player/PlayerPlatform.h"
#include "puzzles/CameraHold.h"

namespace umbravox {

namespace {
constexpr const char* kMotor = "12RobotMove";
constexpr float kDrivingFov = 90.f;  // degrees
}  // namespace

void CtrlRobot::SetHeight() {
    engine::Vec3 p = object().Position();
    p.y = altura;
    object().SetPosition(p);
}

// A missing posMaked leaves position and rotation as they are, and only the height is set.
// Otherwise the marker's own height is overridden by altura, here and again after the delay.
void CtrlRobot::MyOnEnable() {
    if (SoundManager* sound = SoundManager::Instance.TryGet()) sound->SoundSonido("11InitRobotMove");
    if (engine::Object* place = posMaked.TryGet()) {
        object().SetPosition(place->Position());
        object().SetRotation(place->Rotation());
    }
    SetHeight();
    InvokeCall("SetHeight", kPlaceAgain, [this] { SetHeight(); });
}

void CtrlRobot::AttachCamera(const engine::Vec3& localDegrees) {
    HoldCamera(&object(), camOffset, localDegrees, kDrivingFov, false);
}

// Shared by both modes. It puts the camera back at camOffset, clears the docking flag and only
// then lets input through.
void CtrlRobot::FollowUp() {
    if (CamController* cam = CamController::instance.TryGet()) cam->object().SetLocalPosition(camOffset);
    SetCameraPickup(true);
    if (InteractionManagerScript* im = InteractionManagerScript::Instance.TryGet()) im->busyDocking = false;
    canUSeRobot = true;
}

void CtrlRobot::TomaControlRomba() {
    controlRomba = true;
    if (auto* box = object().GetComponent<engine::BoxCollider>()) box->SetEnabled(true);
    if (engine::Rigidbody* body = mBody.TryGet()) body->isKinematic = false;
    AttachCamera(engine::Vec3(0.f));
    InvokeCall("FollowUp", kDriveFollowUp, [this] { FollowUp(); });
}

void CtrlRobot::ControlaGrua() {
    controlRomba = false;
    AttachCamera(engine::Vec3(0.f, 180.f, 0.f));
    InvokeCall("FollowUp", kCraneFollowUp, [this] { FollowUp(); });
}

void CtrlRobot::OnUpdate() {
    if (!canUSeRobot) return;
    float drive = EngineAxis(world(), "CamControl2");
    float turn = EngineAxis(world(), "CamControl");
    if (invertido) std::swap(drive, turn);
    rotation = turn * rotationSpeed;
    translation = drive * speed;
    if (!controlRomba) return;
    const float dt = world().time().deltaTime;
    // Multiplying on the right turns the robot about its own y axis. At the default rate, a turn
    // axis of 0.5 gives 50 degrees per second, so a 0.02 s frame turns it by 1 degree.
    object().SetRotation(object().Rotation() *
                         glm::angleAxis(glm::radians(rotation * dt), engine::Vec3(0.f, 1.f, 0.f)));
    movement = engine::Vec3(translation, 0.f, 0.f);
}

void CtrlRobot::OnDisable() {
    canUSeRobot = false;
    movement = engine::Vec3(0.f);
    // The motor is stopped here directly, not left to the physics step to notice the zero
    // movement.
    if (!sonando) return;
    sonando = false;
    if (SoundManager* sound = SoundManager::Instance.TryGet()) sound->StopSound(kMotor);
}

void CtrlRobot::OnFixedUpdate() {
    const bool moving = movement != engine::Vec3(0.f);
    // The sonando flag changes only when a sound manager exists, so a start missed for lack of one
    // is tried again on later steps.
    if (SoundManager* sound = SoundManager::Instance.TryGet()) {
        if (moving && !sonando) {
            sound->SoundSonido(kMotor);
            sonando = true;
        } else if (!moving && sonando) {
            sound->StopSound(kMotor);
            sonando = false;
        }
    }
    if (canUSeRobot)
        if (CamController* cam = CamController::instance.TryGet())
            if (cam->object().parent() == &object()) cam->object().SetLocalEulerAngles({0.f, 90.f, 0.f});
    if (!moving) return;
    const engine::Vec3 next =
        object().Position() + object().Rotation() * movement * world().time().fixedDeltaTime;
    if (engine::Rigidbody* body = mBody.TryGet())
        body->MovePosition(next);
    else
        object().SetPosition(next);
}

}  // namespace umbravox
