/*
 * Passes stick input from the frame update to the physics step through movement, which holds its
 * last value if several steps run in one frame.
 */
#include "puzzles/CtrlGancho.h"

#include <algorithm>

#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "player/CamController.h"
#include "player/PlayerPlatform.h"

namespace umbravox {

engine::Vec3 CtrlGancho::Clamped(engine::Vec3 p) const {
    // The bounds come high before low in the level data; clamp wants them ordered.
    p.x = std::clamp(p.x, std::min(boundx1, boundx2), std::max(boundx1, boundx2));
    // With the default bounds -165 and -205, a z of -150 becomes -165 and a z of -210 becomes
    // -205.
    p.z = std::clamp(p.z, std::min(boundz1, boundz2), std::max(boundz1, boundz2));
    p.y = altura;
    return p;
}

void CtrlGancho::OnUpdate() {
    movement = {-EngineAxis(world(), "CamControl") * speed, EngineAxis(world(), "CamControl2") * speed, 0.f};
}

void CtrlGancho::OnFixedUpdate() {
    engine::Object& carrier = mBody ? mBody->object() : object();
    const engine::Vec3 start = Clamped(carrier.Position());
    // Only the starting point is clamped, so the target may pass a bound by one step's travel; the
    // following step clamps it again before moving on.
    const engine::Vec3 next = start + carrier.Rotation() * movement * world().time().fixedDeltaTime;
    if (engine::Rigidbody* body = mBody.TryGet()) {
        carrier.SetPosition(start);
        body->MovePosition(next);
    } else {
        carrier.SetPosition(next);
    }
}

void CtrlGancho::OnLateUpdate() {
    if (CamController* cam = CamController::instance.TryGet())
        cam->object().SetLocalRotation(engine::Quat(1.f, 0.f, 0.f, 0.f));
}

}  // namespace umbravox
