#pragma once
// One enemy's tuning for one difficulty: sight, capture range, knock-out length and speeds.
//
// - A data asset under data/assets/ai/; each controller names four of them (one per difficulty) and
//   StateController::SetStats picks the one in force.
// - Negative ranges, lengths or speeds are refused at load, naming the file and the field.

#include "platform/core/Asset.h"

namespace umbravox {

class EnemyStats : public engine::Asset {
  public:
    float attackRange = 0.f;        // = 0 m // horizontal distance to the aim point that starts the capture
    int lookRange = 0;              // = 0 m // sight range, copied into the controller
    float fieldOfViewRange = 60.f;  // = 60 degrees // half-angle of the sight cone
    float searchDuration = 0.f;     // = 0 s // kept for the designers; not read
    int timeRevive = 0;             // = 0 s // knocked out this long after a shot
    int timeStun = 0;               // = 0 s // kept for the designers; the stun length is the controller's
    float walkSpeed = 2.f;          // = 2 m/s // patrol, investigation, chase on difficulties 0 and 1
    float runSpeed = 4.f;           // = 4 m/s // chase on difficulties 2 and 3

    void OnLoaded() override;
};

}  // namespace umbravox
