#pragma once
// The boss's arena in the level content: hands the boss to the session's game manager, whose scene cannot
// name him (references reach only within a file), and arms the player's gun when he walks in.
//
// - On the arena's always-active root; `lord` is the boss's object, inactive until the final fight.
// - Before its first frame it fills GameGestor.myLord when that is empty (the manager registers 0.25 s into
//   the session, before the level content loads).
// - EquipaArma is scene-wired (the arena's entry trigger): the player's Disparando, if he carries one, is
//   equipped; without it nothing happens.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace umbravox {

class LordArena : public engine::Component {
  public:
    engine::Ref<engine::Object> lord;  // scene // the boss's object

    void EquipaArma();

    void OnStart() override;
};

}  // namespace umbravox
