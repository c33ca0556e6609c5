/*
 * Turns the two visibility events into one delayed pull: losing sight starts a sequence under the
 * name `kPull`, regaining it stops that sequence by the same name.
 */
#include "ai/VisibleLord.h"

#include "ai/GestorIA.h"
#include "ai/StateController.h"
#include "core/OrvPlayer.h"
#include "platform/core/Object.h"

namespace umbravox {

namespace {
constexpr const char* kPull = "BuscoPlayer";
}  // namespace

void VisibleLord::OnBecameInvisible() {
    // A repeated event while a pull is pending leaves the running count alone.
    if (!object().activeInHierarchy() || buscoPlayer) return;
    buscoPlayer = true;
    StartSequence(Pull(), kPull);
}

void VisibleLord::OnBecameVisible() {
    buscoPlayer = false;
    StopSequence(kPull);
}

engine::Sequence VisibleLord::Pull() {
    co_await engine::Wait(kPullDelay);
    // Cleared before the checks, so a pull that ends without effect still allows another.
    buscoPlayer = false;
    GestorIA& director = *GestorIA::Instance;
    const StateController& boss = *director.bossController;
    const bool patrolling = boss.currentState.TryGet() == boss.StPatrol.TryGet();
    if (patrolling && boss.Difficulty() == 0 && OrvPlayer::instance)
        director.Investigando(OrvPlayer::instance->object().Position());
}

}  // namespace umbravox
