#pragma once
// Stuns an enemy hit by a thrown stone: a collision with anything tagged "Piedra" calls its controller's
// Aturdida. On the enemy's object, beside its collider.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class StateController;

class Damage : public engine::Component {
  public:
    engine::Ref<StateController> mState;  // scene // the enemy's state machine

    void OnCollisionEnter(const engine::CollisionContact& contact) override;
};

}  // namespace umbravox
