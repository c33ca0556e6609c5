/*
 * Turns a door about its Z axis, one engine sequence per accepted request. Abrir and Close both go
 * through TurnTo, which drops a request while busy is set; Turning sets that flag when it begins
 * and clears it when the turn is over. OnStart has to run before Close, since it records the angle
 * Close goes back to.
 */
#include "interaction/PuertaArmario.h"

#include <string>

#include <glm/gtc/quaternion.hpp>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

namespace {
std::string AnglesText(const engine::Vec3& a) {
    return "(" + std::to_string(a.x) + ", " + std::to_string(a.y) + ", " + std::to_string(a.z) + ")";
}
}  // namespace

void PuertaArmario::OnStart() {
    startRotation = useinternal ? object().LocalEulerAngles().z : object().EulerAngles().z;
    engine::Log::Info("start es " + std::to_string(startRotation));
}

void PuertaArmario::Abrir() {
    TurnTo(endRotation);
}

void PuertaArmario::Close() {
    TurnTo(startRotation);
}

void PuertaArmario::TurnTo(float angle) {
    if (busy) return;
    StartSequence(Turning(angle));
}

engine::Sequence PuertaArmario::Turning(float angle) {
    const engine::Quat target = engine::math::Euler({0.f, 0.f, angle});
    // Read where it writes: a cabinet inside a turned wagon would otherwise jump at the first frame.
    const engine::Quat start = useinternal ? object().localRotation() : object().Rotation();
    engine::Log::Info("start es " + AnglesText(engine::math::EulerAngles(start)) + "angula" +
                      AnglesText(engine::math::EulerAngles(target)));
    busy = true;
    object().SetLayer(kTurningLayer);
    for (float t = 0.f; t < kTurnTime; t += world().time().deltaTime) {
        // glm::slerp takes the shorter way round: from 350 to 90 degrees it covers 100 degrees,
        // not 260.
        const engine::Quat step = glm::slerp(start, target, t / kTurnTime);
        if (useinternal) {
            object().SetLocalRotation(step);
        } else {
            object().SetRotation(step);
        }
        co_await engine::NextFrame();
    }
    busy = false;
    object().SetLayer(kRestLayer);
}

}  // namespace umbravox
