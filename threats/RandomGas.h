#pragma once
// A gas vent that puffs on a rhythm set by the difficulty: on for `tmpOff` seconds, then quiet for an off
// time that is shorter the harder the game, and on again, for as long as `activados` holds.
//
// - A scene component on the vent: its ParticleSystem on the same object, the hurting trigger volume (a
//   Collider) and the ambient AudioSource on its first child. What the volume does to the player is wiring.
// - The difficulty is read from the stored preference "Dificil" at creation; outside 0..3 the off time stays
//   0 and the vent puffs without a gap (each wait of 0 still yields a frame, so the loop never hangs).
// - A missing particle system, volume or sound is warned about once and the rest still switches.

#include <array>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace engine {
class AudioSource;
class Collider;
class ParticleSystem;
}  // namespace engine

namespace umbravox {

class RandomGas : public engine::Component {
  public:
    static constexpr std::array<float, 4> kOffTimes{1.7f, 1.4f, 1.2f, 1.1f};  // s by difficulty 0..3

    float tmpOn = 0.f;       // = 0 // s the vent rests between puffs, from the difficulty
    int tmpOff = 0;          // scene // s each puff lasts
    bool activados = false;  // = false // the cycle repeats while true; set before the first frame
    int facil = 0;           // = preference "Dificil" // the difficulty read at creation

    void OnCreate() override;
    void OnStart() override;

  private:
    // The puff (true) or the quiet (false): particles, volume and sound together.
    void Switch(bool on);
    engine::Sequence Cycle();

    engine::Ref<engine::ParticleSystem> particles_;
    engine::Ref<engine::Collider> volume_;
    engine::Ref<engine::AudioSource> sound_;
};

}  // namespace umbravox
