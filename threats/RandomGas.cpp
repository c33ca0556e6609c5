/*
 * Switches a gas vent's particles, trigger volume and sound on and off together in a timed loop.
 * OnCreate gathers the three parts and the difficulty, OnStart turns the difficulty into the quiet
 * time, and the Cycle sequence then drives Switch.
 */
#include "threats/RandomGas.h"

#include <string>

#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/physics/Collider.h"
#include "platform/render/ParticleSystem.h"
#include "settings/PrefKeys.h"

namespace umbravox {

void RandomGas::OnCreate() {
    particles_ = GetComponent<engine::ParticleSystem>();
    if (object().ChildCount() > 0) {
        engine::Object& child = *object().Child(0);
        volume_ = child.GetComponent<engine::Collider>();
        sound_ = child.GetComponent<engine::AudioSource>();
    }
    if (!particles_ || !volume_ || !sound_)
        engine::Log::Warning("RandomGas: '" + object().name() +
                             "' lacks its particles, or its first child the trigger volume or the sound");
    facil = pref::Get(world(), pref::Dificil);
}

void RandomGas::OnStart() {
    // The bounds test keeps a stored value outside the table from indexing it; difficulty 2 gives
    // 1.2 s.
    tmpOn = facil >= 0 && facil < static_cast<int>(kOffTimes.size()) ? kOffTimes[facil] : 0.f;
    activados = true;
    StartSequence(Cycle(), "Cycle");
}

void RandomGas::Switch(bool on) {
    if (auto* p = particles_.TryGet()) {
        if (on)
            p->Play();
        else
            p->Stop();
    }
    if (auto* v = volume_.TryGet()) v->SetEnabled(on);
    if (auto* s = sound_.TryGet()) s->SetEnabled(on);
}

engine::Sequence RandomGas::Cycle() {
    // The puff comes first, with the vent as the scene left it. With `tmpOff` 3 and `tmpOn` 1.2 a
    // round lasts 4.2 s. `activados` is tested only after the vent is back on, so clearing it ends
    // the loop with the vent on.
    do {
        co_await engine::Wait(static_cast<float>(tmpOff));
        Switch(false);
        co_await engine::Wait(tmpOn);
        Switch(true);
    } while (activados);
}

}  // namespace umbravox
