#pragma once
// Walking to an investigation point.
//
// - A boss that cannot reach the point goes back to patrol toward its return point, with calm music.
// - On arrival (0.6 m): the boss pauses 4 s with its return point as the next destination; a worker is
//   seated back at its piano for 120 s.

#include "ai/AiAction.h"

namespace umbravox {

class InvesAction : public AiAction {
  public:
    static constexpr float kArrival = 0.6f;       // m of path left
    static constexpr float kBossPause = 4.f;      // s
    static constexpr float kWorkerPause = 120.f;  // s at the piano

    void Act(StateController& controller) override;
};

}  // namespace umbravox
