#include "ai/LookDecision.h"

#include "ai/StateController.h"

namespace umbravox {

bool LookDecision::Decide(StateController& /*controller*/) {
    return false;
}

}  // namespace umbravox
