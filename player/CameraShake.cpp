#include "player/CameraShake.h"

#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

namespace {
constexpr float kStepSeconds = 0.01f;  // s between jitter steps (at most one per frame)
constexpr const char* kShakeName = "CameraShake";
}  // namespace

void CameraShake::OnEnable() {
    if (eyesTranform) originalPos = eyesTranform->localPosition();
}

void CameraShake::ShakeJump() {
    StartSequence(Shake(1.75f, 2.5f, 2.f, 0.95f), kShakeName);
}

void CameraShake::ShakeCaller(float amount, float duration) {
    StartSequence(Shake(amount, duration, 0.4f, 0.5f), kShakeName);
}

void CameraShake::DetenSahke() {
    StopSequence(kShakeName);
}

engine::Sequence CameraShake::Shake(float amount, float duration, float range, float fraction) {
    engine::Object& marker = *eyesTranform;
    // A shake started during another one keeps the first one's rest, so the marker still ends where it was.
    if (running_ == 0) rest_ = marker.localPosition();
    // Counted down however the shake ends: run out, stopped, or cut off with its object.
    struct Running {
        int& count;
        explicit Running(int& c) : count(c) { ++count; }
        ~Running() { --count; }
        Running(const Running&) = delete;
        Running& operator=(const Running&) = delete;
    } running(running_);
    const engine::Vec3 rest = rest_;
    float remaining = duration;
    int step = 0;
    while (remaining > kStepSeconds) {
        ++step;
        const float scale = amount / static_cast<float>(step);
        engine::Random& random = world().random();
        const float x = random.Range(-range, range) * scale;
        const float y = random.Range(-range, range) * scale;
        const engine::Vec3 current = marker.localPosition();
        marker.SetLocalPosition(current + (rest + engine::Vec3(x, y, 0.f) - current) * fraction);
        co_await engine::Wait(kStepSeconds);
        remaining -= world().time().deltaTime;
    }
    marker.SetLocalPosition(rest);
}

}  // namespace umbravox
