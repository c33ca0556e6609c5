/*
 * Turns a character's head towards a target through the animator's look-at pass. Each pass turns
 * the current look point at a limited rate and fades the look weight in or out, then gives both to
 * the animator. OnStart registers the pass only when a head and an animator exist, so the pass
 * uses them unchecked.
 */
#include "threats/LookAt.h"

#include <glm/geometric.hpp>

#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void LookAt::OnStart() {
    if (!head) {
        engine::Log::Warning("No head transform - LookAt disabled");
        SetEnabled(false);
        return;
    }
    lookAtTargetPosition = head->Position() + object().Forward();
    lookAtPosition = lookAtTargetPosition;
    animator_ = GetComponent<engine::Animator>();
    if (engine::Animator* animator = animator_.TryGet())
        listener_ = animator->AddIKListener([this] { OnLookAtPass(); });
}

void LookAt::OnDestroy() {
    // The listener captures a bare this, so it must be removed before the component goes.
    if (engine::Animator* animator = animator_.TryGet(); animator != nullptr && listener_ >= 0)
        animator->RemoveListener(listener_);
}

void LookAt::OnLookAtPass() {
    if (!enabled()) return;
    const float dt = world().time().deltaTime;
    const engine::Vec3 headPos = head->Position();
    // Levelling the target with the head keeps the wanted direction horizontal.
    lookAtTargetPosition.y = headPos.y;
    const engine::Vec3 current = lookAtPosition - headPos;
    const engine::Vec3 wanted = lookAtTargetPosition - headPos;
    const float wantedLength = glm::length(wanted);
    // A target at the head itself gives no direction, so the last look point is kept.
    if (wantedLength > engine::math::kEpsilon) {
        const float maxDegrees = glm::degrees(kTurnRate * dt);
        const engine::Quat from = engine::math::LookRotation(current);
        const engine::Quat to = engine::math::LookRotation(wanted);
        const engine::Quat turned = engine::math::RotateTowards(from, to, maxDegrees);
        // Only the direction is rate-limited; the distance jumps to the target's at once.
        lookAtPosition = headPos + turned * engine::math::Forward() * wantedLength;
    }
    const float goal = looking ? 1.f : 0.f;
    const float rate = looking ? 1.f / lookAtHeatTime : 1.f / lookAtCoolTime;
    // With a heat time of 0.2 s and a 0.02 s frame the weight rises by 0.1, reaching 1 in ten
    // passes.
    lookAtWeight = engine::math::MoveTowards(lookAtWeight, goal, dt * rate);
    engine::Animator& animator = *animator_;
    animator.SetLookAtWeight(lookAtWeight, kBodyWeight, kHeadWeight, kEyesWeight, kClampWeight);
    animator.SetLookAtPosition(lookAtPosition);
}

}  // namespace umbravox
