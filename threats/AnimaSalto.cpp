/*
 * Plays scripted camera moves. The kitchen and cellar jumps share Jump, which takes control from
 * the player, moves the body and starts Flight; that sequence brings the camera to the start point
 * and then plays the clip. AnimSotano plays its clip directly, and EndAnima hands control back
 * after either kind.
 */
#include "threats/AnimaSalto.h"

#include <glm/gtc/quaternion.hpp>

#include "core/OrvPlayer.h"
#include "platform/animation/Animation.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "player/CamController.h"
#include "player/PlayerLinks.h"

namespace umbravox {

namespace {
constexpr const char* kFlight = "Flight";
}

void AnimaSalto::OnStart() {
    // A controller assigned beforehand wins; the shared instance only fills an empty reference.
    if (!camController) camController = CamController::instance;
    animacion = GetComponent<engine::Animation>();
}

void AnimaSalto::Cocina1() {
    OrvPlayer::instance->enCocina = true;
    Jump(*posIniCocina, *posEndCocina, "mcocina");
}

void AnimaSalto::Cocina2() {
    OrvPlayer::instance->enCocina = false;
    Jump(*posIniCocina2, *posEndCocina2, "mcocina2");
}

void AnimaSalto::Sotano() {
    Jump(*pIniSotano, *pEndSotano, "msotano");
}

void AnimaSalto::AnimSotano() {
    camController->canLook = false;
    Links(world()).BeginCutscene(false);
    animacion->Play("Despertar");
}

void AnimaSalto::EndAnima() {
    PlayerLinks& links = Links(world());
    links.EndCutscene(false);
    camController->UpdateCameraToCurrentRotation();
    camController->canLook = true;
    links.ReanudaPlayer();
}

void AnimaSalto::Jump(engine::Object& start, engine::Object& end, std::string clip) {
    PlayerLinks& links = Links(world());
    links.PierdePlayer();
    links.BeginCutscene(false);
    camController->canLook = false;
    // The body goes to the end point at once, while the camera is still to fly to the start point.
    links.PlayerObject().SetPosition(end.Position());
    StopSequence(kFlight);  // a second jump takes over the flight
    StartSequence(Flight(&start, std::move(clip)), kFlight);
}

engine::Sequence AnimaSalto::Flight(engine::Ref<engine::Object> start, std::string clip) {
    co_await engine::Wait(kFlightDelay);
    engine::Object& rig = camController->object();
    elapsedTime = 0.f;
    while (elapsedTime < waitTime) {
        elapsedTime += world().time().deltaTime;
        const float k = elapsedTime / waitTime;
        // Each mix begins at the rig's present position, so k is a share of the gap still left: at
        // k = 0.25 a quarter of it closes in that frame, and the motion is not linear.
        rig.SetPosition(glm::mix(rig.Position(), start->Position(), k));
        rig.SetRotation(glm::slerp(rig.Rotation(), start->Rotation(), k));
        co_await engine::NextFrame();
    }
    // The last frame can carry elapsedTime past waitTime and k above 1; this puts the rig exactly
    // on the start point before the clip plays.
    rig.SetPosition(start->Position());
    co_await engine::NextFrame();
    elapsedTime = 0.f;
    animacion->Play(clip);
}

}  // namespace umbravox
