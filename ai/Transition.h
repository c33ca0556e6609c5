#pragma once
// One transition of a State: a decision and the state to enter on each answer.
//
// - A plain record inside State::transitions. A target equal to the controller's `remainState` (or empty)
//   means "stay", so a transition can act on one answer only.

#include "platform/core/Asset.h"

namespace umbravox {

class Decision;
class State;

struct Transition {
    engine::AssetRef<Decision> decision;  // scene // asked every tick
    engine::AssetRef<State> trueState;    // scene // entered when the decision says yes
    engine::AssetRef<State> falseState;   // scene // entered when it says no
};

}  // namespace umbravox
