#pragma once
// The game's pause menu: the panel the menu button opens. It offers going on with the game and a return to
// the main menu; the settings it will carry come with the settings screen.
//
// - Who calls it: the interaction manager opens and closes it (openMenu, closeMenu); its own buttons call
//   exitGameButtonPressed (go on) and ToMenu.
// - `menuCanvas` is hidden at creation and shows exactly while `menuActive`. Opening and closing play
//   `menuOpen` on `menuAudio` (created when the object has none).
// - deactivateMenu always hands play back through the interaction manager's SalidaMenu (movement on, time
//   scale 1, state FREE), so any way out of the panel resumes the game.

#include <string>

#include "platform/core/Handle.h"
#include "ui/OrvMenu.h"

namespace engine {
class AudioSource;
class Object;
}  // namespace engine

namespace umbravox {

class OrvGameMenu : public OrvMenu {
  public:
    std::string menuOpen;                        // clip played on opening and closing; "" plays nothing
    engine::Ref<engine::AudioSource> menuAudio;  // own, created when missing
    engine::Ref<engine::Object> menuCanvas;      // the panel

    void activateMenu() override;
    void deactivateMenu() override;
    void SacaNotasAntes() override {}
    void ToMenu();                 // close, then the level loader's LoadMenuFromGame
    void exitGameButtonPressed();  // close and go on playing

    void OnCreate() override;

  private:
    void PlayMenuClip();
};

}  // namespace umbravox
