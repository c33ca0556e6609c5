#pragma once
// An object that shadows the player on and off: every 5 s (first after 2 s) it switches between following
// and staying; while following it stands each frame at the player's x and z plus `offSet`, at its own height.
//
// - A scene component; `player` is set in the scene, or else the registered player is shadowed.
// - With no player at all it warns once and stays where it is.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
}

namespace umbravox {

class ChasePlayer : public engine::Component {
  public:
    static constexpr float kFirstToggle = 2.f;   // s from enabling to the first switch
    static constexpr float kTogglePeriod = 5.f;  // s between switches

    engine::Ref<engine::Object> player;  // scene // whom it shadows; empty: the registered player
    float offSet = 1.2f;                 // = 1.2 // m added to the player's x and z
    bool canChase = false;               // = false // it follows now

    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;

    void Toggle();  // timed: follow or stay

  private:
    bool warnedNoPlayer_ = false;
};

}  // namespace umbravox
