#pragma once
// A patrol point of an enemy: how long to pause there and the custom pose to strike.
//
// - A scene component on each waypoint object listed in StateController::WayPointBase.
// - Read by the patrol actions and decisions and by the controller's set-up; never written by the logic.

#include <string>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"

namespace umbravox {

class State;

class WayPoint : public engine::Component {
  public:
    float waitTime = 2.f;                   // = 2 s // pause when this becomes the patrol target
    bool custom = false;                    // = false // the enemy strikes `animaPose` here
    int checkPuzz = 0;                      // = 0 // kept for the designers; not read
    engine::AssetRef<State> estadoDestino;  // = none // kept for the designers; not read
    std::string animaPose;                  // = none // animation state played at a custom waypoint
};

}  // namespace umbravox
