/*
 * Looks for a door between the eyes and the agent's steering target, and hands its animator to the
 * controller before asking it to open. While isOpening is set no ray is cast, so a door being
 * opened is not asked for again.
 */
#include "ai/DoorAction.h"

#include <string>

#include "ai/StateController.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/Physics.h"

namespace umbravox {

void DoorAction::Act(StateController& controller) {
    if (controller.isOpening) return;
    const engine::Vec3 eye = controller.eyes->Position();
    engine::Vec3 direction = controller.agent->steeringTarget() - eye;
    direction.y = 0.f;
    // A corner straight above or below the eyes leaves no level direction to cast along.
    if (engine::math::Approximately(direction, engine::Vec3(0.f))) return;
    auto hit = engine::Physics::Raycast(controller.world(), eye, direction, kRayLength,
                                        static_cast<engine::LayerMask>(myLayerMask));
    if (!hit || !hit->object->CompareTag("Puerta") || hit->distance >= kOpenDistance) return;
    auto* door = hit->object->GetComponentInParent<engine::Animator>();
    if (door == nullptr) {
        engine::Log::Warning("DoorAction: the door " + hit->object->name() + " has no animator to open");
        return;
    }
    controller.puertaVista = door;
    controller.AbrePuerta();
}

}  // namespace umbravox
