#pragma once
// Internal to the physics module: the Bullet world with continuous collision for compound bodies.
//
// Bullet sweeps a fast body's motion (its ccd motion threshold and swept-sphere radius) only when the body's
// shape is convex, and every body here is a compound. This world runs the same sweep for compound bodies:
// before Bullet integrates, each such body whose predicted step is longer than its threshold casts its swept
// sphere along the step; after the integration a body that hit something is put back at the fraction of
// the step where the sphere touched, as Bullet does for convex shapes. The next step's contact then stops
// it at the surface instead of past it.

#include <btBulletDynamicsCommon.h>

#include <vector>

namespace engine::internal {

class SweptDynamicsWorld final : public btDiscreteDynamicsWorld {
  public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

  protected:
    void integrateTransforms(btScalar timeStep) override;

  private:
    struct Clamp {
        btRigidBody* body;
        btTransform pose;  // where the sweep stopped it
    };
    std::vector<Clamp> clamps_;
};

}  // namespace engine::internal
