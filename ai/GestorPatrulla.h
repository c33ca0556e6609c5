#pragma once
// The guards' patrol schedule on the director's object: a waiting phase and a patrol phase in turn, with a
// countdown on the HUD.
//
// - Only what the session core uses is here; the schedule itself comes with the enemy AI. MyStart is virtual
//   so tests can stand in for it.

#include "platform/core/Component.h"

namespace umbravox {

class GestorPatrulla : public engine::Component {
  public:
    float patrolDuration = 20.f;  // = 20 s // length of a patrol phase
    float waitDuration = 5.f;     // = 5 s // length of a waiting phase
    float currentTime = 0.f;      // s left in the current phase
    bool isPatrolling = false;    // = false
    bool canCountdown = false;    // = false // the schedule runs

    virtual void MyStart() {}  // starts the schedule with a waiting phase
};

}  // namespace umbravox
