#pragma once
// A custom pose at a waypoint: on arrival at a waypoint marked `custom`, the enemy turns to the waypoint's
// facing and plays its pose animation.
//
// - `nextAnima` is the asset's memory (the last pose name taken from a waypoint), shared by its enemies: a
//   custom waypoint without a pose name replays the last one.
// - The turn blends by 0.2 x the seconds of play so far, so after the first 5 s it snaps.

#include <string>

#include "ai/AiAction.h"

namespace umbravox {

class PoseAction : public AiAction {
  public:
    static constexpr float kTurnRate = 0.2f;  // blend fraction per second of play

    std::string nextAnima;  // = none // shared: the last custom pose name

    void Act(StateController& controller) override;
};

}  // namespace umbravox
