#pragma once
// The radio wagon: a stick built from parts, a code put into the player's hand, and the radio mini-game
// whose win sends the vice-captain to his post and opens his door. The level's scene events call it.
//
// - FabricaPalo: from the third joined part on, the finished stick is put into the player's hand.
// - RadioCompleted opens a copy of the radio overlay (`cvRadio`) unless one is open. Its child button
//   "CompletedBtn" is the win, "ExitBtn" the loss (the overlay's MiniGame buttons); either closes and
//   destroys the overlay, so leaving lets the radio be opened again. The win shows "m6step5" and, 4 s later,
//   UsandoRadio.

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/TemplateRef.h"

namespace engine {
class Animator;
class NavMeshAgent;
class Object;
}  // namespace engine

namespace umbravox {

class PuzzVagon6 : public engine::Component {
  public:
    static constexpr int kStickParts = 3;      // parts that make the stick
    static constexpr float kRadioDelay = 4.f;  // s from the radio's win to UsandoRadio
    static constexpr const char* kWinButton = "CompletedBtn";
    static constexpr const char* kExitButton = "ExitBtn";

    int partePalo = 0;                           // = 0 // stick parts joined
    engine::Ref<engine::Object> paloFinal;       // scene: the finished stick
    engine::Ref<engine::Object> codeMagento;     // scene: put into the player's hand by CogeCode
    engine::Ref<engine::NavMeshAgent> ViceCapi;  // scene: the vice-captain
    engine::Ref<engine::Object> goal;            // scene: where he goes
    engine::Ref<engine::Animator> DoorVice;      // scene: his door
    engine::TemplateRef cvRadio;                 // scene: the radio mini-game overlay
    engine::Ref<engine::Object> cvRadioScene;    // the open overlay

    void FabricaPalo();
    void CogeCode();
    void RadioCompleted();
    void UsandoRadio();

  private:
    void CloseRadio(bool won);
};

}  // namespace umbravox
