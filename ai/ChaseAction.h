#pragma once
// The chase of a seen player.
//
// - Speed by difficulty: walking on 0 and 1, running on 2 and 3.
// - A player the mesh cannot reach (a partial or invalid path) is given up: pose, 5 s blind, calm music.
// - A player out of sight is followed to where he was last seen; within 1.2 m of it the enemy goes back to
//   patrol toward its return point.
// - Within `attackRange` (horizontal, to the aim point) it sets `atacando` and pulls a hidden player out;
//   the next tick starts the capture.

#include "ai/AiAction.h"

namespace umbravox {

class ChaseAction : public AiAction {
  public:
    static constexpr float kLastSeenReach = 1.2f;   // m from the last sighting where the chase ends
    static constexpr float kReaimDistance = 2.f;    // m: farther than this, re-aim when the path runs out
    static constexpr float kReaimRemaining = 1.2f;  // m of path left that triggers the re-aim

    void Act(StateController& controller) override;

    // The chase speed for the difficulty in force.
    static void SetChaseSpeed(StateController& controller);
    // The common end of every chase: wait for a pending path, resume, capture in range, re-aim.
    static void PressOn(StateController& controller);
};

}  // namespace umbravox
