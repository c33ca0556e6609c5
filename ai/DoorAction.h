#pragma once
// Opens doors on the enemy's way: a short level ray from the eyes toward the next path corner.
//
// - Only the layers in `myLayerMask` are hit. A collider tagged "Puerta" closer than 0.65 m opens its door
//   (the animator on the object hit or above it); a door farther along the 1.25 m ray waits until the enemy
//   is closer.

#include "ai/AiAction.h"

namespace umbravox {

class DoorAction : public AiAction {
  public:
    static constexpr float kRayLength = 1.25f;     // m
    static constexpr float kOpenDistance = 0.65f;  // m

    int myLayerMask = 0;  // = 0 // the only layer bits the door ray can hit

    void Act(StateController& controller) override;
};

}  // namespace umbravox
