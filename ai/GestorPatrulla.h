#pragma once
// The guards' patrol schedule: a waiting phase (the guards at their pianos) and a patrol phase in turn, with
// a countdown and a notice on the HUD.
//
// - A scene component beside the game manager (it starts the schedule 1 s into every attempt: MyStart) and
//   the director, which it calls to send the guards out (ActivaCapitan) and back (ComeBackCapitan).
// - Each frame while `canCountdown`: the phase's time runs down on scaled time; the label reads
//   "mm:ss". A patrol phase that runs out calls the guards back and waits again; the next patrol starts
//   from the timed call "StartWait".
// - MyStart does not cancel a pending StartWait: a restart in a waiting phase may start two patrols (the
//   second restarts the clock). The director's final fight stops the schedule (`canCountdown` false).
// - MyStart is virtual so tests can stand in for it.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class GestorPatrulla : public engine::Component {
  public:
    float patrolDuration = 20.f;            // = 20 s // length of a patrol phase
    float waitDuration = 5.f;               // = 5 s // length of a waiting phase
    engine::Ref<engine::Object> timerText;  // scene // countdown label
    engine::Ref<engine::Object> avisoText;  // scene // notice label
    float currentTime = 0.f;                // = 0 s // time left in the current phase
    bool isPatrolling = false;              // = false // the guards are out
    bool canCountdown = false;              // = false // the schedule runs

    virtual void MyStart();  // starts the schedule with a waiting phase
    void StartPatrol();      // the guards go out (timed as "StartWait")

    // "mm:ss" of whole minutes and seconds; a phase that just ran out reads "00:00".
    [[nodiscard]] static std::string FormatCountdown(float seconds);

  protected:
    void OnUpdate() override;

  private:
    void BeginWaiting();
    void RefreshLabel();
    void SetNotice(const char* key);
};

}  // namespace umbravox
