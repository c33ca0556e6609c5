#pragma once
// The special-word screen: the player may type one of the screen's words once; the screen then lights up
// (moves to the default layer, where the cameras see it).
//
// - A scene component on the screen, reached by its activatable object (SacaTeclado).
// - At start the screens show `m_MainTexture` and the word is unused again.
// - Typing hides the HUD and opens the keyboard at once; entries and words are compared ASCII lower-cased
//   (data with capitals is warned about at start).
// - A second word after one was accepted is answered with the hint "easterusado"; a word not on the list
//   with the error sound.

#include <string>
#include <vector>

#include "platform/core/Handle.h"
#include "puzzles/KeyboardTerminal.h"

namespace engine {
class Renderer;
}  // namespace engine

namespace umbravox {

class EasterEgg : public KeyboardTerminal {
  public:
    static constexpr int kLitLayer = 0;  // the default layer

    bool easterAbiero = false;                // = false // a word was accepted
    engine::Ref<engine::Renderer> pantallas;  // scene // the screens
    std::string m_MainTexture;                // scene // texture the screens show at start
    std::vector<std::string> canal;           // scene // the accepted words (lower case)

    void SacaTeclado() override;
    void OnEnterChannelName(const std::string& cual) override;
    void CompletadoPassword();
    void WrongPass();

  protected:
    void OnStart() override;
};

}  // namespace umbravox
