#pragma once
// The main menu's settings and play screen: difficulty, quality, chapter and hint pickers, the fog,
// extreme-quality, frame-rate and intro toggles, the volume and look-sensitivity sliders, and Play.
//
// - One per menu scene (`Instance`); a second one destroys its own object. The instance is released when
//   its scene goes, so the next visit's screen registers.
// - 0.25 s after creation the sliders are read from the store: the listener volume follows "volume" (1
//   when never stored, so the player's level survives a return to the menu), the sensitivity from
//   "looksensitivity", raised to 10 (and stored) below 2; `miDifyv` from "Dificil".
// - 0.5 s after its first frame: "showintro" is stored 1 when missing (a first launch plays the intro),
//   the toggles show the stored choices (fog and frame rate applied at once), the labels show the stored
//   difficulty and quality, and from then on a toggle change stores and applies itself.
// - Pickers wrap: up from the highest value gives 0, down from 0 the highest (3 for difficulty and
//   quality, 2 for chapters). Labels are localization keys ("btnDifi" + n, "Mode" + n, "hq" + n).
// - The store is saved when the game starts (LoadGame) and when the player quits (SalirJuego), so the
//   choices made here are there at the next start.
// - LoadGame runs once per screen (`loading`): time scale 1, the music fades out, the level loader's
//   LoadGamePlay. The menu scene's own level loader is gone by then (a duplicate of the persistent one), so
//   the screen reaches the loader through its class-wide instance, never through a scene reference.

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Object;
class Slider;
class Text;
class Toggle;
}  // namespace engine

namespace umbravox {

class AjustesMenu : public engine::Component {
  public:
    static inline engine::Ref<AjustesMenu> Instance = InstanceSlot<AjustesMenu>("AjustesMenu::Instance");

    static constexpr int kTopDifficulty = 3;
    static constexpr int kTopQuality = 3;
    static constexpr int kTopChapter = 2;

    engine::Ref<engine::Text> Descrip;            // difficulty description ("Mode" + n)
    engine::Ref<engine::Slider> Volume;           // 0..1 listener volume
    engine::Ref<engine::Slider> LookSensitivity;  // look sensitivity
    int miDifyv = 0;                              // = 0 // chosen difficulty 0..3
    int qualityInt = 0;                           // = 0 // chosen quality 0..3
    engine::Ref<engine::Toggle> tgFog;            // scene fog
    engine::Ref<engine::Toggle> tgExq;            // extreme quality
    engine::Ref<engine::Toggle> tgFps;            // 60 frames per second
    engine::Ref<engine::Toggle> tglIntro;         // play the intro
    engine::Ref<engine::Toggle> tglTuto;          // open the next game with the tutorial (optional)
    engine::Ref<engine::Object> btnExitGame;      // hidden on this screen
    bool loading = false;                         // = false // Play was pressed; later presses do nothing
    engine::Ref<engine::Text> txtBtnDificil;      // difficulty picker label
    engine::Ref<engine::Text> txtBtnQuality;      // quality picker label
    int chapChoose = 0;                           // = 0 // chosen chapter 0..2
    engine::Ref<engine::Text> txtBtnChapter;      // chapter picker label
    engine::Ref<engine::Text> txtDescripChapter;  // chapter description
    int chapterDone = 0;                          // = 0 // copy of "chdone"
    engine::Ref<engine::Text> txtBtnHud;          // hint button label
    bool tglHud = false;                          // = false // hint button state
    engine::Ref<engine::Object> btnPlay;          // play button
    std::vector<std::string> appAddresses;        // store pages AppOpen opens, by index

    void DificultadCambiada(bool sube);
    void QualyChoose(bool sube);
    void SetQualityText(int q);
    void ChapterChoose(bool sube);
    void LvChanged();
    void ToGLFog(bool on);
    void ToGLEX(bool on);
    void ToGLFPS(bool on);
    void ToGLTuto(bool on);
    void ToGlIntro(bool on);
    void OnChangeHighQ(bool on);
    void TglHUD();
    void OnChangedVolume();
    void OnChangedLookSensitivity();
    void LoadGame();
    void LoadTestchapter(int ch);
    void SalirJuego();
    void OpenMyUrl(const std::string& myURL);
    void AppOpen(int app);
    void TestAds();
    void TestAdsReward();

    // Up or down through 0..top with wrap-around.
    [[nodiscard]] static int Wrap(int value, bool up, int top);

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    void ReadSliders();
    void ShowStoredChoices();
    void ShowDifficulty();
    [[nodiscard]] std::string Localized(const std::string& key) const;
};

}  // namespace umbravox
