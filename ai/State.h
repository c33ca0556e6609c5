#pragma once
// One state of an enemy's state machine: the actions it runs and the transitions it checks every AI tick.
//
// - A data asset under data/assets/ai/, shared by every enemy that names it; it holds no per-enemy data.
// - UpdateState runs every action in order, then every transition in order with no early exit: when two
//   transitions fire in one tick the later one wins, and the earlier one's entry effects have already run.
//   The loop walks this state's transitions even when an action or transition has changed the state.
// - An action, decision or transition left empty in the data is refused at load, naming the field.

#include <string>
#include <vector>

#include "ai/Transition.h"
#include "platform/core/Asset.h"
#include "platform/core/Math.h"

namespace umbravox {

class AiAction;
class StateController;

class State : public engine::Asset {
  public:
    std::vector<engine::AssetRef<AiAction>> actions;       // run in order
    std::vector<Transition> transitions;                   // checked in order
    engine::Color sceneGizmoColor{0.5f, 0.5f, 0.5f, 1.f};  // = (0.5, 0.5, 0.5, 1) // editor tint only

    // How logs and the transcript name a state: its asset path, "none" for no state.
    [[nodiscard]] static std::string NameOf(const State* state);

    void UpdateState(StateController& controller);
    void DoActions(StateController& controller);
    void CheckTransitions(StateController& controller);

    void OnLoaded() override;
};

}  // namespace umbravox
