#pragma once
// A rigid body: moves its object by physics (dynamic) or follows it and pushes others (kinematic).
//
// - Simulated while enabled and active, with the colliders of its object and of children that have no
//   Rigidbody of their own (one compound). A body without solid colliders moves but touches nothing.
// - Dynamic bodies write their pose to the object after each fixed step; setting the object's transform
//   teleports them (velocity kept). Kinematic bodies follow the object's transform each fixed step and push
//   dynamic bodies out of the way; MovePosition / MoveRotation move them over the next step.
// - The fields are read at each fixed step; `velocity` and `angularVelocity` are also written back after it,
//   so assigning them sets the body's motion and reading them gives the last step's.
// - Calls on a body that is not simulated (inactive object, disabled component, no physics system) are
//   logged and ignored.

#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class PhysicsSystem;

// Bits of Rigidbody::constraints.
enum RigidbodyConstraints : int {
    FreezeNone = 0,
    FreezePositionX = 2,
    FreezePositionY = 4,
    FreezePositionZ = 8,
    FreezeRotationX = 16,
    FreezeRotationY = 32,
    FreezeRotationZ = 64,
    FreezePosition = FreezePositionX | FreezePositionY | FreezePositionZ,
    FreezeRotation = FreezeRotationX | FreezeRotationY | FreezeRotationZ,
    FreezeAll = FreezePosition | FreezeRotation,
};

class Rigidbody : public Component {
  public:
    float mass = 1.f;              // = 1 // kg, > 0
    float drag = 0.f;              // = 0 // 1/s: each step velocity *= 1 / (1 + drag * dt)
    float angularDrag = 0.05f;     // = 0.05 // 1/s, same rule for angular velocity
    bool useGravity = true;        // = true
    bool isKinematic = false;      // = false // follows its transform, is never pushed
    int constraints = FreezeNone;  // = 0 // RigidbodyConstraints bits: world axes that do not move or turn
    Vec3 velocity{0.f};            // = 0 // m/s
    Vec3 angularVelocity{0.f};     // = 0 // rad/s, world axes
    // Continuous collision: a step that moves the body farther than the threshold is swept with a sphere of
    // the radius, so a fast throw stops at a wall instead of passing through it. Read when the body enters
    // the simulation. The defaults cover small hand-held objects (a key of 5 cm); 0 turns it off.
    float ccdMotionThreshold = 0.02f;    // = 0.02 // m per fixed step
    float ccdSweptSphereRadius = 0.02f;  // = 0.02 // m, at most half the body's thinnest size

    // Forces (Force, Acceleration) act over the next fixed step; Impulse and VelocityChange at once. Ignored
    // on kinematic bodies.
    void AddForce(const Vec3& force, ForceMode mode = ForceMode::Force);
    void AddTorque(const Vec3& torque, ForceMode mode = ForceMode::Force);
    // A push away from `position`, fading linearly to nothing at `radius` (0 = no fading); bodies farther
    // away are untouched. `upwardsModifier` lowers the centre of the blast for the direction only.
    void AddExplosionForce(float force, const Vec3& position, float radius, float upwardsModifier = 0.f,
                           ForceMode mode = ForceMode::Force);
    // Moves the body there during the next fixed step (kinematic: pushing what is in the way; dynamic: a
    // teleport). Without simulation the object is moved at once.
    void MovePosition(const Vec3& position);
    void MoveRotation(const Quat& rotation);
    void Sleep();
    void WakeUp();
    [[nodiscard]] bool IsSleeping() const;
    [[nodiscard]] bool IsSimulated() const { return system_ != nullptr && key_ != 0 && simulated_; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    friend class PhysicsSystem;
    PhysicsSystem* system_ = nullptr;  // set while registered with the physics system
    std::uint32_t key_ = 0;            // the system's key for it; 0 until first enabled
    bool simulated_ = false;           // has a body in the simulation now
};

}  // namespace engine
