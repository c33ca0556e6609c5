#pragma once
// Sight while chasing: the chase holds until the enemy reaches the last point it steered to without seeing
// the player there.
//
// - In view means within 90 degrees of the eyes' forward direction; a ray from the eyes to the player's feet
//   (ignoring `myLayerMask`) must meet a collider tagged "Player", and then steers the agent to the feet.
// - `isInFov`, `playerSee`, `canSee` and `namehit` are the asset's memory, shared by its enemies.
// - Losing him there ends the enemy's detection too (its sight asset's memory cleared, the "may hide" flag
//   and the music as when a chase gives up), so the state the chase falls back to does not see him again
//   from memory alone.

#include <string>

#include "ai/Decision.h"

namespace umbravox {

class LookChase : public Decision {
  public:
    static constexpr float kViewAngle = 90.f;     // degrees either side of the eyes' forward direction
    static constexpr float kLostDistance = 0.8f;  // m from the destination where an unseen player is lost

    int myLayerMask = 0;     // = 0 // layer bits the sight ray ignores
    bool isInFov = false;    // = false // shared: in view and reached at the last look
    bool playerSee = false;  // = false // shared: the chase holds
    bool canSee = false;     // = false // shared: the last in-view ray reached the player
    std::string namehit;     // = none // shared: the last object the ray met (informational)

    [[nodiscard]] bool Decide(StateController& controller) override;

  private:
    static void LosePlayer(StateController& controller);
};

}  // namespace umbravox
