/*
 * Stores one fixed label text, so no language table is consulted.
 */
#include "interaction/InteractableSpiralScript.h"

namespace umbravox {

void InteractableSpiralScript::setInteractionString(const std::string& /*key*/) {
    interactionString = "Hipnotizado";
}

}  // namespace umbravox
