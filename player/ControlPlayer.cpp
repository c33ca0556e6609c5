// The player controller: movement and footsteps in the physics step, docking, crouching, ladders, hypnosis.
//
// [SECTION] Tunables and helpers
// [SECTION] Lifecycle
// [SECTION] Physics step: movement, footsteps, head bob
// [SECTION] Frame: docking, crouch, height, first steps
// [SECTION] Ladders
// [SECTION] Docking
// [SECTION] Crouch button and forced poses
// [SECTION] Hypnosis

#include "player/ControlPlayer.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/CharacterController.h"
#include "platform/physics/PhysicsSystem.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "player/CamController.h"
#include "player/InputManager.h"
#include "player/PlayerLinks.h"
#include "player/PlayerPlatform.h"
#include "player/Salud.h"
#include "settings/PrefKeys.h"

namespace umbravox {

// [SECTION] Tunables and helpers

namespace {

constexpr float kPlayableDelay = 0.25f;      // s after the first frame
constexpr float kHudButtonDelay = 0.6f;      // s after becoming playable
// At a step of 0.02 s this gives a share of 5 * 0.02 = 0.1, a tenth of the remaining gap.
constexpr float kHeightRate = 5.f;           // 1/s: share of the way to the target height
constexpr float kInstantDockRate = 0.5f;     // 1/s: the one height step of an instant dock
constexpr float kStepCrouched = 0.15f;       // m step-up crouched or docked
constexpr float kStepStanding = 0.25f;       // m step-up standing
constexpr float kCeilingReach = 0.5f;        // m above the eyes
// Compared with the move's component along the body's forward: full stick back gives -1 and walks
// backwards, while exactly -0.5 still counts as a strafe.
constexpr float kBackwardsDot = -0.5f;       // forward share below which a move walks backwards
constexpr float kStrafeDot = 0.5f;           // forward share below which a move strafes
constexpr float kPushMinY = -0.3f;           // contacts pushed downward harder than this push nothing
constexpr float kLandingQuiet = 1.f;         // s after creation in which landings are quiet
constexpr float kLandingStepAdvance = 0.5f;  // cycle the next footstep comes forward by on landing
constexpr float kBobFollow = 0.1f;           // share of the way to the bob target per step
constexpr float kFocalDistance = 5.f;        // m ahead of the rig
constexpr float kHypnoEnd = 28.f;            // degrees: the view closed, the player dies
constexpr float kHypnoSensitivity = 2.f;     // camera sensitivity hypnosis drifts toward
constexpr float kHypnoWalk = 2.f;            // m/s while hypnotised
constexpr float kRecoveryWalk = 4.2f;        // m/s while the view recovers
constexpr float kNormalFov = 60.f;           // degrees
constexpr float kFovSnap = 0.01f;            // degrees: the recovery snaps home within this
constexpr float kSprayWalk = 2.f;            // m/s under a spray attack
constexpr float kSpraySensitivity = 3.f;
const engine::Vec3 kFeetCrouched{0.f, -0.16f, 0.f};
const engine::Vec3 kFeetStanding{0.f, -0.7f, 0.f};

// The head-bob curve between its keys, smooth through them (tangents from the neighbouring keys).
float EvaluateCurve(const std::vector<engine::Vec2>& keys, float t) {
    // Outside its keys the curve holds the first or last value; an empty curve is flat zero.
    if (keys.empty()) return 0.f;
    if (t <= keys.front().x) return keys.front().y;
    if (t >= keys.back().x) return keys.back().y;
    // Slope at a key is the line between its two neighbours; an end key uses itself and its one
    // neighbour. With the default keys the peak at 0.5 lies between two zeros, so its slope is 0
    // and the peak is flat, while the first key gets 1 / 0.5 = 2.
    auto slope = [&](std::size_t i) {
        const std::size_t a = i == 0 ? 0 : i - 1;
        const std::size_t b = std::min(i + 1, keys.size() - 1);
        const float dx = keys[b].x - keys[a].x;
        return dx > 0.f ? (keys[b].y - keys[a].y) / dx : 0.f;
    };
    // The returns above leave t strictly between the first and last key, so the search stops with
    // keys[i + 1] still valid.
    std::size_t i = 0;
    while (i + 1 < keys.size() && keys[i + 1].x < t)
        ++i;
    const engine::Vec2 k0 = keys[i];
    const engine::Vec2 k1 = keys[i + 1];
    const float span = k1.x - k0.x;
    if (span <= 0.f) return k1.y;
    const float u = (t - k0.x) / span;
    const float u2 = u * u;
    const float u3 = u2 * u;
    // Cubic Hermite blend. The slopes are per unit of t while u runs from 0 to 1, hence the factor
    // span. Default keys at t = 0.25: u = 0.5, the start slope adds 0.125 * 0.5 * 2 = 0.125, the
    // end value adds 0.5, and the result is 0.625.
    return (2 * u3 - 3 * u2 + 1) * k0.y + (u3 - 2 * u2 + u) * span * slope(i) + (-2 * u3 + 3 * u2) * k1.y +
           (u3 - u2) * span * slope(i + 1);
}

// A share of 1 lands on the goal and a larger one overshoots, so callers that derive the share
// from frame time cap it at 1.
float Approach(float value, float goal, float share) {
    return value + (goal - value) * share;
}

// Depth first: a child's whole subtree is searched before its next sibling, and the first match
// wins. The root's own name is not tested.
engine::Object* FindDescendant(engine::Object& root, std::string_view name) {
    for (const auto& child : root.children()) {
        if (child->name() == name) return child.get();
        if (engine::Object* found = FindDescendant(*child, name)) return found;
    }
    return nullptr;
}

}  // namespace

// [SECTION] Lifecycle

void ControlPlayer::OnCreate() {
    // Fills in a curve only when none was set; bobCurveTime below reads the last key, so the list
    // must not be empty by then.
    if (CameraBobCurve.empty())
        CameraBobCurve = {{0.f, 0.f}, {0.5f, 1.f}, {1.f, 0.f}, {1.5f, -1.f}, {2.f, 0.f}};
    m_CharacterController = GetComponent<engine::CharacterController>();
    if (const engine::CharacterController* capsule = m_CharacterController.TryGet()) {
        standingHeight = capsule->height;
        // With a 2 m capsule and divisor 2.2 this is about 0.91 m. Without a capsule the header's
        // default heights stay.
        crouchingHeight = standingHeight / characterCrouchDivisor;
        previousCharacterHeight = standingHeight;
    } else {
        engine::Log::Warning("ControlPlayer: '" + object().name() + "' has no character controller");
    }
    if (engine::Object* eyes = misOjos.TryGet()) cameraOffsetStanding = eyes->localPosition();
    bobCurveTime = CameraBobCurve.back().x;
    miSalud = GetComponent<Salud>();
    createdAt_ = world().time().time;
}

void ControlPlayer::OnStart() {
    InvokeCall("BecomePlayable", kPlayableDelay, [this] { BecomePlayable(); });
}

void ControlPlayer::BecomePlayable() {
    canPlay = true;
    // A first camera for UpdateHypnosis, which dereferences m_Camera from the moment canPlay is
    // set; TakeHudButton replaces it later with the rig's camera.
    if (engine::Camera* main = engine::Camera::Main(world())) m_Camera = main;
    cumulativeStepCycleCount = 0.f;
    nextStepInCycle = 0.f;
    dificil = pref::Get(world(), pref::Dificil);
    mouseSensi = pref::Get(world(), pref::looksensitivity);
    StartSequence(TakeHudButton(), "TakeHudButton");
}

engine::Sequence ControlPlayer::TakeHudButton() {
    co_await engine::Wait(kHudButtonDelay);
    if (engine::Object* hud = Links(world()).HudObject()) {
        if (engine::Object* button = FindDescendant(*hud, "Crouch")) {
            sentarse = button;
            imgBotonSentado = button;
            // The listener holds a handle instead of `this`, so a click that arrives after this
            // component is gone does nothing.
            engine::Ref<ControlPlayer> self = this;
            AddClickListener(*button, [self] {
                if (ControlPlayer* me = self.TryGet()) me->Sentarse();
            });
        } else {
            engine::Log::Warning("ControlPlayer: the HUD '" + hud->name() + "' has no child named 'Crouch'");
        }
    }
    m_Camera = CamController::instance->object().GetComponentInChildren<engine::Camera>();
}

// [SECTION] Physics step: movement, footsteps, head bob

void ControlPlayer::GetInput() {
    // The virtual joystick feeds the engine axes; a disabled movement reads as a centred stick.
    horizontal = movementEnabled ? EngineAxis(world(), "Horizontal") : 0.f;
    vertical = movementEnabled ? EngineAxis(world(), "Vertical") : 0.f;
    m_Input = {horizontal, vertical};
    // Only longer inputs are shortened: a diagonal (1, 1) becomes about (0.71, 0.71), so it is no
    // faster than straight ahead, while a half-tilted stick keeps its length and walks slower.
    if (glm::length(m_Input) > 1.f) m_Input = glm::normalize(m_Input);
}

void ControlPlayer::OnFixedUpdate() {
    if (!canPlay || playerFrozen) return;
    engine::CharacterController& capsule = *m_CharacterController;
    const float dt = world().time().deltaTime;
    GetInput();
    // Used on ladders only; walking chooses its own speed below.
    const float proposedSpeed = isCrouching ? walkCrouching : m_WalkSpeedStanding;

    // Docked, the step ends before capsule.Move, so the stick cannot push him; UpdateDocking alone
    // moves the body. The crouch flag set here is not cleared by undocking.
    if (playerDocked) {
        isCrouching = true;
        HeightToward(crouchingHeight, std::min(1.f, kHeightRate * dt));
        misOjos->SetLocalPosition(EyeDockedOffset());
        StepCrouch = kStepCrouched;
        capsule.stepOffset = StepCrouch;
        return;
    }

    engine::Object& body = object();
    const bool moving = glm::length(m_Input) > 0.f;
    // On a ladder the stick follows the camera's forward, pitch included, so looking up and
    // pushing forward climbs. The whole of m_MoveDir is replaced, which leaves out gravity and the
    // ground push.
    if (climbing) {
        const engine::Vec3 desired =
            CamController::instance->object().Forward() * m_Input.y + body.Right() * m_Input.x;
        m_MoveDir = desired * proposedSpeed;
        currentSpeed = proposedSpeed;
    } else {
        const engine::Vec3 forward = body.Forward();
        const engine::Vec3 desired = forward * m_Input.y + body.Right() * m_Input.x;
        // Forward and right are perpendicular, so this is simply the stick's forward part: (0.8,
        // -0.6) gives -0.6, backwards; (0.8, 0.3) gives 0.3, a strafe. A centred stick gives 0 and
        // also sets isStrafing.
        const float along = glm::dot(desired, forward);
        isWalkingBackwards = along < kBackwardsDot;
        isStrafing = !isWalkingBackwards && along < kStrafeDot;
        currentSpeed = moving && !isStrafing && isWalkingBackwards ? walkCrouching : m_WalkSpeedStanding;
        if (isCrouching) currentSpeed = walkCrouching;
        // Only x and z are replaced; y carries over between steps so that falling speed can build
        // up.
        m_MoveDir.x = desired.x * currentSpeed;
        m_MoveDir.z = desired.z * currentSpeed;
        if (capsule.isGrounded()) {
            // A steady downward push keeps the capsule in contact on slopes and steps; otherwise
            // walking downhill would keep switching to airborne.
            m_MoveDir.y = -m_StickToGroundForce;
        } else {
            const auto* physics = world().GetSystem<engine::PhysicsSystem>();
            const engine::Vec3 gravity =
                physics != nullptr ? physics->Gravity() : engine::Vec3(0.f, -9.81f, 0.f);
            // Adds to the speed, not the position: with 9.81 and a multiplier of 2, a 0.02 s step
            // adds about 0.39 m/s of fall.
            m_MoveDir += gravity * m_GravityMultiplier * dt;
        }
    }
    capsule.Move(m_MoveDir * dt);
    // A contact may electrocute the player, which disables this component: copy the list first.
    const std::vector<engine::ControllerColliderHit> hits = capsule.hits();
    for (const engine::ControllerColliderHit& hit : hits)
        HandleContact(hit);

    // Runs after Move because it reads the capsule's velocity and not just the stick.
    ProgressStepCycle(currentSpeed);
    if (!isCrouching) UpdateCameraBob(currentSpeed * 2.f);
}

void ControlPlayer::HandleContact(const engine::ControllerColliderHit& hit) {
    if (hit.object == nullptr) return;
    engine::Object& other = *hit.object;
    if (other.CompareTag("Finish")) {
        miSalud->Electrocuta();
    } else if (other.CompareTag("Madera")) {
        // The floor type stays until another tagged floor is touched, so untagged ground keeps the
        // last footstep sound.
        tipoSuelo = 1;
    } else if (other.CompareTag("Cesped")) {
        tipoSuelo = 2;
    } else if (other.CompareTag("Piedra")) {
        tipoSuelo = 3;
    } else if (other.CompareTag("Tunel") && !isCrouching) {
        // Entering a tunnel standing forces a crouch. Setting isCrouching here at once keeps the
        // following contacts from repeating the whole reaction.
        Links(world()).PierdePlayer();
        InputManager::instance->DoSentarse();
        ShowCrouchSprite(true);
        isCrouching = true;
    }
    engine::Rigidbody* body = hit.rigidbody;
    // Things he stands on are hit with a move direction pointing down, below -0.3, and must not
    // slide away; kinematic bodies are not driven by velocity.
    if (body == nullptr || body->isKinematic || hit.moveDirection.y < kPushMinY) return;
    // Replaces the body's velocity instead of adding to it, so repeated contacts do not speed it
    // up: a direction of x = 1 gives 2 m/s on each touch.
    body->velocity = {hit.moveDirection.x * pushPower, 0.f, hit.moveDirection.z * pushPower};
}

void ControlPlayer::ProgressStepCycle(float stepSpeed) {
    const float dt = world().time().deltaTime;
    const float velocity = glm::length(m_CharacterController->velocity());
    if (velocity > 0.f && glm::length(m_Input) > 0.f) {
        const float stepLength = isCrouching ? walkStepLengthCrouching : walkStepLengthStanding;
        // Walking at 4 m/s with step length 1 advances 4 + 1 * 4 = 8 per second; with stepInterval
        // 5 that is a footstep every 0.625 s.
        cumulativeStepCycleCount += dt * (velocity + stepLength * stepSpeed);
    }
    // Both counters start at 0, so nothing sounds until he really moves.
    if (cumulativeStepCycleCount <= nextStepInCycle) return;
    nextStepInCycle = cumulativeStepCycleCount + stepInterval;
    PlayFootStep();
}

void ControlPlayer::PlayFootStep() {
    // The cycle goes on while he is crouched or airborne; only the sound is left out.
    if (!m_CharacterController->isGrounded() || !enableMovementSounds || isCrouching) return;
    const std::string& sound = tipoSuelo == 3 ? walkPiedra : tipoSuelo == 2 ? walkCesped : walkMadera;
    PlaySoundAt(world(), sound, object());
}

// Called with twice the walking speed: at 4 m/s the phase advances 8 / 5 = 1.6 per second, so the
// 2 s curve takes 1.25 s sideways. The vertical phase runs twice as fast, 0.625 s, which matches
// one footstep.
void ControlPlayer::UpdateCameraBob(float bobSpeed) {
    const engine::CharacterController& capsule = *m_CharacterController;
    if (glm::length(capsule.velocity()) <= 0.f || !capsule.isGrounded()) return;
    const float x = EvaluateCurve(CameraBobCurve, bobCycleX);
    const float y = EvaluateCurve(CameraBobCurve, bobCycleY);
    const float advance = world().time().deltaTime * bobSpeed / stepInterval;
    // The phase wraps at the last key, so that key should have the same value as the first or the
    // view jerks once per cycle.
    bobCycleX = std::fmod(bobCycleX + advance, bobCurveTime);
    bobCycleY = std::fmod(bobCycleY + advance * 2.f, bobCurveTime);
    engine::Object& eyes = *misOjos;
    const engine::Vec3 goal{x * bobRangeStanding.x + cameraOffsetStanding.x,
                            cameraOffsetStanding.y + y * bobRangeStanding.y, -0.15f};
    // Easing by a tenth per step also smooths the way back from the crouched eye point, where the
    // goal may be far off.
    eyes.SetLocalPosition(eyes.localPosition() + (goal - eyes.localPosition()) * kBobFollow);
}

// [SECTION] Frame: docking, crouch, height, first steps

void ControlPlayer::OnUpdate() {
    if (!canPlay || playerFrozen) return;
    if (playerDocked) {
        UpdateDocking();
    } else {
        UpdateLanding();
        UpdateCrouch();
    }
    // Comes after the crouch and docking updates so that the capsule follows this frame's state.
    UpdateHeight();

    InputManager& input = *InputManager::instance;
    if (input.GetButtonDown(eInput::INPUT_HORIZONTAL) ||
        (input.GetButtonDown(eInput::INPUT_VERTICAL) && !movementStarted)) {
        movementStarted = true;
        // The step played here replaces the one the cycle would give; counting from 0 to
        // stepInterval puts the next a full interval later.
        cumulativeStepCycleCount = 0.f;
        nextStepInCycle = stepInterval;
        PlayFootStep();
    }
}

void ControlPlayer::UpdateDocking() {
    const float dt = world().time().deltaTime;
    HeightToward(crouchingHeight, std::min(1.f, kHeightRate * dt));
    misOjos->SetLocalPosition(EyeDockedOffset());
    StepCrouch = kStepCrouched;
    m_CharacterController->stepOffset = StepCrouch;
    // The lowered pose above is held for as long as he is docked; the glide below runs only during
    // a transition.
    if (currentDockingState == ePlayerDockingState::IDLE) return;

    engine::Object& body = object();
    const engine::Vec3 from = body.Position();
    // Each frame covers a share of what is left, so the glide slows down and never quite arrives;
    // the snap ends it. At 0.02 s frames the share is 0.1, and a 1 m glide falls below 0.1 m after
    // 22 frames.
    body.SetPosition(from + (targetDockPosition - from) * std::min(1.f, dockingLerpFactor * dt));
    if (glm::distance(body.Position(), targetDockPosition) >= dockSnapDistance) return;
    body.SetPosition(targetDockPosition);
    // Arriving at a dock keeps playerDocked set; only arriving back at the old place frees him.
    // IDLE is what dockInProgress() waits for.
    if (currentDockingState == ePlayerDockingState::UNDOCKING) playerDocked = false;
    currentDockingState = ePlayerDockingState::IDLE;
}

void ControlPlayer::UpdateLanding() {
    const bool grounded = m_CharacterController->isGrounded();
    if (grounded && !m_PreviouslyGrounded) {
        // Pulls the next footstep close so that the landing is heard: 0.5 of the cycle at 8 per
        // second is about 0.06 s. The first second is left out, as a player created above the
        // floor drops onto it.
        if (enableMovementSounds && world().time().time - createdAt_ > kLandingQuiet)
            nextStepInCycle = cumulativeStepCycleCount + kLandingStepAdvance;
        m_MoveDir.y = 0.f;
    }
    // Drops the downward push used on the ground; with it, a fall off a ledge would begin at 10
    // m/s.
    if (!grounded && m_PreviouslyGrounded) m_MoveDir.y = 0.f;
    m_PreviouslyGrounded = grounded;
}

void ControlPlayer::UpdateCrouch() {
    // Comes before the movementEnabled test, so disabling the crouch brings him up even while the
    // joystick is off.
    if (!crouchEnabled) {
        StandUp();
        return;
    }
    // With movement off the pose stays as it is, whatever the crouch button reads.
    if (!movementEnabled) return;
    const InputManager& input = *InputManager::instance;
    // As a toggle, a press under a low ceiling is dropped and he has to press again. In hold mode
    // the ceiling is tested every frame after release, so he rises as soon as there is room.
    if (crouchAsToggle) {
        if (!input.GetButtonDown(eInput::INPUT_CROUCH)) return;
        if (!isCrouching)
            CrouchDown();
        else if (!TocaCabeza())
            StandUp();
    } else if (input.GetButton(eInput::INPUT_CROUCH)) {
        if (!isCrouching) CrouchDown();
    } else if (isCrouching && !TocaCabeza()) {
        StandUp();
    }
}

void ControlPlayer::UpdateHeight() {
    const float dt = world().time().deltaTime;
    engine::CharacterController& capsule = *m_CharacterController;
    // Taken before any height change below, since both the eye rise and the feet correction
    // compare against it.
    previousCharacterHeight = capsule.height;
    if (isCrouching || playerDocked) {
        HeightToward(crouchingHeight, std::min(1.f, kHeightRate * dt));
        misOjos->SetLocalPosition(EyeDockedOffset());
        misPies->SetLocalPosition(kFeetCrouched);
        StepCrouch = kStepCrouched;
    } else {
        misPies->SetLocalPosition(kFeetStanding);
        StepCrouch = kStepStanding;
        HeightToward(standingHeight, std::min(1.f, kHeightRate * dt));
        // The view rises as he stands up, also when he stands still (the head bob only runs while he walks).
        if (capsule.height > previousCharacterHeight) {
            engine::Object& eyes = *misOjos;
            engine::Vec3 eye = eyes.localPosition();
            eye.y = Approach(eye.y, cameraOffsetStanding.y, std::min(1.f, kHeightRate * dt));
            eyes.SetLocalPosition(eye);
        }
    }
    capsule.stepOffset = StepCrouch;
    // Half the change keeps the feet where they were: the capsule grows or shrinks about its centre.
    const float change = capsule.height - previousCharacterHeight;
    // For example, growing from 0.91 to 1.02 m lifts the object by 0.055 m.
    if (change != 0.f) object().Translate({0.f, change * 0.5f, 0.f}, true);
}

void ControlPlayer::HeightToward(float height, float factor) {
    engine::CharacterController& capsule = *m_CharacterController;
    capsule.height = Approach(capsule.height, height, factor);
}

void ControlPlayer::CrouchDown() {
    isCrouching = true;
    ShowCrouchSprite(true);
}

void ControlPlayer::StandUp() {
    isCrouching = false;
    ShowCrouchSprite(false);
}

void ControlPlayer::ShowCrouchSprite(bool crouched) {
    // Until TakeHudButton has found the button there is no image, and only the pose changes.
    if (engine::Object* image = imgBotonSentado.TryGet())
        SetImageSprite(*image, crouched ? imgsentado : imgdepie);
}

bool ControlPlayer::TocaCabeza() const {
    const engine::Object& eyes = *misOjos;
    auto* physics = world().GetSystem<engine::PhysicsSystem>();
    if (physics == nullptr) return false;
    // IgnoreMe names the layers to leave out, so it is inverted for the ray; its default of 0
    // tests every layer.
    const engine::LayerMask mask = ~static_cast<engine::LayerMask>(IgnoreMe);
    return physics->Raycast(eyes.Position(), engine::math::Up(), kCeilingReach, mask).has_value();
}

// [SECTION] Ladders

void ControlPlayer::OnTriggerEnter(const engine::TriggerContact& contact) {
    if (contact.other != nullptr && contact.other->CompareTag("Escalera")) climbing = true;
}

void ControlPlayer::OnTriggerExit(const engine::TriggerContact& contact) {
    // The last climbing step's vertical speed stays in m_MoveDir.y, and the walking branch takes
    // over from it.
    if (contact.other != nullptr && contact.other->CompareTag("Escalera")) climbing = false;
}

// [SECTION] Docking

void ControlPlayer::dockThePlayer(engine::Object* dock, engine::Vec3 focalPoint, bool smoothDock) {
    if (dock == nullptr) {
        engine::Log::Warning("ControlPlayer::dockThePlayer: no dock point given");
        return;
    }
    if (const engine::Camera* camera = m_Camera.TryGet()) {
        const engine::Object& view = camera->object();
        // Read before LookAtPosition below turns the rig, or the old view direction would be lost.
        previousFocalPoint = view.Position() + view.Forward() * speedDock;
    }
    // Going from one dock straight to another keeps the first standing place, so undocking leads
    // back there and not to the earlier dock.
    if (!playerDocked) previousWorldPosition = object().Position();
    playerDocked = true;
    CamController::instance->LookAtPosition(focalPoint);
    if (!smoothDock) {
        object().SetPosition(dock->Position());
        // Only a first small step, 1% of the gap at 0.02 s; the docked updates lower the capsule
        // the rest of the way.
        HeightToward(crouchingHeight, std::min(1.f, kInstantDockRate * world().time().deltaTime));
        misOjos->SetLocalPosition(EyeDockedOffset());
        StepCrouch = kStepCrouched;
        m_CharacterController->stepOffset = StepCrouch;
        return;
    }
    // Nothing moves yet: UpdateDocking glides the body over the next frames, and only while
    // canPlay is set and he is not frozen.
    targetDockPosition = dock->Position();
    targetFocalPoint = focalPoint;
    currentDockingState = ePlayerDockingState::DOCKING;
}

void ControlPlayer::unDockThePlayer(bool smoothUndock) {
    if (!playerDocked) return;
    // A smooth undock leaves playerDocked set until the glide is over, so the stick stays without
    // effect on the way back.
    if (smoothUndock) {
        targetDockPosition = previousWorldPosition;
        currentDockingState = ePlayerDockingState::UNDOCKING;
        return;
    }
    object().SetPosition(previousWorldPosition);
    playerDocked = false;
}

void ControlPlayer::LeaveDockAtOnce() {
    // Both must go together: UpdateDocking runs only while docked, so a transition left behind
    // would never finish and dockInProgress() would stay true.
    playerDocked = false;
    currentDockingState = ePlayerDockingState::IDLE;
}

engine::Vec3 ControlPlayer::GetCurrentPlayerFocalPoint() const {
    const engine::Object& rig = CamController::instance->object();
    return rig.Position() + rig.Forward() * kFocalDistance;
}

// [SECTION] Crouch button and forced poses

void ControlPlayer::Sentarse() {
    // The ceiling test blocks the button in both directions, crouching included.
    if (TocaCabeza() || playerFrozen) return;
    InputManager& input = *InputManager::instance;
    if (isCrouching) {
        input.QuitaSentado();
        StandUp();
    } else {
        // Going down, only the virtual button and the sprite change here; UpdateCrouch sets
        // isCrouching when it reads that button.
        input.DoSentarse();
        ShowCrouchSprite(true);
    }
}

void ControlPlayer::SiqueSientas() {
    InputManager::instance->DoSentarse();
    ShowCrouchSprite(true);
    engine::CharacterController& capsule = *m_CharacterController;
    // Sets the height outright instead of easing it. isCrouching is not set here, and while it is
    // false UpdateHeight raises the capsule again.
    capsule.height = crouchingHeight;
    StepCrouch = kStepCrouched;
    capsule.stepOffset = StepCrouch;
}

// Leaves isCrouching alone: while that flag is set, UpdateHeight lowers the capsule again, so
// clear it too (NoSientas) for a lasting stand.
void ControlPlayer::EnPieRapid() {
    engine::CharacterController& capsule = *m_CharacterController;
    StepCrouch = kStepStanding;
    capsule.stepOffset = StepCrouch;
    capsule.height = standingHeight;
}

void ControlPlayer::BajoSprayAtaque() {
    // Neither value runs out by itself; both hold until something sets them again.
    CamController::instance->sensivityValue = kSpraySensitivity;
    m_WalkSpeedStanding = kSprayWalk;
    Links(world()).LimpiaPistas();
}

void ControlPlayer::resetPlayerForMainMenu() {
    // Changes the flags only; the capsule eases back to standing height once UpdateHeight runs.
    playerDocked = false;
    isCrouching = false;
}

// [SECTION] Hypnosis

void ControlPlayer::OnLateUpdate() {
    if (!canPlay || playerFrozen) return;
    // The narrowing steps once per frame; a paused game (time scale 0) must not kill the player.
    if (world().time().timeScale <= 0.f) return;
    UpdateHypnosis();
}

void ControlPlayer::UpdateHypnosis() {
    engine::Camera& camera = *m_Camera;
    const float fov = camera.fieldOfView;
    // With speed 100 each frame moves values by 1% of the gap, whatever the frame time: a view of
    // 60 goes to 59.6, then 59.204.
    const float share = 1.f / speed;
    PlayerLinks& links = Links(world());
    if (hipnotizado && fov > newFoV) {
        camera.fieldOfView = Approach(fov, newFoV, share);
        m_WalkSpeedStanding = kHypnoWalk;
        links.SetBlackAlpha(1.f - share);
        CamController& rig = *CamController::instance;
        rig.sensivityValue = Approach(rig.sensivityValue, kHypnoSensitivity, share);
        // Starts the heartbeat once per spell; the flag also tells the end of this method that
        // there is a sound to stop.
        if (!soundHipno) {
            soundHipno = true;
            links.SoundSonido("Latidos");
        }
        // This comes before newFoV: narrowing from 60 toward 20 passes below 28 after 161 frames.
        // Freezing him makes OnLateUpdate return early, so the death is triggered once.
        if (camera.fieldOfView < kHypnoEnd) {
            playerFrozen = true;
            links.HidePlayer(true);
            miSalud->MuertoSpiral();
        }
        return;
    }
    // Runs for any view below 60, so the recovery begins in the first frame without hypnosis. The
    // walking speed it sets stays afterwards.
    if (fov < kNormalFov) {
        CamController& rig = *CamController::instance;
        m_WalkSpeedStanding = kRecoveryWalk;
        float nextFov = Approach(fov, kNormalFov, share);
        float alpha = Approach(links.BlackAlpha(), 0.f, share);
        float sensitivity = Approach(rig.sensivityValue, mouseSensi, share);
        // A share of the gap never closes it: finish the recovery so it stops holding the cover and
        // the sensitivity.
        if (kNormalFov - nextFov < kFovSnap) {
            nextFov = kNormalFov;
            alpha = 0.f;
            sensitivity = mouseSensi;
        }
        camera.fieldOfView = nextFov;
        links.SetBlackAlpha(alpha);
        rig.sensivityValue = sensitivity;
    }
    // Reached whenever the view is not narrowing, so the heartbeat stops as the recovery starts,
    // not when it ends.
    if (soundHipno) {
        soundHipno = false;
        links.StopSound("Latidos");
    }
}

}  // namespace umbravox
