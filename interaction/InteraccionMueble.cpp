/*
 * Toggles the cabinet two levels above the handle and plays the matching clip on the handle
 * itself.
 */
#include "interaction/InteraccionMueble.h"

#include "interaction/MuebleActivar.h"
#include "interaction/SoundOut.h"
#include "platform/core/Object.h"

namespace umbravox {

void InteraccionMueble::OnCreate() {
    engine::Object* parent = object().parent();
    cabinet = parent != nullptr ? parent->parent() : nullptr;
}

void InteraccionMueble::actuateDoors() {
    auto* furniture = cabinet->GetComponent<MuebleActivar>();
    // A grandparent without MuebleActivar makes the activation do nothing, without a sound.
    if (furniture == nullptr) return;
    // The state is read once, before it changes, so the clip matches the movement.
    if (furniture->isCabinetOpen()) {
        furniture->closeCabinet();
        PlayClipOn(object(), cabinetClose);
    } else {
        furniture->openCabinet();
        PlayClipOn(object(), abrirArmario);
    }
}

}  // namespace umbravox
