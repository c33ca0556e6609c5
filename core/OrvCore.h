#pragma once
// The core bootstrap of a game scene: creates the session's runtime objects from their templates in a fixed
// order, wires them together and hands over to the level flow; puts the player at the start point.
//
// - Registers 0.25 s after creation in `instance`; a second core destroys its own object, silently. With
//   `testing` set it registers and never initializes (test scenes); `initialized` keeps it to one run.
// - Initialization, in order: pause menu, input manager, player (unless the scene already holds one), camera
//   rig bound to the player's eyes, HUD, interaction manager, GameGestor.CogeReferences,
//   GestorVagon.InicioCasa. The game manager is registered first, whatever order the two timed calls fall due
//   in.
// - The created objects register themselves; the core keeps none of them.
// - Reload: control off, player and camera at the start point, control back after 0.15 s (a second Reload in
//   that time schedules a second Reset).

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/TemplateRef.h"

namespace umbravox {

class GestorVagon;
class PlayerStart;

class OrvCore : public engine::Component {
  public:
    static inline engine::Ref<OrvCore> instance = InstanceSlot<OrvCore>("OrvCore::instance");

    static constexpr float kRegisterDelay = 0.25f;  // s after creation
    static constexpr float kResetDelay = 0.15f;     // s from Reload to control back

    engine::TemplateRef InteractionPrefab;   // interaction manager with the inventory
    engine::TemplateRef InGameHud;           // in-game HUD
    engine::TemplateRef MenuPausa;           // in-game pause menu
    engine::TemplateRef ThePlayer;           // the player (empty when the scene already holds him)
    engine::TemplateRef inputManagerPrefab;  // virtual input manager
    bool initialized = false;                // = false // initialization has run
    engine::Ref<PlayerStart> puntoIni;       // the movable start point
    engine::Ref<GestorVagon> mGesVagon;      // the level flow
    bool testing = false;                    // = false // register but never initialize

    void Registra();      // the timed registration; initializes once unless `testing`
    void Reload();        // player to the start point, control back 0.15 s later
    void Reset();         // the timed end of Reload
    void RecolocaSolo();  // player to `posInicial`, control left off for the caller

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void Initialize();
};

}  // namespace umbravox
