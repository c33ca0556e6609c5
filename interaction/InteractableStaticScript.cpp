/*
 * Turns a key into the stored label text at call time.
 */
#include "interaction/InteractableStaticScript.h"

namespace umbravox {

void InteractableStaticScript::setInteractionString(const std::string& key) {
    interactionString = Localize(key);
}

}  // namespace umbravox
