#pragma once
// The base of every collider component (BoxCollider, SphereCollider, CapsuleCollider, MeshCollider and the
// CharacterController): a shape on an object that bodies, controllers and queries see.
//
// - A collider takes part in physics while it is enabled and its object is active. It belongs to the nearest
//   Rigidbody on its object or above it (`attachedRigidbody`) and moves with that body; without one it is
//   static and follows its object's transform (each fixed step, and before a query when the object moved).
// - `isTrigger` colliders report overlaps (OnTrigger*) and never push. A trigger event needs a rigid body or
//   a character controller on one side; a collision event needs a non-kinematic rigid body on one side.
// - Shapes are given in the object's local frame (centre and sizes) and scaled by the object's world scale.
// - The geometry calls (AppendTriangles, IsStaticGeometry) work without the physics system: navigation
//   builds its mesh from them.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/physics/PhysicsTypes.h"

namespace engine {

class Rigidbody;
class PhysicsSystem;

class Collider : public Component {
  public:
    bool isTrigger = false;  // = false // reports overlaps instead of pushing

    // Sets isTrigger and tells the simulation now, so queries of this frame see it; a plain assignment is
    // seen from the next fixed step.
    void SetTrigger(bool value);

    // The nearest Rigidbody on this object or a parent, nullptr when there is none (always for a controller).
    [[nodiscard]] Rigidbody* attachedRigidbody() const;
    // Enabled, active, solid and not moved by any rigid body: what a navigation mesh is built from.
    [[nodiscard]] bool IsStaticGeometry() const;
    // Appends this collider's surface in world space; spheres and capsules are approximated by a few dozen
    // triangles. Indices count from the start of `vertices`; faces wind counter-clockwise seen from outside.
    void AppendTriangles(std::vector<Vec3>& vertices, std::vector<int>& indices) const;

    // The shape in the object's local frame, unscaled.
    [[nodiscard]] virtual ColliderShape Shape() const = 0;
    // The object's world pose and scale, which the shape is placed and scaled by.
    [[nodiscard]] PhysicsPose WorldPose() const;
    [[nodiscard]] virtual bool IsCharacterController() const { return false; }
    // What is wrong with the fields, empty when nothing is; the physics system warns about it when the
    // collider is enabled.
    [[nodiscard]] virtual std::string Problem() const { return {}; }

    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  protected:
    [[nodiscard]] PhysicsSystem* system() const { return system_; }
    // Whether Shape() would differ from `last`; kinds with large shapes compare without copying.
    [[nodiscard]] virtual bool ShapeDiffers(const ColliderShape& last) const;

  private:
    friend class PhysicsSystem;
    PhysicsSystem* system_ = nullptr;  // set while registered with the physics system
    std::uint32_t key_ = 0;            // the system's key for it; 0 until first enabled
};

}  // namespace engine
