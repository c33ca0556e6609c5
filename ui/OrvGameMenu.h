#pragma once
// The game's pause menu: the panel the menu button opens, with the settings a player may change during
// play (look sensitivity, transparency of the touch controls, fog, extreme quality, fixed black screen,
// look smoothing, gamepad), a return to the main menu and a rating prompt.
//
// - Who calls it: the interaction manager opens and closes it (openMenu, closeMenu); its widgets call the
//   operations below.
// - `menuCanvas` is hidden at creation and shows exactly while `menuActive`. Opening and closing play
//   `menuOpen` on `menuAudio` (created when the object has none).
// - deactivateMenu always hands play back through the interaction manager's SalidaMenu (movement on, time
//   scale 1, state FREE), so any way out of the panel resumes the game. Closing an open panel saves the
//   preference store.
// - Once before its first frame the widgets show the stored choices and apply them: a sensitivity below
//   0.5 becomes 5; with no "alphra" stored the transparency slider shows 0.5 and the touch controls keep
//   their scene opacity. From then on a toggle change calls its operation.

#include <string>

#include "platform/core/Handle.h"
#include "ui/OrvMenu.h"

namespace engine {
class AudioSource;
class Object;
class Slider;
class Toggle;
}  // namespace engine

namespace umbravox {

class OrvGameMenu : public OrvMenu {
  public:
    static constexpr float kLowestSensitivity = 0.5f;  // below this a stored sensitivity is replaced
    static constexpr float kFirstSensitivity = 5.f;    // what replaces it
    static constexpr float kUnstoredAlpha = 0.5f;      // the transparency slider with no "alphra" stored

    std::string menuOpen;                        // clip played on opening and closing; "" plays nothing
    engine::Ref<engine::AudioSource> menuAudio;  // own, created when missing
    engine::Ref<engine::Object> menuCanvas;      // the panel
    engine::Ref<engine::Slider> LookSensitivity;
    engine::Ref<engine::Slider> Volume;   // kept for the panel's layout; the volume lives in the main menu
    engine::Ref<engine::Slider> Musica;   // likewise
    engine::Ref<engine::Slider> Alphara;  // 0..1 opacity of the touch controls
    engine::Ref<engine::Toggle> tgFog;
    engine::Ref<engine::Toggle> tgExq;
    engine::Ref<engine::Toggle> tgBlack;

    void activateMenu() override;
    void deactivateMenu() override;
    void SacaNotasAntes() override {}
    void ToMenu();                         // close, then the level loader's LoadMenuFromGame
    void exitGameButtonPressed();          // close and go on playing
    void Openrul(const std::string& url);  // close, then the rating prompt; the address is not used
    void ToGLFog(bool on);
    void ToGLEX(bool on);
    void ToGLFixed(bool on);
    void OnChangedLookSensitivity();
    void OnChangedVolume() {}
    void OnChangedMusica() {}
    void OnchangeAlphra();
    void RaeUS();
    void changeMouseSensitivity(float amount);
    void toggleLookSmoothing(bool on);
    void toggleUseGamepad(bool on);

    void OnCreate() override;
    void OnStart() override;

  private:
    void PlayMenuClip();
};

}  // namespace umbravox
