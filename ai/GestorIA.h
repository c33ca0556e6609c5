#pragma once
// The AI director: the one entry point other subsystems use to start, freeze, release, re-target or remove
// the level's enemies, and the flags the enemies share.
//
// - One per level scene, in the level content beside its enemies, registered at creation in `Instance`; a
//   second director destroys its own object.
// - It holds the four enemies (the boss-kind girl, the captain and the vice, the cyborg), the aim points
//   the enemies' sight and chase use (the player's feet and eyes, or the decoy's while he hides), and the
//   decoy itself.
// - Callers: the game manager (StartParty on every attempt, the cyborg's blindness and the aim on death),
//   the level flow (cinematic holds, the boss's entry and visibility), thrown objects and doors
//   (Investigando), hiding places (the decoy), the guards' schedule (ActivaCapitan, ComeBackCapitan), the
//   capture (ResetCapi, ComeBackCapitan), the boss fight (HideAllController) and scene event lists.
// - After HideAllController (`finalFight`) most operations do nothing, for good.
// - The operations are virtual so tests can stand in for the director.

#include <vector>

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class Renderer;
}

namespace umbravox {

class ControlPlayer;
class Ravaza;
class StateController;

class GestorIA : public engine::Component {
  public:
    static inline engine::Ref<GestorIA> Instance = InstanceSlot<GestorIA>("GestorIA::Instance");

    static constexpr float kHearingRange = 24.f;       // m, straight line from the boss
    static constexpr float kWalkOnDelay = 1.f;         // s from a noise to DespuesDePos
    static constexpr float kGuardsSeatDelay = 3.f;     // s from the guards' return to DespuesDePosCapi
    static constexpr float kCyborgHomingPeriod = 1.f;  // s between the cyborg's VesPorPlayer
    static constexpr float kBossEntryYaw = 180.f;      // degrees the boss faces when brought in
    static constexpr float kAliveWait = 0.1f;          // s of pose after Alive

    std::vector<engine::Ref<engine::Object>> wayPointList;  // scene // the boss's route (MoveToLevel4)
    engine::Ref<StateController> bossController;            // scene // the girl
    engine::Ref<StateController> capiController;            // scene // the captain
    engine::Ref<StateController> viceController;            // scene // the vice
    engine::Ref<StateController> cyBorgController;          // scene // the cyborg; may be empty
    bool mePuedoEsconde = true;                             // = true // no enemy has the player in sight
    bool playerCaught = false;                              // = false // a capture runs; refuses any other
    bool finalFight = false;                 // = false // the boss fight has begun; never cleared
    engine::Ref<Ravaza> falsoPlayer;         // scene // the decoy body; may be empty
    engine::Ref<ControlPlayer> mCtrlPlayer;  // scene ("ASalaLoader:Player") // read for `playerDocked`
    engine::Ref<engine::Object>
        posPlayerCintura;                       // the low aim point: the player's feet or the decoy's waist
    engine::Ref<engine::Object> posPlayerHead;  // the head aim point: the player's eyes or the decoy's head
    std::vector<engine::Ref<engine::Renderer>> mallas;  // scene // the boss's body meshes
    engine::Ref<engine::Renderer> cuello;               // scene // the boss's neck mesh
    bool BossVivo = false;  // = false // set when the laboratory escape cinematic ends

    // [SECTION] Attempts and the boss
    virtual void StartParty();           // start of an attempt: the boss in, the guards held at their pianos
    virtual void ActivaBoss();           // the boss revived if down, placed on its route and set up
    virtual void MoveToLevel4();         // the boss on its route, facing back, in StCinema
    virtual void HideBoss(bool estado);  // boss meshes off (true) or on
    virtual void HideAllController();    // the final fight: every enemy held and deactivated
    virtual void EnCinematico(bool detenido);  // the boss held (true) or given its state back
    virtual void SigueRutina();
    virtual void Alive();     // the boss resumes after the escape cinematic
    virtual void FinJuego();  // the boss blind, held
    virtual void StayAtPoint(engine::Object* destino);
    virtual void WayPointChg(int capter);

    // [SECTION] Noise, sight and aim
    // A noise at a point: the boss, patrolling or posing within 24 m, walks there.
    virtual void Investigando(engine::Vec3 quienPos);
    virtual void ChangeChase(bool escondido);  // aim at the decoy (true) or the player
    virtual void CyborgCiego(bool ciego);      // the robot stops (true) or resumes looking
    virtual void VesPorPlayer();               // the seeing cyborg heads for the player
    virtual void PierdePlayer();               // the boss forgets it saw the player
    virtual void ReanudaPlayer();              // the boss's sight restored
    virtual void DespuesDePos();               // the boss walks on
    virtual void FinStepPatrol();

    // [SECTION] Hiding and the decoy
    // Whether any of the four enemies has the player detected: what `mePuedoEsconde` stands for.
    [[nodiscard]] bool AnyEnemyDetects() const;
    virtual void CheckPlayerDock();  // a docked player is pulled out and the decoy hidden
    virtual void CheckPlayerDockRavaza();
    virtual void DockFactory();

    // [SECTION] The guards
    virtual void ActivaCapitan();    // out on patrol
    virtual void ComeBackCapitan();  // back to their pianos
    virtual void DespuesDePosCapi();
    virtual void ResetCapi();  // capture flags cleared, AI on

    virtual void StunDoll() {}                    // does nothing
    virtual void CheckSpecial(int /*evento*/) {}  // does nothing

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    [[nodiscard]] std::vector<StateController*> Guards() const;  // the captain, then the vice, when set
    void AimAtPlayer();
    void AimAtDecoy();
    [[nodiscard]] bool PlayerDocked() const;
};

}  // namespace umbravox
