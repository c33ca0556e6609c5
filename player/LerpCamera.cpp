/*
 * Moves the camera object between views that scene references supply. The three LerpTo methods
 * only choose a target and a final view; MoveToPosition checks them and starts the coroutine
 * Glide, which writes the camera's pose until it ends.
 */
#include "player/LerpCamera.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

namespace {
constexpr const char* kGlide = "Glide";
}  // namespace

void LerpCamera::OnStart() {
    const engine::Object& play = *posPlay;
    object().SetPositionAndRotation(play.Position(), play.Rotation());
}

void LerpCamera::LerpToPlay() {
    MoveToPosition(posPlay.Get(), tiempo, posPlay.Get());
}

void LerpCamera::LerpToSettings() {
    MoveToPosition(posSettings.Get(), tiempo, posSettings2.Get());
}

void LerpCamera::LerpToMision() {
    MoveToPosition(posMision.Get(), tiempo, posMision2.Get());
}

void LerpCamera::MoveToPosition(engine::Object* target, float time, engine::Object* final) {
    // Both views are checked before the running glide is stopped, so a refused request leaves that
    // glide going.
    if (target == nullptr || final == nullptr) {
        engine::Log::Warning("LerpCamera::MoveToPosition: a glide needs a target and a final view");
        return;
    }
    // Stopped first, so two glides never write the camera at once.
    StopSequence(kGlide);
    StartSequence(Glide(target, time, final), kGlide);
}

engine::Sequence LerpCamera::Glide(engine::Ref<engine::Object> target, float time,
                                   engine::Ref<engine::Object> final) {
    engine::Object& camera = object();
    const engine::Vec3 startPosition = camera.Position();
    const engine::Quat startRotation = camera.Rotation();
    float elapsed = 0.f;
    // With a time of 0 or less the loop is skipped, which avoids dividing by zero and goes
    // straight to the final view.
    while (elapsed < time) {
        co_await engine::EndOfFrame();
        elapsed += world().time().deltaTime;
        const float t = std::clamp(elapsed / time, 0.f, 1.f);
        // The start pose is fixed but the target is read again on each step, so a moving target is
        // followed.
        camera.SetPosition(glm::mix(startPosition, target->Position(), t));
        camera.SetRotation(glm::slerp(startRotation, target->Rotation(), t));
        // Skipped on the last step, so the snap falls in the same frame as t = 1: with 1 s and
        // steps of 0.25 s, the fourth.
        if (elapsed < time) co_await engine::NextFrame();
    }
    camera.SetPositionAndRotation(final->Position(), final->Rotation());
}

}  // namespace umbravox
