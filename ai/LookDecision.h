#pragma once
// Sight of the player: a close all-round ray, then a cone with a ray to the feet and one to the head.
//
// - The boss's and the workers' main detection. `seeFoot` and `seeHead` are the asset's memory, shared by
//   every enemy that uses this asset: once seen, the player stays seen outside the cone until he is back
//   inside it with both rays blocked. StateController clears them for the boss.
// - Sees nothing on difficulty 0 unless the enemy is the cyborg, nothing across floors (more than 3.2 m
//   apart vertically), nothing during a capture.

#include "ai/Decision.h"

namespace umbravox {

class LookDecision : public Decision {
  public:
    static constexpr float kFloorHeight = 3.2f;  // m of vertical distance that hides the player
    static constexpr float kCloseFactor = 0.1f;  // of lookRange: seen at any angle this close

    int layerPlayer = 10;  // = 10 // the layer that counts as the player
    int myLayerMask = 0;   // = 0 // layer bits the sight rays ignore
    bool seeFoot = false;  // = false // shared: the feet ray reached the player at the last look
    bool seeHead = false;  // = false // shared: the head ray did

    [[nodiscard]] bool Decide(StateController& controller) override;
    void OnLoaded() override;  // refuses a player layer outside 0..31

  private:
    // Heads for the player, plays the enemy's sighting cry and marks him detected at his feet.
    static void RecordSighting(StateController& controller);
};

}  // namespace umbravox
