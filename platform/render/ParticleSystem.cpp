/*
 * Runs an effect's play state on two flags and two clocks. While emitting_ is set, time_ counts up
 * through the cycle; when emission ends, by Stop or by a finished cycle, EndEmission loads
 * afterglow_, which then counts down to zero. Setting paused_ freezes whichever clock is running.
 */
#include "platform/render/ParticleSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Reflect.h"

namespace engine {

namespace {
// s: frame times summed in float fall a hair short of a whole duration.
constexpr float kCycleSlack = 1e-4f;
}  // namespace

template <class Fn>
void ParticleSystem::ForSelfAndChildren(bool withChildren, Fn fn) {
    if (!withChildren) {
        fn(*this);
        return;
    }
    for (ParticleSystem* p : object().GetComponentsInChildren<ParticleSystem>(true))
        fn(*p);
}

void ParticleSystem::Play(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // Resuming returns before the reset below, so time_ goes on from where it stood; a system
        // paused after its emission ended only resumes the countdown.
        if (p.paused_) {
            p.paused_ = false;
            return;
        }
        if (p.emitting_) return;
        p.emitting_ = true;
        p.time_ = 0.f;
    });
}

void ParticleSystem::Stop(bool withChildren, bool clear) {
    ForSelfAndChildren(withChildren, [clear](ParticleSystem& p) {
        p.paused_ = false;
        // Only a system still emitting loads the countdown, so a second Stop does not lengthen it.
        // Clearing comes last because EndEmission would refill afterglow_.
        if (p.emitting_) p.EndEmission();
        if (clear) p.afterglow_ = 0.f;
    });
}

void ParticleSystem::Pause(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) {
        // A finished or never started system is not marked paused, or the next Play would only
        // lift the pause instead of starting it.
        if (p.IsAlive()) p.paused_ = true;
    });
}

void ParticleSystem::Clear(bool withChildren) {
    ForSelfAndChildren(withChildren, [](ParticleSystem& p) { p.afterglow_ = 0.f; });
}

void ParticleSystem::EndEmission() {
    emitting_ = false;
    afterglow_ = std::max(0.f, startLifetime);
}

void ParticleSystem::OnEnable() {
    if (playOnAwake) Play(false);
}

void ParticleSystem::OnUpdate() {
    if (paused_ || !IsAlive()) return;
    const Time& t = world().time();
    float dt = (useUnscaledTime ? t.unscaledDeltaTime : t.deltaTime) * std::max(0.f, simulationSpeed);
    if (!emitting_) {
        afterglow_ = std::max(0.f, afterglow_ - dt);
        return;
    }
    time_ += dt;
    // The floor keeps the fmod below from dividing by zero when duration is 0.
    const float cycle = std::max(duration, 1e-3f);
    if (time_ + kCycleSlack < cycle) return;
    if (looping) {
        time_ = std::fmod(time_, cycle);
        return;
    }
    // Particles emitted at the end of the cycle live on from there.
    const float over = time_ - cycle;
    time_ = cycle;
    EndEmission();
    // With a 5 s cycle and a 5 s lifetime, reaching 5.1 s ends emission at 5 and leaves 4.9 s of
    // afterglow.
    afterglow_ = std::max(0.f, afterglow_ - over);
}

void ParticleSystem::DeclareType() {
    DeclareComponent<ParticleSystem>("ParticleSystem")
        .Field("duration", &ParticleSystem::duration)
        .Field("looping", &ParticleSystem::looping)
        .Field("playOnAwake", &ParticleSystem::playOnAwake)
        .Field("startLifetime", &ParticleSystem::startLifetime)
        .Field("simulationSpeed", &ParticleSystem::simulationSpeed)
        .Field("useUnscaledTime", &ParticleSystem::useUnscaledTime)
        .Op("Play", ArgKind::None, [](ParticleSystem& p, const Value&) { p.Play(); })
        .Op("Stop", ArgKind::None, [](ParticleSystem& p, const Value&) { p.Stop(); })
        .Op("Pause", ArgKind::None, [](ParticleSystem& p, const Value&) { p.Pause(); })
        .Op("Clear", ArgKind::None, [](ParticleSystem& p, const Value&) { p.Clear(); });
}

}  // namespace engine
