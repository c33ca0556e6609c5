#pragma once
// The machines terminal: the right password powers two doors, unlocks the level's safe and shows the safe's
// code on the screen; a wrong one is refused, with no limit on attempts and no lock-out after success (each
// right entry repeats the unlocking). It also counts the boxes the player breaks in the level and hands
// out the crowbar at the fourth, and it carries a few hint messages for scene events and timed calls.
//
// - A scene component on the terminal, reached by its activatable object (SacaTeclado) and by the breakable
//   boxes (RewardBox, with the box's object).
// - The password is compared exactly: another letter case is refused, and so is an empty entry.
// - The safe is the game manager's (`safeBox`, unlocked by GameGestor.UnlockSafe). The session's manager
//   cannot reference level content, so the terminal hands it `cajaFuerte` when it has no safe of its own.

#include <string>

#include "platform/core/Handle.h"
#include "puzzles/KeyboardTerminal.h"

namespace engine {
class Object;
}

namespace umbravox {

class OrvInteraccionActivar;

class PuzzleMaquinas : public KeyboardTerminal {
  public:
    static constexpr int kCrowbarBox = 4;  // the box that yields the crowbar

    int boxOpen = 0;                                // = 0 // boxes broken so far in this scene
    engine::Ref<engine::Object> crowbar;            // scene // inactive until the fourth box breaks
    engine::Ref<OrvInteraccionActivar> door1;       // scene // powered by the right password
    engine::Ref<OrvInteraccionActivar> door2;       // scene
    int safecode = 5093;                            // = 5093 // shown after the right password
    engine::Ref<OrvInteraccionActivar> cajaFuerte;  // scene // the level's safe, for the game manager

    PuzzleMaquinas() { fraseBuena = "velda"; }

    void SacaTeclado() override;  // hint "Hint/vk9comm", then the typing routine
    void OnEnterChannelName(const std::string& cual) override;
    void CompletadoPassword();
    void WrongPass();
    void RewardBox(engine::Object* posBox);
    void LateMessge();  // hint "Hint/misimaq4bc"
    void LateText();    // the screen reads "Minimal energy for doors enabled"
    void SacaTexto(const std::string& texto);
};

}  // namespace umbravox
