/*
 * Copies the target's x and z each frame while canChase is set, and a repeating timer flips that
 * flag. Disabling cancels the timer but leaves the flag as it was.
 */
#include "ai/ChasePlayer.h"

#include "core/OrvPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"

namespace umbravox {

void ChasePlayer::OnEnable() {
    InvokeRepeating("Toggle", kFirstToggle, kTogglePeriod);
}

void ChasePlayer::OnDisable() {
    CancelInvoke("Toggle");
}

void ChasePlayer::Toggle() {
    canChase = !canChase;
}

void ChasePlayer::OnUpdate() {
    if (!canChase) return;
    const engine::Object* target = player.TryGet();
    if (target == nullptr && OrvPlayer::instance) target = &OrvPlayer::instance->object();
    if (target == nullptr) {
        if (!warnedNoPlayer_)
            engine::Log::Warning("ChasePlayer: '" + object().name() + "' has no player to shadow");
        warnedNoPlayer_ = true;
        return;
    }
    const engine::Vec3 at = target->Position();
    // A player at x 3, z 7 with offSet 1.2 puts it at x 4.2, z 8.2.
    object().SetPosition({at.x + offSet, object().Position().y, at.z + offSet});
}

}  // namespace umbravox
