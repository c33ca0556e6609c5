/*
 * Alternates between two animations, while a timed flag drops calls made during a move.
 */
#include "ui/PanelMove.h"

#include "platform/animation/Animator.h"

namespace umbravox {

void PanelMove::Mueve() {
    if (busy) return;
    busy = true;
    InvokeCall("FreeMove", kMoveSeconds, [this] { busy = false; });
    mAnim->Play(bajado ? "NewSube" : "SwithcPanel");
    bajado = !bajado;
}

}  // namespace umbravox
