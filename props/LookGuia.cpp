/*
 * Asks the tween system for one look step per frame and skips the frame when the world has none.
 */
#include "props/LookGuia.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/tween/TweenSystem.h"

namespace umbravox {

void LookGuia::OnUpdate() {
    if (auto* tweens = world().GetSystem<engine::TweenSystem>())
        tweens->LookUpdate(*mObject, mDestino->Position(), time);
}

}  // namespace umbravox
