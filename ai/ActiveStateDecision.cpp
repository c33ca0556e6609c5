/*
 * Answers yes without reading the controller, so the answer depends on no enemy.
 */
#include "ai/ActiveStateDecision.h"

namespace umbravox {

bool ActiveStateDecision::Decide(StateController& /*controller*/) {
    return true;
}

}  // namespace umbravox
