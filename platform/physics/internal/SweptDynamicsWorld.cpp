/*
 * Sweeps fast compound bodies to keep a long step from carrying them through a solid.
 * integrateTransforms first predicts and sweeps each qualifying body from its pose at the start of
 * the step, then lets Bullet integrate, then moves the bodies that hit something back to their
 * stopping pose. SweepCallback decides what counts as an obstacle, first by broadphase proxy and
 * then by contact normal.
 */
#include "platform/physics/internal/SweptDynamicsWorld.h"

namespace engine::internal {

namespace {

// The closest solid the swept sphere meets, with the world's own pair rules; triggers, the body's own
// parts and surfaces it moves away from do not stop it.
class SweepCallback final : public btCollisionWorld::ClosestConvexResultCallback {
  public:
    SweepCallback(btCollisionObject& me, const btVector3& from, const btVector3& to, btCollisionWorld& world)
        : ClosestConvexResultCallback(from, to), me_(me), world_(world) {
        // The body must already be in the world, since its group and mask come from its broadphase
        // proxy.
        m_collisionFilterGroup = me.getBroadphaseHandle()->m_collisionFilterGroup;
        m_collisionFilterMask = me.getBroadphaseHandle()->m_collisionFilterMask;
    }

    [[nodiscard]] bool needsCollision(btBroadphaseProxy* proxy) const override {
        auto* other = static_cast<btCollisionObject*>(proxy->m_clientObject);
        if (other == &me_ || !ClosestConvexResultCallback::needsCollision(proxy)) return false;
        btOverlappingPairCache* pairs = world_.getPairCache();
        if (pairs->getOverlapFilterCallback() != nullptr &&
            !pairs->needsBroadphaseCollision(proxy, me_.getBroadphaseHandle()))
            return false;
        return world_.getDispatcher()->needsResponse(&me_, other);
    }

    btScalar addSingleResult(btCollisionWorld::LocalConvexResult& result, bool normalInWorldSpace) override {
        // Returning 1 leaves m_closestHitFraction as it was, so the sweep goes on looking for
        // other hits.
        if (result.m_hitCollisionObject == &me_ || !result.m_hitCollisionObject->hasContactResponse())
            return 1.f;
        const btVector3 normal =
            normalInWorldSpace
                ? result.m_hitNormalLocal
                : result.m_hitCollisionObject->getWorldTransform().getBasis() * result.m_hitNormalLocal;
        // The normal points from the surface to the sphere: falling along (0, -1, 0) onto a floor
        // with normal (0, 1, 0) gives -1 and counts, while sliding along it gives 0 and is
        // ignored.
        if (normal.dot(m_convexToWorld - m_convexFromWorld) >= 0.f) return 1.f;  // moving away from it
        return ClosestConvexResultCallback::addSingleResult(result, normalInWorldSpace);
    }

  private:
    btCollisionObject& me_;
    btCollisionWorld& world_;
};

}  // namespace

void SweptDynamicsWorld::integrateTransforms(btScalar timeStep) {
    clamps_.clear();
    for (int i = 0; i < m_nonStaticRigidBodies.size(); ++i) {
        btRigidBody& body = *m_nonStaticRigidBodies[i];
        if (!body.isActive() || body.isStaticOrKinematicObject() || body.getCollisionShape()->isConvex())
            continue;
        const btScalar threshold = body.getCcdSquareMotionThreshold();
        if (threshold <= 0.f || body.getCcdSweptSphereRadius() <= 0.f) continue;
        btTransform predicted;
        body.predictIntegratedTransform(timeStep, predicted);
        const btVector3 from = body.getWorldTransform().getOrigin();
        // Both sides are squared: with a threshold of 0.25, a 0.5 m step is not swept, but 0.6 m
        // gives 0.36 and is.
        if ((predicted.getOrigin() - from).length2() <= threshold) continue;

        btSphereShape sphere(body.getCcdSweptSphereRadius());
        SweepCallback sweep(body, from, predicted.getOrigin(), *this);
        btTransform start = body.getWorldTransform();
        btTransform end = predicted;
        start.setBasis(btMatrix3x3::getIdentity());
        end.setBasis(btMatrix3x3::getIdentity());
        convexSweepTest(&sphere, start, end, sweep, getDispatchInfo().m_allowedCcdPenetration);
        if (!sweep.hasHit() || sweep.m_closestHitFraction >= 1.f) continue;
        // Predicting again over the shortened time cuts the rotation too: a 0.02 s step hit at
        // 0.25 stops at the pose 0.005 s in.
        btTransform stop;
        body.predictIntegratedTransform(timeStep * sweep.m_closestHitFraction, stop);
        clamps_.push_back({&body, stop});
    }
    btDiscreteDynamicsWorld::integrateTransforms(timeStep);
    // Must follow the base call, which would otherwise overwrite the stopping pose with the full
    // step.
    for (const Clamp& clamp : clamps_)
        clamp.body->proceedToTransform(clamp.pose);
}

}  // namespace engine::internal
