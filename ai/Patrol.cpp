/*
 * Strolls by sending the agent to a new random point shortly before it reaches the current one.
 * Mueve and Tekepor switch between walking and posing, each changing canPatrol, the agent's stop
 * flag and the animator triggers together, and OnUpdate picks points only while canPatrol holds.
 */
#include "ai/Patrol.h"

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

void Patrol::OnCreate() {
    agent = GetComponent<engine::NavMeshAgent>();
    mAnim = object().GetComponentInChildren<engine::Animator>(true);
}

void Patrol::OnStart() {
    // Without braking the agent keeps its speed near a point, so the early switch to the next one
    // shows no slowdown.
    agent->autoBraking = false;
    Mueve();
}

void Patrol::Mueve() {
    canPatrol = true;
    agent->isStopped = false;
    if (engine::Animator* anim = mAnim.TryGet()) {
        // A trigger not yet consumed stays set, so the opposite one is cleared lest it fire later
        // and undo this change.
        anim->ResetTrigger(trPose);
        anim->SetTrigger(trWalk);
    }
    if (points.empty()) {
        engine::Log::Warning("Patrol: '" + object().name() + "' has no points to walk to");
        return;
    }
    GoToRandomPoint();
}

void Patrol::Tekepor() {
    // Index 4 needs five points: with four, 4 <= 4 refuses and the walker carries on unchanged.
    if (static_cast<int>(points.size()) <= kPosePoint) {
        engine::Log::Warning("Patrol: '" + object().name() + "' needs " + std::to_string(kPosePoint + 1) +
                             " points to pose and has " + std::to_string(points.size()));
        return;
    }
    canPatrol = false;
    agent->isStopped = true;
    object().SetRotation(engine::Quat{1.f, 0.f, 0.f, 0.f});
    agent->Warp(points[kPosePoint]->Position());
    if (engine::Animator* anim = mAnim.TryGet()) {
        anim->ResetTrigger(trWalk);
        anim->SetTrigger(trPose);
    }
}

void Patrol::OnUpdate() {
    if (!canPatrol || points.empty()) return;
    const engine::NavMeshAgent& a = *agent;
    // A path still being computed has no dependable distance, and testing it could pick points
    // repeatedly.
    if (!a.pathPending() && a.remainingDistance() < kNextPointDistance) GoToRandomPoint();
}

void Patrol::GoToRandomPoint() {
    destPoint = world().random().Range(0, static_cast<int>(points.size()));
    agent->SetDestination(points[static_cast<std::size_t>(destPoint)]->Position());
}

}  // namespace umbravox
