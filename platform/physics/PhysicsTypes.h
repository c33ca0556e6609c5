#pragma once
// Plain data of the physics module: handles, layers, shape and body descriptions, query hits and contact
// events. No Bullet type appears here; PhysicsWorld.h turns these into simulation objects.
//
// - Handles are generational: a handle to a destroyed collider or body is detected as stale, never
//   dereferenced. A default handle is "none".
// - Units: metres, seconds, kilograms, radians per second for angular velocity, degrees for slope limits.
// - Layers are 0..31. The default ray mask leaves out layer 2 (kIgnoreRaycastLayer).

#include <compare>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "platform/core/Math.h"

namespace engine {

// [SECTION] Handles

// Stable identity of a collider or body. `generation` 0 means "none".
template <class Tag>
struct PhysicsHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    [[nodiscard]] bool IsSet() const { return generation != 0; }  // set; PhysicsWorld::IsAlive says if live
    friend bool operator==(PhysicsHandle, PhysicsHandle) = default;
    friend auto operator<=>(PhysicsHandle, PhysicsHandle) = default;
};
using ColliderId = PhysicsHandle<struct ColliderTag>;  // a collider or a character controller
using BodyId = PhysicsHandle<struct BodyTag>;          // a rigid body

// [SECTION] Layers

inline constexpr int kPhysicsLayerCount = 32;
inline constexpr int kIgnoreRaycastLayer = 2;
using LayerMask = std::uint32_t;  // bit n = layer n
inline constexpr LayerMask kAllLayers = ~LayerMask{0};
inline constexpr LayerMask kDefaultRaycastLayers = kAllLayers & ~(LayerMask{1} << kIgnoreRaycastLayer);

[[nodiscard]] constexpr LayerMask LayerBit(int layer) {
    return layer >= 0 && layer < kPhysicsLayerCount ? LayerMask{1} << layer : 0;
}

// Whether a query sees trigger colliders.
enum class QueryTriggers { Collide, Ignore };

// Rays and sweeps longer than this (m) are cut to it, so an "infinite" ray stays numerically sound.
inline constexpr float kMaxQueryDistance = 100000.f;

// [SECTION] Shapes and descriptions

// Position, rotation and scale of a collider's frame. Scale is applied to the shape's dimensions and centre
// (absolute values; a sphere takes the largest component, a capsule's radius the largest across its axis).
struct PhysicsPose {
    Vec3 position{0.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    Vec3 scale{1.f};
};

struct BoxShape {
    Vec3 centre{0.f};  // in the collider's frame
    Vec3 size{1.f};    // full edge lengths, m
};
struct SphereShape {
    Vec3 centre{0.f};
    float radius = 0.5f;  // m
};
enum class CapsuleAxis { X, Y, Z };
struct CapsuleShape {
    Vec3 centre{0.f};
    float radius = 0.5f;  // m
    float height = 2.f;   // m, end to end including the caps; below 2 * radius it is a sphere
    CapsuleAxis axis = CapsuleAxis::Y;
};
// Triangles in the collider's frame. A concave mesh (convex = false) only collides while static or kinematic;
// attached to a dynamic body it is left out of the body's shape with a warning. `convex` uses the hull of
// the vertices instead and works anywhere.
struct MeshShape {
    std::vector<Vec3> vertices;
    std::vector<std::uint32_t> indices;  // three per triangle
    bool convex = false;
};
using ColliderShape = std::variant<BoxShape, SphereShape, CapsuleShape, MeshShape>;

struct ColliderDesc {
    ColliderShape shape = BoxShape{};
    PhysicsPose pose;             // world pose; relative to the body's pose when `body` is set
    BodyId body;                  // the body it moves with; none = a static collider (teleported by SetPose)
    int layer = 0;                // 0..31; a collider attached to a body uses the body's layer for contacts
    bool isTrigger = false;       // reports overlaps, never pushes
    bool enabled = true;          // disabled colliders take part in nothing
    std::uint64_t userValue = 0;  // the scene layer's key back to its object
};

enum class ForceMode {
    Force,           // N, spread over the next step
    Acceleration,    // m/s², spread over the next step, mass ignored
    Impulse,         // N·s, applied at once
    VelocityChange,  // m/s, applied at once, mass ignored
};

struct BodyDesc {
    Vec3 position{0.f};
    Quat rotation{1.f, 0.f, 0.f, 0.f};
    Vec3 velocity{0.f};         // m/s
    Vec3 angularVelocity{0.f};  // rad/s
    float mass = 1.f;           // kg, > 0
    float drag = 0.f;           // 1/s: each step velocity *= 1 / (1 + drag * dt)
    float angularDrag = 0.05f;  // 1/s, same rule for angular velocity
    bool useGravity = true;
    bool isKinematic = false;          // follows SetBodyPose, pushes dynamic bodies, is never pushed
    bool enabled = true;               // a disabled body and its colliders take part in nothing
    int layer = 0;                     // layer of its colliders in contacts
    Vec3 linearFactor{1.f};            // per world axis: 0 freezes motion along it, 1 leaves it free
    Vec3 angularFactor{1.f};           // per world axis: 0 freezes turning about it
    float ccdMotionThreshold = 0.f;    // m per step beyond which the motion is swept; 0 = off
    float ccdSweptSphereRadius = 0.f;  // m, radius of the swept sphere
    std::uint64_t userValue = 0;
};

// The capsule of a character controller. The capsule is always upright (axis Y) and ignores rotation.
struct ControllerCapsule {
    Vec3 centre{0.f};         // relative to the controller's position
    float height = 2.f;       // m, end to end
    float radius = 0.5f;      // m
    float stepOffset = 0.3f;  // m: ledges up to this height are climbed while grounded
    float slopeLimit = 45.f;  // degrees: steeper ground is not walked up
    float skinWidth = 0.08f;  // m: gap kept between the capsule and what it touches
};

struct ControllerDesc {
    Vec3 position{0.f};
    ControllerCapsule capsule;
    int layer = 0;
    bool enabled = true;
    std::uint64_t userValue = 0;
};

// [SECTION] Results

// Bit flags of what a controller touched during its last Move.
enum class CollisionFlags : std::uint8_t { None = 0, Sides = 1, Above = 2, Below = 4 };
[[nodiscard]] constexpr CollisionFlags operator|(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) | static_cast<std::uint8_t>(b));
}
[[nodiscard]] constexpr CollisionFlags operator&(CollisionFlags a, CollisionFlags b) {
    return static_cast<CollisionFlags>(static_cast<std::uint8_t>(a) & static_cast<std::uint8_t>(b));
}
constexpr CollisionFlags& operator|=(CollisionFlags& a, CollisionFlags b) {
    return a = a | b;
}
[[nodiscard]] constexpr bool HasFlag(CollisionFlags flags, CollisionFlags flag) {
    return (flags & flag) != CollisionFlags::None;
}

