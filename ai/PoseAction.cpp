/*
 * Waits for the agent to arrive, then blends the body toward the waypoint's rotation and plays a
 * named pose, or the standing idle when no name is known.
 */
#include "ai/PoseAction.h"

#include "ai/AnimController.h"
#include "ai/PatrolPoints.h"
#include "ai/StateController.h"
#include "ai/WayPoint.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

void PoseAction::Act(StateController& controller) {
    if (!HasArrived(*controller.agent)) return;
    engine::Object* reached = controller.WayPointAt(controller.nextWayPoint);
    // A missing waypoint or one without a WayPoint component gives null here, and the action then
    // leaves the body alone.
    auto* point = reached != nullptr ? reached->GetComponent<WayPoint>() : nullptr;
    if (point == nullptr || !point->custom) return;
    if (!point->animaPose.empty()) nextAnima = point->animaPose;
    if (nextAnima.empty()) {
        controller.animCtrl->Parado();
        return;
    }
    engine::Object& body = controller.object();
    // Clamp01 keeps slerp from overshooting: 2 s of play gives 0.4, 8 s gives 1.
    const float t = engine::math::Clamp01(kTurnRate * static_cast<float>(controller.world().time().time));
    body.SetRotation(glm::slerp(body.Rotation(), reached->Rotation(), t));
    controller.mAnim->Play(nextAnima);
}

}  // namespace umbravox
