#pragma once
// The boss's tuning, a data asset under data/assets/threats/. The fight reads only `patrolSpeed`; the rest is
// kept for the designers. Negative values are refused at load.

#include "platform/core/Asset.h"

namespace umbravox {

class LordStats : public engine::Asset {
  public:
    float idleTime = 4.f;     // = 4 s
    float attackTime = 4.f;   // = 4 s
    float reloadTime = 4.f;   // = 4 s
    float damagedTime = 4.f;  // = 4 s
    float distaJump = 1.5f;   // = 1.5 m
    float patrolSpeed = 2.f;  // = 2 m/s // his running speed
    int lifes = 5;            // = 5
    float shootSpeed = 2.f;   // = 2 m/s

    void OnLoaded() override;
};

}  // namespace umbravox
