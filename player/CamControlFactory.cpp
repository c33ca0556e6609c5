#include "player/CamControlFactory.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/tween/TweenPath.h"
#include "platform/tween/TweenSystem.h"
#include "player/PlayerLinks.h"

namespace umbravox {

namespace {
constexpr float kRate = 0.076f;      // share of the path per second at speed 1, held
constexpr float kPathDelay = 1.f;    // s after start before the path is taken
constexpr float kLoopDelay = 0.45f;  // s from the motor's start to its loop
constexpr const char* kLoopCall = "LoopMotor";
}  // namespace

void CamControlFactory::OnStart() {
    posInit = object().Position();
    InvokeCall("TakePath", kPathDelay, [this] { Acople(); });
}

void CamControlFactory::OnUpdate() {
    if (disabled) return;
    if (movedown < 0.f) mirando = false;
    if (movedown > 0.f) mirando = true;
    const float dt = world().time().deltaTime;
    // Kept on the path: run past an end, a carriage would sit there deaf to the other button until the
    // overshoot was wound back.
    pathPosition = std::clamp(pathPosition + movedown * speed * dt, 0.f, 1.f);
    if (controlPath.empty()) return;
    auto* tweens = world().GetSystem<engine::TweenSystem>();
    if (tweens == nullptr) return;
    const engine::Vec3 goal = engine::Polyline(controlPath).PointAt(pathPosition);
    engine::TweenOptions move;
    move.duration = dt;
    move.orientToPath = mirando;
    tweens->MoveTo(object(), goal, move);
}

void CamControlFactory::Avanza(bool pressed) {
    Drive(pressed, kRate);
}

void CamControlFactory::Retrocede(bool pressed) {
    Drive(pressed, -kRate);
}

void CamControlFactory::Drive(bool pressed, float rate) {
    PlayerLinks& links = Links(world());
    if (pressed) {
        movedown = rate;
        mirando = true;
        links.SoundSonido("10MotorStart");
        InvokeCall(kLoopCall, kLoopDelay, [this] { Links(world()).SoundSonido("10LoopMotor"); });
        return;
    }
    movedown = 0.f;
    links.StopSound("10LoopMotor");
    CancelInvoke(kLoopCall);
    links.SoundSonido("10StopMotor");
}

void CamControlFactory::Acople() {
    const auto* tweens = world().GetSystem<engine::TweenSystem>();
    const engine::TweenPath* path = tweens != nullptr ? tweens->FindPath(camino) : nullptr;
    if (path == nullptr) {
        engine::Log::Warning("CamControlFactory: no path named '" + camino + "'");
        return;
    }
    controlPath = path->nodes;
}

void CamControlFactory::ResetCamGuia() {
    disabled = true;
    // The last frame's move would otherwise land after the reset and undo it.
    if (auto* tweens = world().GetSystem<engine::TweenSystem>()) tweens->KillTweens(object());
    object().SetPosition(posInit);
    pathPosition = 0.f;
}

}  // namespace umbravox
