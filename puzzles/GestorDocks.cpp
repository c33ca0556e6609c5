/*
 * Collects collider handles without changing the colliders; naming the same dock twice stores its
 * boxes twice, and a null dock is logged and skipped.
 */
#include "puzzles/GestorDocks.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/BoxCollider.h"

namespace umbravox {

void GestorDocks::SetDisabled(engine::Object* thisDock) {
    if (thisDock == nullptr) {
        engine::Log::Warning("GestorDocks: SetDisabled names no dock");
        return;
    }
    for (engine::BoxCollider* box : thisDock->GetComponents<engine::BoxCollider>())
        CamDocked.emplace_back(box);
}

}  // namespace umbravox
