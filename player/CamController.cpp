/*
 * Steers the first-person camera rig. Drags only change the wanted pitch (desiredY) and yaw
 * (desiredX); OnLateUpdate then moves the rig to the eyes and eases it towards those angles. The
 * flags canLook, jumpscare, docking, docked and soloFollow decide how much of that happens, and
 * the methods for docking, car view and the jump scare work mainly by switching them. Inicializa
 * supplies the player and eyes that most of these paths dereference, so it must run before them.
 */
#include "player/CamController.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/CameraShake.h"
#include "player/PlayerLinks.h"
#include "player/PlayerPlatform.h"
#include "settings/PrefKeys.h"

namespace umbravox {

namespace {
constexpr float kDockedLimit = 40.f;   // degrees either way while docked without clamps
constexpr float kPitchLimit = 85.f;    // degrees up or down from a drag
constexpr float kDrivingLimit = 30.f;  // degrees either way in car view
constexpr float kTurnRate = 20.f;      // 1/s: share of the way to the look angles per second
constexpr float kGlitchSeconds = 0.42f;
constexpr float kNormalFov = 60.f;  // degrees
constexpr const char* kBlowSequence = "PrevJump";

engine::Quat LookAngles(float pitch, float yaw) {
    return engine::math::Euler({pitch, yaw, 0.f});
}
}  // namespace

void CamController::OnCreate() {
    instance = this;  // the newest rig wins
    camTransform = &object();
    sensivityValue = pref::Get(world(), pref::looksensitivity);
}

void CamController::OnStart() {
    mCam = object().GetComponentInChildren<engine::Camera>();
    // A stored value under 0.5 is replaced: 0.2 becomes 10.5, while 0.5 is kept.
    if (sensivityValue < 0.5f) sensivityValue = 10.5f;
}

void CamController::OnDestroy() {
    ReleaseInstance(instance, this);
}

void CamController::Inicializa() {
    engine::Object& body = Links(world()).PlayerObject();
    player = &body;
    eyesPosition = &Links(world()).PlayerEyes();
}

void CamController::OnLateUpdate() {
    engine::Object& rig = object();
    if (jumpscare) {
        // The menu raises the flag too, with nothing to stare at: then there is no look.
        if (engine::Object* stare = target.TryGet()) rig.LookAt(stare->Position());
    }
    // Runs after the stare, so with both flags set the player's rotation replaces it.
    if (soloFollow) {
        rig.SetRotation(player->Rotation());
        rig.SetPosition(eyesPosition->Position());
    }
    if (!canLook || jumpscare) return;

    rig.SetPosition(eyesPosition->Position());
    // While docking, the rig keeps to the eyes but its rotation is left alone.
    if (docking) return;

    if (docked) {
        // In each clamp pair x is the lower and y the upper bound, and x must not exceed y. The
        // result is written back, so a drag past the limit leaves no overshoot to wind back.
        if (useClamp) {
            desiredY = std::clamp(desiredY, clampY.x, clampY.y);
            desiredX = std::clamp(desiredX, clampX.x, clampX.y);
        } else {
            desiredY = std::clamp(desiredY, -kDockedLimit, kDockedLimit);
            desiredX = std::clamp(desiredX, -kDockedLimit, kDockedLimit);
        }
    }
    // At 60 frames a second this covers a third of the remaining way each frame. From 0.05 s a
    // frame upwards the cap of 1 lands exactly on the goal instead of beyond it.
    const float t = std::min(1.f, kTurnRate * world().time().deltaTime);
    const engine::Quat goal = LookAngles(desiredY, desiredX);
    engine::Quat from = rig.Rotation();
    if (glm::dot(from, goal) < 0.f) from = -from;  // the short way round
    // Blending two quaternions linearly shortens the result, so it is brought back to unit length
    // to stay a rotation.
    rig.SetRotation(glm::normalize(glm::lerp(from, goal, t)));

    // The body takes the yaw alone and so stays upright. Under soloFollow the rig copies the
    // player's rotation, and writing it back would make each drive the other.
    if (!soloFollow) player->SetRotation(LookAngles(0.f, desiredX));
}

// Takes the wanted angles from where the rig faces now, so easing resumes from there rather than
// swinging back to older angles. Yaw comes from e.y and pitch from e.x.
void CamController::UpdateCameraToCurrentRotation() {
    const engine::Vec3 e = object().EulerAngles();
    desiredX = CheckAngle(e.y);
    desiredY = CheckAngle(e.x);
    rotX = 0.f;
    rotY = 0.f;
}

float CamController::CheckAngle(float degrees) {
    return engine::math::SignedAngle180(degrees);
}

void CamController::OnStartOrbit() {
    draging = true;
}

void CamController::DoOrbit(float dx, float dy) {
    if (!draging) return;
    const float dt = world().time().deltaTime;
    // A dx of 10 at sensitivity 10.5 in a 0.02 s frame adds 2.1 degrees.
    desiredX += dx * sensivityValue * dt;
    desiredY -= dy * sensivityValue * dt;
    if (driving) {
        desiredX = std::clamp(desiredX, -kDrivingLimit, kDrivingLimit);
        desiredY = std::clamp(desiredY, -kDrivingLimit, kDrivingLimit);
    } else {
        // Yaw has no limit here; when docked, OnLateUpdate narrows both angles.
        desiredY = std::clamp(desiredY, -kPitchLimit, kPitchLimit);
    }
}

void CamController::OnFinishOrbit(engine::Vec2 /*lastDelta*/) {
    draging = false;
}

void CamController::LookAtPosition(engine::Vec3 point) {
    object().LookAt(point);
}

void CamController::LookAtJumpSCare(engine::Vec3 point) {
    engine::Object& body = *player;
    engine::Vec3 flat = point - body.Position();
    flat.y = 0.f;
    // A point straight above or below leaves no horizontal direction to face, so the body keeps
    // its rotation.
    if (glm::length(flat) > engine::math::kEpsilon) body.SetRotation(engine::math::LookRotation(flat));
    object().SetPosition(eyesPosition->Position());
}

void CamController::LookNPC(engine::Object* lookTarget) {
    // Cleared before the null check, so free looking stops even without a target.
    canLook = false;
    if (lookTarget == nullptr) {
        engine::Log::Warning("CamController::LookNPC: no object to look at");
        return;
    }
    object().LookAt(lookTarget->Position());
}

void CamController::CamDocking(engine::Vec3 /*point*/) {
    // A dock request during a jump scare is dropped whole, leaving the flags and camPickup
    // untouched.
    if (jumpscare) return;
    canLook = false;
    camPickup->SetEnabled(false);
    docking = true;
}

void CamController::CamDockFinish() {
    UpdateCameraToCurrentRotation();
    docking = false;
}

void CamController::FollowCar() {
    engine::Object& carEyes = *publicCarEyes;
    eyesPosition = &carEyes;
    canLook = false;
    object().SetParent(&carEyes, false);
    // At a zero offset the rig rides along as a child of the car's eyes. With canLook off,
    // OnLateUpdate's free look no longer places it.
    object().SetLocalPosition(engine::Vec3(0.f));
    object().SetRotation(carEyes.Rotation());
}

void CamController::FollowPlayer() {
    canLook = true;
    // Looked up again because FollowCar pointed eyesPosition at the car.
    eyesPosition = &Links(world()).PlayerEyes();
}

void CamController::SoloCamJump(engine::Vec3 /*point*/) {
    object().SetPosition(eyesPosition->Position());
}

void CamController::PrePreJump() {
    mCamera->fieldOfView = kNormalFov;
    canLook = false;
    jumpscare = true;
}

void CamController::PrevJump() {
    // A second blow stops the running sequence and starts afresh, so the older one cannot end the
    // new knockdown early.
    StopSequence(kBlowSequence);
    StartSequence(BlowSequence(), kBlowSequence);
}

// The fall starts about 0.05 s in, the shake follows at 0.3 s, and control returns at 2.35 s
// through AfterJump. Clearing jumpscare at the start ends the stare, which would otherwise keep
// turning the rig during the fall.
engine::Sequence CamController::BlowSequence() {
    co_await engine::Wait(0.05f);
    canLook = false;
    jumpscare = false;
    SetKnockdown(true);
    co_await engine::Wait(0.25f);
    if (auto* shake = GetComponent<CameraShake>()) shake->ShakeJump();
    co_await engine::Wait(2.05f);
    jumpscare = false;
    mCamera->fieldOfView = kNormalFov;
    AfterJump();
}

void CamController::AfterJump() {
    SetKnockdown(false);
    canLook = true;
    jumpscare = false;
}

void CamController::SetKnockdown(bool falling) {
    cub1->SetEnabled(falling);
    cub2->SetEnabled(falling);
    // A kinematic body ignores forces, so physics moves ragDoll only while falling.
    ragDoll->isKinematic = !falling;
}

void CamController::TiemBla() {
    SetGlitch(object(), true);
    // Switches the glitch off again 0.42 s later.
    InvokeCall("TiemBla", kGlitchSeconds, [this] { SetGlitch(object(), false); });
}

}  // namespace umbravox
