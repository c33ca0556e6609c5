#pragma once
// A particle effect's play state: playing, paused, stopped, and whether particles are still alive. No
// particle is simulated; the timings are what the game relies on.
//
// - Time runs on scaled frame time (unscaled with useUnscaledTime), times simulationSpeed, in its frame
//   update, so a paused game or a disabled or inactive system stands still.
// - Play starts emitting from time 0, resumes a paused system, and does nothing to one already playing.
//   A system with playOnAwake plays whenever it becomes enabled and active.
// - Emission ends after `duration` unless `looping` (then `time` wraps); emission ending, like Stop, leaves
//   the emitted particles alive for startLifetime more seconds (IsAlive). Clear removes them at once.
// - Play, Stop, Pause and Clear act on the particle systems of the children too unless told otherwise.

#include "platform/core/Component.h"

namespace engine {

class ParticleSystem : public Component {
  public:
    float duration = 5.f;          // = 5 s of emission per cycle, > 0
    bool looping = true;           // = true
    bool playOnAwake = true;       // = true
    float startLifetime = 5.f;     // = 5 s a particle lives
    float simulationSpeed = 1.f;   // = 1
    bool useUnscaledTime = false;  // = false

    void Play(bool withChildren = true);
    void Stop(bool withChildren = true, bool clear = false);
    void Pause(bool withChildren = true);
    void Clear(bool withChildren = true);

    [[nodiscard]] bool isPlaying() const { return emitting_ && !paused_; }
    [[nodiscard]] bool isEmitting() const { return emitting_ && !paused_; }
    [[nodiscard]] bool isPaused() const { return paused_; }
    [[nodiscard]] bool isStopped() const { return !emitting_ && !paused_ && afterglow_ <= 0.f; }
    [[nodiscard]] bool IsAlive() const { return emitting_ || afterglow_ > 0.f; }
    [[nodiscard]] float time() const { return time_; }  // s into the current cycle

    void OnEnable() override;
    void OnUpdate() override;

    static void DeclareType();

  private:
    template <class Fn>
    void ForSelfAndChildren(bool withChildren, Fn fn);
    void EndEmission();

    bool emitting_ = false;
    bool paused_ = false;
    float time_ = 0.f;       // s into the cycle
    float afterglow_ = 0.f;  // s the last emitted particles still live
};

}  // namespace engine
