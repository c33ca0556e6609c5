#pragma once
// The first-person body of the player: walking, crouching, ladders, docking, footsteps, head bob, pushing
// light bodies, and the hypnosis that narrows the view.
//
// - Sits on the player object beside Salud and the player singleton. Moves the engine's character capsule on
//   fixed steps; crouch, docking transitions and height run every frame; hypnosis after every frame.
// - Created frozen (`playerFrozen`) and idle (`canPlay` false): active 0.25 s after its first frame, movable
//   once the core's reload unfreezes it. `movementEnabled` gates the joystick.
// - Other subsystems freeze it (`playerFrozen`, `movementEnabled`), dock it (dockThePlayer, unDockThePlayer,
//   then poll `currentDockingState` back to IDLE) and hypnotise it (`hipnotizado`).
// - The player cannot run or jump: those virtual buttons are not read.
// - The black screen cover, the managers and the HUD are reached through PlayerLinks (Links(world)).

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"

namespace engine {
class Camera;
class CharacterController;
struct ControllerColliderHit;
}  // namespace engine

namespace umbravox {

class Salud;

class ControlPlayer : public engine::Component {
  public:
    enum class ePlayerDockingState { IDLE = 0, DOCKING = 1, UNDOCKING = 2 };

    float walkCrouching = 2.f;             // m/s: crouched and walking backwards
    float m_WalkSpeedStanding = 4.f;       // m/s: normal walking
    float walkStepLengthCrouching = 3.5f;  // footstep cycle factor, crouched
    float walkStepLengthStanding = 1.f;    // footstep cycle factor, standing
    float m_StickToGroundForce = 10.f;     // m/s downward while grounded
    float m_GravityMultiplier = 2.f;       // gravity factor while airborne
    float cumulativeStepCycleCount = 0.f;  // footstep cycle
    float nextStepInCycle = 0.f;           // cycle value of the next footstep
    float stepInterval = 5.f;              // cycle distance between footsteps; divides the bob speed
    engine::Ref<engine::Camera> m_Camera;  // the rig's camera, found 0.6 s after the first frame
    engine::Vec2 m_Input{0.f};             // joystick, length at most 1
    engine::Vec3 m_MoveDir{0.f};           // m/s, current velocity
    engine::Ref<engine::CharacterController>
        m_CharacterController;             // the engine's capsule, found at creation
    bool m_PreviouslyGrounded = false;     // grounded state of the last step
    int tipoSuelo = 0;                     // floor last touched: 1 wood, 2 grass, 3 stone, 0 none
    engine::Ref<engine::Object> sentarse;  // the HUD's crouch button, found 0.6 s after the first frame
    engine::Ref<engine::Object> imgBotonSentado;  // its image
    std::string imgsentado = "imgsentado";        // sprite shown while crouched
    std::string imgdepie = "imgdepie";            // sprite shown while standing
    int dificil = 0;                              // difficulty, from "Dificil"
    bool isCrouching = false;                     // crouched (isSit)
    float standingHeight = 2.f;                   // m: capsule height at creation
    float crouchingHeight = 2.f / 2.2f;           // m: standing / characterCrouchDivisor
    float previousCharacterHeight = 2.f;          // m: height before this frame's change
    float characterCrouchDivisor = 2.2f;
    engine::Vec3 cameraOffsetStanding{0.f};      // eye point's local position at creation: bob centre
    float StepCrouch = 0.75f;                    // m step-up: 0.15 crouched or docked, 0.25 standing
    engine::Ref<engine::Object> misOjos;         // eye point (the camera follows it)
    engine::Ref<engine::Object> misPies;         // feet point
    int IgnoreMe = 0;                            // layer mask left out of the ceiling test
    std::vector<engine::Vec2> CameraBobCurve;    // head-bob keys (time, value); smooth between keys
    float bobCurveTime = 2.f;                    // s: time of the last key
    float bobCycleX = 0.f;                       // bob phase x
    float bobCycleY = 0.f;                       // bob phase y
    engine::Vec2 bobRangeStanding{0.05f, 0.1f};  // m: bob amplitudes x, y
    bool movementEnabled = true;                 // the joystick moves the body
    float currentSpeed = 0.f;                    // m/s chosen this physics step
    bool movementStarted = false;                // set at the first directional key press
    bool enableMovementSounds = true;            // footsteps on
    bool crouchEnabled = true;                   // crouch allowed
    bool crouchAsToggle = true;                  // the crouch button toggles
    float dockSnapDistance = 0.1f;               // m: a smooth dock snaps within this
    float dockingLerpFactor = 5.f;               // 1/s: smooth docking speed
    bool playerDocked = false;                   // docked (isDocked)
    engine::Ref<Salud> miSalud;                  // the player's health, found at creation
    ePlayerDockingState currentDockingState = ePlayerDockingState::IDLE;
    engine::Vec3 targetFocalPoint{0.f};
    engine::Vec3 targetDockPosition{0.f};
    engine::Vec3 previousFocalPoint{0.f};
    engine::Vec3 previousWorldPosition{0.f};  // where the player stood before docking
    bool playerFrozen = true;                 // no movement, crouch or docking motion
    bool climbing = false;                    // inside a ladder volume
    bool hipnotizado = false;                 // looking at a hypnotic spiral
    std::string walkCesped = "cesped";
    std::string walkMadera = "footstep_wood_1";  // also with no floor type
    std::string walkPiedra = "ppiedra4";
    float mouseSensi = 0.f;  // look sensitivity from "looksensitivity": the camera's returns to it
    bool canPlay = false;    // set 0.25 s after the first frame; nothing runs before
    bool isWalkingBackwards = false;
    bool isStrafing = false;
    bool soundHipno = false;  // the heartbeat loop is playing
    float speed = 100.f;      // hypnosis rate: values move 1/speed of the way each step
    float newFoV = 20.f;      // degrees the view narrows toward
    float horizontal = 0.f;   // last joystick axes
    float vertical = 0.f;
    float speedDock = 0.5f;  // m: distance of the remembered focal point
    float pushPower = 2.f;   // m/s given to pushed bodies

