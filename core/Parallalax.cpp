/*
 * Runs one slide per activation: OnEnable reads the axis and speed, hands the move to the tween
 * system, and Completado deactivates the object at the end. That inactive state is what ObjectPool
 * looks for when it picks a free piece.
 */
#include "core/Parallalax.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/tween/TweenSystem.h"

namespace umbravox {

void Parallalax::OnEnable() {
    engine::Vec3 axis(1.f, 0.f, 0.f);
    if (eje == "y")
        axis = engine::Vec3(0.f, 1.f, 0.f);
    else if (eje == "z")
        axis = engine::Vec3(0.f, 0.f, 1.f);
    else if (eje != "x" && !warnedAxis_) {
        engine::Log::Warning("Parallalax: '" + object().name() + "' has an unknown axis '" + eje +
                             "'; using x");
        warnedAxis_ = true;
    }
    // Written as a negated test so that NaN is turned away along with zero and negative speeds.
    if (!(tiempo > 0.f)) {
        engine::Log::Warning("Parallalax: '" + object().name() + "' has a speed of " +
                             std::to_string(tiempo) + "; it goes back without moving");
        Invoke("Completado", 0.f);
        return;
    }
    auto* tweens = world().GetSystem<engine::TweenSystem>();
    if (tweens == nullptr) return;
    engine::TweenOptions move;
    // `tiempo` is a speed, not a duration: 200 units at 4 per second take 50 seconds.
    move.speed = tiempo;
    move.delay = kDelay;
    move.space = engine::TweenSpace::Self;
    move.onComplete = [this] { Completado(); };
    move.owner = this;
    (void)tweens->MoveBy(object(), axis * distancia, move);
}

void Parallalax::Completado() {
    object().SetActive(false);
}

}  // namespace umbravox
