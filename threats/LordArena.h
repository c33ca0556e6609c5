#pragma once
// The boss's arena in the level content: hands the boss to the session's game manager, whose scene cannot
// name him (references reach only within a file), and puts the final fight's gun in the player's hands when
// he walks in.
//
// - On the arena's always-active root; `lord` is the boss's object, inactive until the final fight.
// - Before its first frame it fills GameGestor.myLord when that is empty; while the manager has not
//   registered yet (0.25 s into the session) it asks again every `kHandOverRetry`.
// - Scene-wired (the arena's entry trigger): EquipaArma gives the player a Disparando with this arena's
//   projectile and button sprites (and a fire point in front of him) unless he carries one, then equips it
//   once it has taken the shoot button (`kEquipDelay`); Enciende switches an object of the arena on (the
//   timed charge). Outside the arena the player carries no gun, so a reload reward then gives nothing.
// - The route to the front of the train runs through the arena long before the fight: until the final
//   fight has begun (GestorIA.finalFight) both do nothing, so walking through arms no gun and no charge.
//   The charge trigger therefore stays armed, and Enciende switches its object on once in the fight.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/TemplateRef.h"

namespace umbravox {

class LordArena : public engine::Component {
  public:
    static constexpr float kEquipDelay = 1.1f;      // s: after the gun's own set-up (1 s from enabling)
    static constexpr float kHandOverRetry = 0.25f;  // s between two tries to reach the game manager

    engine::Ref<engine::Object> lord;                  // scene // the boss's object
    engine::TemplateRef municion;                      // scene // the gun's projectile
    std::string reloImg;                               // scene // button sprite: reload
    std::string shootImg;                              // scene // button sprite: shoot
    engine::Vec3 firePointOffset{0.15f, 0.45f, 0.6f};  // m from the player, his frame // clear of his body
    bool encendido = false;                            // = false // Enciende has switched its object on

    void EquipaArma();
    void Enciende(engine::Object* target);
    void Equipa();        // equips the player's gun
    void HandOverLord();  // GameGestor.myLord = `lord` when it is empty

    void OnStart() override;

  private:
    [[nodiscard]] static bool FightBegun();
};

}  // namespace umbravox
