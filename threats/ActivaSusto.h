#pragma once
// A watch on an enemy's approach: once started (Repiteme, from scene events) it measures every second how
// far the watched enemy is, and the first time it comes within 1 m it tells the AI director
// (GestorIA.CheckSpecial(1), which has no effect yet).
//
// - A scene component; the watch stops when the component is disabled. An empty `Vesk` is a missing
//   reference, logged at each check.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
}

namespace umbravox {

class ActivaSusto : public engine::Component {
  public:
    static constexpr float kPeriod = 1.f;    // s between checks, the first after one period
    static constexpr float kReach = 1.f;     // m, straight line
    static constexpr int kSpecialEvent = 1;  // what the director is told

    float distance = 0.f;              // m, the last distance measured
    engine::Ref<engine::Object> Vesk;  // scene // the enemy watched
    bool usado = false;                // = false // the director has been told

    void OnDisable() override;

    void Repiteme();  // starts the watch
    void Check();     // timed: one check
};

}  // namespace umbravox