struct PhysicsRayHit {
    ColliderId collider;
    BodyId body;                     // the body the collider belongs to, none for static ones
    std::uint64_t colliderUser = 0;  // userValue of the collider
    std::uint64_t bodyUser = 0;      // userValue of the body, 0 without one
    Vec3 point{0.f};
    Vec3 normal{0.f};      // surface normal at the point, facing the ray's origin
    float distance = 0.f;  // from the origin, m
};

// One thing a controller's Move ran into.
struct ControllerHit {
    ColliderId collider;
    BodyId body;
    std::uint64_t colliderUser = 0;
    Vec3 point{0.f};
    Vec3 normal{0.f};         // surface normal, facing the controller
    Vec3 moveDirection{0.f};  // unit direction of the motion that hit it
    float moveLength = 0.f;   // m moved in that direction before the hit
};

enum class ContactKind {
    TriggerEnter,
    TriggerStay,
    TriggerExit,
    CollisionEnter,
    CollisionStay,
    CollisionExit
};
[[nodiscard]] constexpr bool IsTriggerKind(ContactKind kind) {
    return kind <= ContactKind::TriggerExit;
}

struct ContactSample {
    Vec3 point{0.f};         // midway between the two surfaces
    Vec3 normal{0.f};        // from the other collider towards this one
    float separation = 0.f;  // m, negative when overlapping
};

// Raised after a step. Every contact is reported twice, once for each side, so the scene layer dispatches
// each event to `self`'s object with `other` as argument.
struct ContactEvent {
    ContactKind kind = ContactKind::TriggerEnter;
    ColliderId self;
    ColliderId other;
    BodyId selfBody;  // none when the collider is static or a controller
    BodyId otherBody;
    std::uint64_t selfUser = 0;  // userValue of the colliders
    std::uint64_t otherUser = 0;
    Vec3 relativeVelocity{0.f};             // collisions: other's velocity minus self's before the step, m/s
    std::span<const ContactSample> points;  // collision enter and stay; valid until the next Step
};

// One side of a contact that was ended on purpose (PhysicsWorld::TakeContacts).
struct ContactPair {
    ColliderId other;
    BodyId otherBody;
    std::uint64_t otherUser = 0;
    bool trigger = false;
};

}  // namespace engine
