/*
 * Halts the agent again on each call, then answers from the timer, clearing a worker's piano flag
 * on a yes.
 */
#include "ai/WaitDecision.h"

#include "ai/AnimController.h"
#include "ai/StateController.h"
#include "platform/navigation/NavMeshAgent.h"

namespace umbravox {

bool WaitDecision::Decide(StateController& controller) {
    // An agent off the mesh is left alone; the pause is still timed.
    if (controller.AgentOnMesh()) controller.agent->isStopped = true;
    const bool elapsed = controller.CheckIfCountDownElapsed(controller.waitInPose);
    if (elapsed && controller.imWorker) controller.animCtrl->enPiano = false;
    return elapsed;
}

}  // namespace umbravox
