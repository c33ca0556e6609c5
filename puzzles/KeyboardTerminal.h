#pragma once
// What both code lock terminals share: the player types one word on the platform's on-screen keyboard and
// the terminal judges it.
//
// - The routine (SacaTeclado): the player's interaction is frozen, 0.1 s later the keyboard opens (empty,
//   default layout, no autocorrection, one line, not masked, alert style); as soon as it closes, however it
//   closes (done, cancelled, focus lost), its text goes to OnEnterChannelName. A cancelled keyboard still
//   hands over what was typed.
// - Using the terminal again while the routine runs starts it over. When something else opens the keyboard
//   over ours, ours ends without judging: the text belongs to the newer request.
// - Sessions without an interaction manager, a sound manager or a game manager (menus, tests) still judge:
//   the freeze, the sounds and the hints are skipped, not failed.
// - Subclasses: PuzzleMaquinas (the machines password), CogePassword (the prisoner's name).

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace engine {
class Text;
}

namespace umbravox {

class KeyboardTerminal : public engine::Component {
  public:
    static constexpr float kOpenDelay = 0.1f;  // s from the freeze to the keyboard

    bool usandoTeclado = false;           // = false // the keyboard is open for this terminal
    engine::Ref<engine::Text> Ordenador;  // scene // the terminal screen
    std::string fraseBuena;               // scene // the expected word

    // Starts the typing routine (the terminal's activatable object calls it through its event list).
    virtual void SacaTeclado();
    // Judges one entry.
    virtual void OnEnterChannelName(const std::string& cual) = 0;

  protected:
    void StartKeyboardRoutine();
    void SetScreen(const std::string& text);
    // The interaction manager's freeze while typing; nothing without one.
    void FreezeInteraction(bool frozen);
    void PlaySound(const std::string& name);
    void ShowHint(const std::string& key);
    [[nodiscard]] std::string Localized(const std::string& key) const;

    // For a screen whose typing hides the HUD and opens the keyboard at once (the special-word screen).
    bool hideHudWhileTyping_ = false;  // = false // the freeze hides the HUD too
    float openDelay_ = kOpenDelay;     // = 0.1 s // from the freeze to the keyboard; 0: at once

  private:
    engine::Sequence KeyboardRoutine();
};

}  // namespace umbravox
