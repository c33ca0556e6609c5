#pragma once
// The animation facade of one enemy: the logic and the enemy's own clips drive its animator and its
// animation-timed sounds through here.
//
// - A scene component on each enemy, beside its StateController (if it has one) and its JumpScare.
// - To trigger a name is to set that animator trigger and reset every other trigger listed in `acciones`,
//   so only one trigger is ever pending. `TalkVesk` and `ReduceBurn` set theirs without the reset.
// - Once before the first frame it takes the JumpScare of a boss-kind enemy; 1 s after start (CogeDelay)
//   it stores the facing that `Piano` restores. An enemy without a controller uses its own facing, and
//   the steps that need the capture component (`SueltaCam`, `Aterriza`) do nothing without one.
// - Callers: the state machine and its actions (Parado, Andar, Correr, Piano, Aturdida, JumpSCare,
//   Pointing), the capture (JumpSCareStep2), the hacking puzzle (HackMe, CancelHacks), animation events and
//   scene event lists (the rest).

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class Animator;
}

namespace umbravox {

class JumpScare;
class StateController;

class AnimController : public engine::Component {
  public:
    static constexpr float kFacingDelay = 1.f;      // s after start: CogeDelay
    static constexpr float kPointingCall = 5.f;     // s from pointing to the guards' return: ComeBackIA
    static constexpr float kPointingCool = 5.f;     // s more until pointing may fire again: VistoFalse
    static constexpr float kHackCheckPeriod = 1.f;  // s between hacking distance checks
    static constexpr float kHackRange = 9.f;        // m (horizontal) beyond which the hack warns
    static constexpr float kStepVolume = 0.2f;      // footstep and cry volume at the enemy

    engine::Ref<engine::Animator> animator;     // scene // the enemy's animator
    engine::Ref<StateController> miStCtrl;      // scene // the enemy's controller; empty for simple enemies
    engine::Ref<JumpScare> mJump;               // found before the first frame (boss kind only)
    std::vector<std::string> acciones;          // scene // every trigger name of the animator
    std::string patrol;                         // scene // sound name of the walking loop
    std::string attack;                         // scene // sound name of the attack cry
    engine::Quat rotaInit{1.f, 0.f, 0.f, 0.f};  // captured 1 s after start // the idle (piano) facing
    bool enPiano = false;  // = false // a worker at its piano: no facing, not stuck, piano poses
    bool visto = false;    // = false // the pointing reaction fired and cools down

    // [SECTION] Movement and poses
    void Parado();     // speed 1, "enpose"
    void EC_Parado();  // same, for simple enemies
    void Andar();      // "andando", unless the controller attacks
    void Correr();     // "andando" on difficulties 0 and 1, "correr" on 2 and 3, unless attacking
    void EC_Correr();  // speed 1, "andando"
    void AndaLord();   // "andando"
    void CorreLord();  // "correr"
    void Piano();      // at the piano: `enPiano`, the stored facing, "piano"
    void Aturdida();   // "aturdida"
    void Pointing();   // "pointing" once; the guards are called back 5 s later

    // [SECTION] Capture and scene-wired triggers
    void JumpSCare();       // "atacar"
    void JumpSCareStep2();  // "atacar2"
    void BreakDoor();       // "romper"
    void NewTrigger(const std::string& newTrigg);
    void TalkVesk();    // "Talk", no reset
    void ReduceBurn();  // "goGood", no reset
    void PlayBurn();    // every trigger but "quemada" reset, state "Quemada" at once, "goBad"
    void AnimCrouch();  // bool "Crouched" on
    void SimpleJump();  // state "SM_JumpscareCut" at once
    void TurnFront();   // state "TurnFront" at once
    void TurnBack();    // state "TurnBack" at once
    void AnimEscala();  // state "Escaleras" at once

    // [SECTION] Animation events
    void SueltaCam();                           // the camera drops: JumpScare.QuitaRigid
    void Aterriza();                            // the closing sequence only, run by this component
    void AnimaSoundWalk();                      // the walking loop at the enemy (never gated)
    void SonidoPaso();                          // "g1paso" at the enemy, volume 0.2
    void GoulSound(const std::string& sonido);  // `sonido` at the enemy, volume 0.2
    void LenguaSound();                         // `attack` flat, volume 1
    void MeteNegro();                           // the black cover fades in

    // [SECTION] Hacking and timed steps
    void HackMe();       // CheckDistance every 1 s, the first after 1 s
    void CancelHacks();  // every pending timed call of this component
    void CheckDistance();
    void CogeDelay();
    void ComeBackIA();
    void VistoFalse();

    // Horizontal (x, z) distance; 0 when there is no player.
    [[nodiscard]] float GetDistancePlayer(const engine::Vec3& a, const engine::Vec3& b) const;
    // Sets `name` and resets every other trigger of `acciones`.
    void Trigger(const std::string& name);

  protected:
    void OnStart() override;

  private:
    [[nodiscard]] bool Attacking() const;        // the controller's `atacando`; false without one
    [[nodiscard]] engine::Object& Body() const;  // the controller's object, else this one
};

}  // namespace umbravox
