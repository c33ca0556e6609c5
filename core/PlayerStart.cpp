/*
 * Picks a marker by number, moves its own object onto it and has the core reload the player there.
 */
#include "core/PlayerStart.h"

#include "core/OrvCore.h"
#include "platform/core/Object.h"

namespace umbravox {

void PlayerStart::MoveInit(int vagon) {
    engine::Object* marker = nullptr;
    switch (vagon) {
        case 0:
            marker = posInicial.Get();
            break;
        case 1:
            marker = posVagon2.Get();
            break;
        case 2:
            marker = posBackInit.Get();
            break;
        default:
            break;  // puzzles reload the player where the start point already is
    }
    if (marker != nullptr) object().SetPositionAndRotation(marker->Position(), marker->Rotation());
    // Must follow the move, because Reload reads this object's position and rotation.
    OrvCore::instance->Reload();
}

}  // namespace umbravox