    [[nodiscard]] bool isSit() const { return isCrouching; }
    [[nodiscard]] bool isDocked() const { return playerDocked; }
    // Dock at `dock`'s position looking at `focalPoint`; smooth docks glide there (interaction manager).
    void dockThePlayer(engine::Object* dock, engine::Vec3 focalPoint, bool smoothDock);
    void unDockThePlayer(bool smoothUndock);
    // Out of the dock where he stands now, any transition dropped (a new attempt places him itself).
    void LeaveDockAtOnce();
    [[nodiscard]] bool dockInProgress() const { return currentDockingState != ePlayerDockingState::IDLE; }
    [[nodiscard]] engine::Vec3 GetCurrentPlayerFocalPoint() const;  // 5 m ahead of the camera rig
    void enableMovement() { movementEnabled = true; }
    void disableMovement() { movementEnabled = false; }
    void enableCrouch() { crouchEnabled = true; }
    void disableCrouch() { crouchEnabled = false; }
    void Sentarse();      // the HUD crouch button
    void SiqueSientas();  // force a crouch now
    void NoSientas() { isCrouching = false; }
    void EnPieRapid();  // stand at once
    void BajoSprayAtaque();
    void resetPlayerForMainMenu();
    void setPlayerLookToNeutralLevelLoadedPosition() {}  // no effect

    // Ceiling test: something within 0.5 m above the eyes (layers but IgnoreMe) keeps the player down.
    [[nodiscard]] bool TocaCabeza() const;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnFixedUpdate() override;
    void OnLateUpdate() override;
    void OnTriggerEnter(const engine::TriggerContact& contact) override;
    void OnTriggerExit(const engine::TriggerContact& contact) override;

  private:
    void BecomePlayable();  // 0.25 s after the first frame
    engine::Sequence TakeHudButton();
    void GetInput();
    void HandleContact(const engine::ControllerColliderHit& hit);
    void ProgressStepCycle(float stepSpeed);
    void PlayFootStep();
    void UpdateCameraBob(float bobSpeed);
    void UpdateLanding();
    void UpdateCrouch();
    void UpdateHeight();
    void UpdateDocking();
    void UpdateHypnosis();
    void StandUp();
    void CrouchDown();
    void ShowCrouchSprite(bool crouched);
    void HeightToward(float height, float factor);
    [[nodiscard]] engine::Vec3 EyeDockedOffset() const { return {0.f, 0.28f, -0.15f}; }

    double createdAt_ = 0.0;  // s of scaled time when created: landings in the first second are quiet
};

}  // namespace umbravox

// The names data, scripts and logs use for the members, in member order.
template <>
struct engine::EnumNames<umbravox::ControlPlayer::ePlayerDockingState> {
    static constexpr const char* names[] = {"IDLE", "DOCKING", "UNDOCKING"};
};
