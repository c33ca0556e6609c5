#pragma once
// A character controller: an upright capsule moved by Move with collide-and-slide, for the player and NPCs.
//
// - Move(motion) slides along walls, climbs ledges lower than `stepOffset` while grounded (higher ones stop
//   it), does not walk up ground steeper than `slopeLimit`, and keeps `skinWidth` away from what it touches.
//   It returns what it touched (CollisionFlags: Sides, Above, Below), sets isGrounded (touched below) and
//   velocity (achieved motion / the current frame or fixed step time), and reports every contact: in the
//   hits() list until the next Move, and to each hit listener as it finishes.
// - The object's position is the controller's: setting the position teleports it (and leaves the ground
//   behind); turning the object does not. Move writes the position back.
//   The capsule stays upright whatever the object's rotation; `center` is in the object's frame.
// - Trigger volumes see it (trigger events need a controller or a rigid body on one side) and ray casts hit
//   it on its object's layer. It never pushes rigid bodies; the game does that from the hits. It ignores
//   `isTrigger` and never belongs to a Rigidbody.

#include <functional>
#include <vector>

#include "platform/physics/Collider.h"

namespace engine {

class CharacterController;
class Rigidbody;

// One contact of a Move.
struct ControllerColliderHit {
    CharacterController* controller = nullptr;
    Collider* collider = nullptr;    // what was touched
    Object* object = nullptr;        // its object (tag: object->tag())
    Rigidbody* rigidbody = nullptr;  // the touched collider's attached body, nullptr when static
    Vec3 point{0.f};                 // on the touched surface, world
    Vec3 normal{0.f};                // of the touched surface at the point, towards the controller
    Vec3 moveDirection{0.f};         // unit direction of the motion that touched it
    float moveLength = 0.f;          // m travelled in that direction before touching
};

class CharacterController : public Collider {
  public:
    float height = 2.f;       // = 2 // m end to end, scaled by the object's Y scale
    float radius = 0.5f;      // = 0.5 // m, scaled by the larger of the X and Z scales
    Vec3 center{0.f};         // = (0, 0, 0) // m, capsule centre in the object's frame
    float stepOffset = 0.3f;  // = 0.3 // m: ledges up to this height are climbed
    float slopeLimit = 45.f;  // = 45 // degrees: steeper ground is not walked up
    float skinWidth = 0.08f;  // = 0.08 // m kept between the capsule and what it touches

    CollisionFlags Move(const Vec3& motion);

    [[nodiscard]] bool isGrounded() const { return grounded_; }
    [[nodiscard]] Vec3 velocity() const { return velocity_; }  // m/s
    [[nodiscard]] CollisionFlags collisionFlags() const { return flags_; }
    // Contacts of the last Move, in the order they happened. Pointers are valid until the end of the frame.
    [[nodiscard]] const std::vector<ControllerColliderHit>& hits() const { return hits_; }

    // `listener` is called for every contact of every Move while `owner` lives, inside World::Guard under
    // the owner's name. Returns an id for RemoveHitListener.
    int AddHitListener(Component& owner, std::function<void(const ControllerColliderHit&)> listener);
    void RemoveHitListener(int id);

    [[nodiscard]] ColliderShape Shape() const override;
    [[nodiscard]] bool IsCharacterController() const override { return true; }

  private:
    friend class PhysicsSystem;
    struct Listener {
        int id;
        Ref<Component> owner;
        std::function<void(const ControllerColliderHit&)> call;
    };
    bool grounded_ = false;
    Vec3 velocity_{0.f};
    CollisionFlags flags_ = CollisionFlags::None;
    std::vector<ControllerColliderHit> hits_;
    std::vector<Listener> listeners_;
    int lastListenerId_ = 0;
};

}  // namespace engine
