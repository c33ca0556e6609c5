#pragma once
// The first-person camera rig. It is not a child of the player: after every frame it sits on the eye point,
// turns toward the look angles that touch drags set, and turns the player's body to the same heading.
//
// - `instance` is the newest rig (registered at creation). Its children 0..4 are the hand, throw, examine,
//   inventory and weapon anchors of the interaction manager.
// - `canLook` off: no following, no turning. `jumpscare` on: a capture owns the camera (stare at `target`,
//   no look input). `docked`: look angles are clamped. `soloFollow`: copy the player's rotation instead.
// - Look angles are absolute degrees: `desiredX` yaw, `desiredY` pitch. Drags pitch within ±85 (±30 for
//   both in car view); docked within ±40 or the scene's clamps.
// - The blow sequence (PrevJump) lets the camera fall and shakes it, then AfterJump gives the view back.

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace engine {
class BoxCollider;
class Camera;
class Rigidbody;
}  // namespace engine

namespace umbravox {

class CamController : public engine::Component {
  public:
    inline static engine::Ref<CamController> instance =
        InstanceSlot<CamController>("CamController::instance");  // the newest rig; empty when none

    engine::Ref<engine::Camera> camPickup;     // camera for held objects; off in cinematics, deaths, docks
    engine::Ref<engine::Camera> mCamera;       // the main camera (field of view)
    float sensivityValue = 5.f;                // degrees per pixel-second; "looksensitivity", 10.5 below 0.5
    engine::Ref<engine::Object> player;        // the body it follows (Inicializa)
    engine::Ref<engine::Object> eyesPosition;  // the point it sits on
    engine::Ref<engine::Object> camTransform;  // the rig itself
    float desiredX = 0.f;                      // degrees: target yaw
    float desiredY = 0.f;                      // degrees: target pitch
    bool canLook = false;                      // follow and turn
    bool docked = false;                       // clamp the look angles
    engine::Ref<engine::BoxCollider> cub1;     // knock-down body colliders
    engine::Ref<engine::BoxCollider> cub2;
    engine::Ref<engine::Rigidbody> ragDoll;     // body that lets the camera fall in the blow sequence
    bool soloFollow = false;                    // copy the player's rotation instead of turning him
    engine::Ref<engine::Camera> mCam;           // the rig's own camera, found before the first frame
    engine::Ref<engine::Object> target;         // what a capture stares at
    bool jumpscare = false;                     // a capture has the camera
    bool docking = false;                       // docking look: follow the eye point, keep the rotation
    bool useClamp = false;                      // docked: clampX/clampY instead of ±40
    engine::Ref<engine::Object> publicCarEyes;  // eye point inside the car
    float rotX = 0.f;
    float rotY = 0.f;
    engine::Vec2 clampX{-40.f, 40.f};  // degrees (min, max) of yaw while docked with useClamp
    engine::Vec2 clampY{-40.f, 40.f};  // degrees (min, max) of pitch while docked with useClamp
    bool draging = false;              // a drag on the look zone is in progress
    bool driving = false;              // car view: yaw and pitch within ±30

    void Inicializa();  // takes the player singleton and its eye point (the core)
    void UpdateCameraToCurrentRotation();
    [[nodiscard]] static float CheckAngle(float degrees);  // wrapped into (-180, 180]
    void OnStartOrbit();
    void DoOrbit(float dx, float dy);  // pixels of this drag step
    void OnFinishOrbit(engine::Vec2 lastDelta);
    void LookAtPosition(engine::Vec3 point);   // turn at once (pitch and yaw)
    void LookAtJumpSCare(engine::Vec3 point);  // turn the player's body (yaw); rig onto the eye point
    void LookNPC(engine::Object* lookTarget);  // canLook off, look at it
    void CamDocking(engine::Vec3 point);
    void CamDockFinish();
    void FollowCar();
    void FollowPlayer();
    void SoloCamJump(engine::Vec3 point);  // put the rig on the eye point
    void PrePreJump();                     // start of a capture: field of view 60, stare
    void PrevJump();                       // the blow sequence, 0.05 s from now
    void AfterJump();                      // end of a blow or capture: normal view
    void TiemBla();                        // glitch flash, 0.42 s

    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;
    void OnDestroy() override;

  private:
    engine::Sequence BlowSequence();
    void SetKnockdown(bool falling);  // the camera falls on its body, or is held again
};

}  // namespace umbravox
