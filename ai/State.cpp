/*
 * Runs one state for one controller: first the actions, then the transitions, whose chosen targets
 * go to the controller. Loading checks the references first, so the tick can use them without
 * tests.
 */
#include "ai/State.h"

#include <string>

#include "ai/AiAction.h"
#include "ai/Decision.h"
#include "ai/StateController.h"

namespace umbravox {

std::string State::NameOf(const State* state) {
    return state != nullptr ? state->Path() : "none";
}

void State::UpdateState(StateController& controller) {
    DoActions(controller);
    CheckTransitions(controller);
}

void State::DoActions(StateController& controller) {
    for (const auto& action : actions)
        action->Act(controller);
}

void State::CheckTransitions(StateController& controller) {
    // Every transition, in order, even after an earlier one changed the state: the last to fire wins.
    for (const Transition& t : transitions) {
        const bool yes = t.decision->Decide(controller);
        // A false answer is passed on too, not skipped; an empty target arrives as null, which
        // TransitionToState takes as staying put.
        controller.TransitionToState(yes ? t.trueState.TryGet() : t.falseState.TryGet());
    }
}

void State::OnLoaded() {
    // DoActions and CheckTransitions dereference these entries untested, so a gap has to stop the
    // load. Indexes count from 0: a missing third action is reported as /actions/2.
    for (std::size_t i = 0; i < actions.size(); ++i)
        if (!actions[i]) throw engine::AssetProblem("/actions/" + std::to_string(i), "an action is missing");
    for (std::size_t i = 0; i < transitions.size(); ++i)
        if (!transitions[i].decision)
            throw engine::AssetProblem("/transitions/" + std::to_string(i) + "/decision",
                                       "a decision is missing");
}

}  // namespace umbravox
