/*
 * Carries the player along a named tween path while he is hidden and the camera only follows.
 * Paseando sets that state and starts the tween; unactive undoes it, either when the tween
 * completes or at once when none could start. `busy` spans the whole leap and turns away a second
 * one.
 */
#include "threats/TwinFuny.h"

#include "ai/GestorIA.h"
#include "core/OrvPlayer.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/tween/TweenSystem.h"
#include "player/CamController.h"
#include "player/PlayerLinks.h"

namespace umbravox {

namespace {

void CameraFollowsOnly(bool on) {
    if (CamController* rig = CamController::instance.TryGet()) {
        // The two flags are set as opposites. Ending a leap turns looking back on whatever it was
        // before.
        rig->canLook = !on;
        rig->soloFollow = on;
    }
}

}  // namespace

// Falls back from `mPlayer` to the registered player and then to this object, so there is always
// something to move.
engine::Object& TwinFuny::Carried() const {
    if (engine::Object* carried = mPlayer.TryGet()) return *carried;
    if (OrvPlayer* player = OrvPlayer::instance.TryGet()) return player->object();
    return object();
}

void TwinFuny::Paseando(const std::string& camino) {
    if (busy) return;
    busy = true;
    PlayerLinks& links = Links(world());
    links.HidePlayer(true);
    // Remembers that he could not hide when the leap began; unactive then sends the director to
    // investigate.
    if (const GestorIA* director = GestorIA::Instance.TryGet();
        director != nullptr && !director->mePuedoEsconde)
        meSeguida = true;
    CameraFollowsOnly(true);
    engine::TweenOptions options;
    // `speed` is used as a duration: 2 takes twice as long as 1.
    options.duration = speed;
    options.ease = easeType;
    options.orientToPath = miraOrientado;
    options.onComplete = [this] { unactive(); };
    options.owner = this;
    auto* tweens = world().GetSystem<engine::TweenSystem>();
    if (tweens == nullptr || tweens->MovePath(Carried(), camino, std::move(options)) == 0) {
        engine::Log::Warning("TwinFuny: no leap along '" + camino + "'; the player stays where he is");
        // Without this the player would stay hidden and `busy` would refuse every later leap.
        unactive();
        return;
    }
    links.SoundSonido(kSound);
}

void TwinFuny::unactive() {
    if (meSeguida) {
        meSeguida = false;
        if (GestorIA* director = GestorIA::Instance.TryGet()) director->Investigando(object().Position());
    }
    busy = false;
    Links(world()).HidePlayer(false);
    CameraFollowsOnly(false);
}

}  // namespace umbravox
