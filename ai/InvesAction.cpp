/*
 * Follows a walk whose destination was set beforehand and picks what comes next once the path
 * falls short or ends.
 */
#include "ai/InvesAction.h"

#include "ai/AnimController.h"
#include "ai/State.h"
#include "ai/StateController.h"
#include "audio/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

void InvesAction::Act(StateController& controller) {
    if (!controller.AgentEnabled()) return;
    engine::NavMeshAgent& agent = *controller.agent;
    auto headBack = [&] {
        if (engine::Object* back = controller.WayPointAt(1); back != nullptr && controller.AgentOnMesh())
            agent.SetDestination(back->Position());
    };
    // Tested before arrival, because a partial path ends at the nearest reachable spot and its
    // small remaining distance would pass for reaching the point.
    if (controller.imBoss && agent.pathStatus() == engine::NavPathStatus::PathPartial) {
        headBack();
        controller.TransitionToState(controller.StPatrol.TryGet());
        if (SoundManager::Instance) SoundManager::Instance->CambioAudio(false);
    }
    // While a path is pending, the remaining distance doesn't yet describe the new destination, so
    // arrival isn't judged.
    if (agent.remainingDistance() > kArrival || agent.pathPending()) return;
    if (controller.imBoss) {
        controller.waitInPose = kBossPause;
        headBack();
    } else if (controller.imWorker) {
        controller.TransitionToState(controller.StPose.TryGet());
        controller.PlaceAgent(controller.puntoCinema->Position());
        controller.animCtrl->Piano();
        controller.waitInPose = kWorkerPause;
    }
}

}  // namespace umbravox
