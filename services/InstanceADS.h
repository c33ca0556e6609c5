#pragma once
// The one advertising service of the whole run: asks the player's age once, hands the privacy flags to the
// platform's ad service, initializes it, loads and shows interstitial and rewarded advertisements, pauses the
// game while one is on screen and hands out the reward of a watched rewarded advertisement by its kind.
//
// - Registered at creation in `Instance`; a later one destroys its own object. It comes with the game scene
//   and its object survives scene loads from then on (the menu and later games keep the first one).
// - Scene tracking: `enGamePlay` is true from the game scene's load until the main menu (or "Loading")
//   loads; 1 s after the game scene loads the HUD's puzzle-help button is found (its own click list asks for
//   kind 3, so no second listener is added).
// - Who calls it: the game manager (periodic and death interstitials through the coordinator, the continue
//   offer, kind 1), the hint window (kind 2, through AdsGestion), the HUD's puzzle-help button (kind 3), the
//   weapon's reload (kind 5), the flashlight without battery (kind 6), the settings' test buttons (kind 0,
//   interstitial mode 0). A request that finds no loaded advertisement is dropped with a log line: no reward,
//   nothing shown, the caller's window stays as it was.
// - Privacy: 0.25 s after its first frame the stored age ("Edad") is taken, or the age window asks once and
//   stores the answer. Consent to personalised ads is given, the do-not-sell opt-out is off, and the
//   child-directed treatment is on exactly when the age is under 13. Those three flags and the stored age are
//   all the game keeps; a privacy screen replaces them here.
// - Pausing and HUD changes apply only while the game scene is loaded (`enGamePlay`). An advertisement that
//   paused the game resumes it when it closes, fails or rewards; one that found the game already paused (the
//   in-game menu, the hint window) leaves the time scale to whoever paused it.
// - Rewards: 0 and 6 nothing; 1 GameGestor.ContinuaVida; 2 AdsGestion.CompletadoHint; 3 GestorVagon.Devuelve;
//   5 `Reward` on the player's weapon (the first `Disparando` on the player). Any other kind is logged.

#include <optional>
#include <string>

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"

namespace engine {
class Director;
class Scene;
class Services;
}  // namespace engine

namespace umbravox {

class InstanceADS : public engine::Component {
  public:
    static inline engine::Ref<InstanceADS> Instance = InstanceSlot<InstanceADS>("InstanceADS::Instance");

    static constexpr float kAskAgeDelay = 0.25f;  // s after the first frame
    static constexpr int kChildAge = 13;          // under it: child-directed treatment
    static constexpr const char* kInterstitialPlacement = "Ghost QM7";
    static constexpr const char* kRewardedPlacement = "QM7 Reward";
    static constexpr const char* kGameScene = "ASalaLoader";
    static constexpr const char* kLoadingScene = "Loading";
    static constexpr const char* kMenuScene = "MainMenu";

    // Reward kinds of rewarded advertisements.
    enum RewardKind {
        kRewardTest = 0,      // the settings' test button: nothing
        kRewardContinue = 1,  // continue after a death
        kRewardHint = 2,      // reveal a hint of the hint window
        kRewardPuzzle = 3,    // puzzle help: reported to the level flow
        kRewardAmmo = 5,      // four rounds for the weapon
        kRewardBattery = 6,   // the flashlight: nothing
    };

    int tipoVideo = 0;                       // = 0 // reward kind (or interstitial mode) of the last request
    bool testGame = false;                   // = false // test build: the age answer starts no SDK
    engine::Ref<engine::Object> CanvasEdad;  // the age question window
    engine::Ref<engine::Object> TextAge;     // label showing the slider's value
    engine::Ref<engine::Object> slEdad;      // the age slider
    engine::Ref<engine::Director> cineAds;   // the short sequence before an interstitial
    engine::Ref<engine::Object> btnPidePuzzle;  // the HUD's puzzle-help button, once the game scene is up
    bool enGamePlay = false;                    // = false // the game scene is loaded

    // [SECTION] Requests (virtual so the session core's tests can stand in for the service)
    virtual void PideVideoInter(int mode);      // interstitial; dropped when none is loaded
    virtual void PideVideoRew(int modoReward);  // rewarded, by reward kind; dropped when none is loaded
    void ShowInterstitialAds();                 // the `cineAds` sequence: show the loaded interstitial
    void FinDeVideo();                          // its end: HUD controls back, hint line cleared
    void showAppOpen();                         // (scene) an app-open advertisement
    void OpenMyUrl(const std::string& myURL);   // (scene) an address in the browser

    // [SECTION] Age question
    // Timed, 0.25 s after the first frame: the stored age, or the window. Virtual so stand-ins skip it.
    virtual void PreguntaEdad();
    void SetAge();       // the window's confirm button: the slider's value as a whole number
    void ShowAgeText();  // the slider's change event

    // The state of the platform's ad service as the game saw it.
    enum class SdkState { NotInitialized, Initializing, Ready, Failed };
    [[nodiscard]] SdkState sdkState() const { return sdkState_; }

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    [[nodiscard]] std::optional<int> SliderAge();  // the slider's value, whole; none without a slider
    void StartService(int age, bool answered);
    void OnInitialized(bool succeeded, const std::string& message);
    void ConnectEvents();
    void OnSceneLoaded(const engine::Scene& scene);
    void ConnectPuzzleButton();
    void Pause();
    void ResumeIfPaused();
    void GiveReward(int kind);
    [[nodiscard]] engine::Services* Sdk();

    SdkState sdkState_ = SdkState::NotInitialized;
    bool pausedByAd_ = false;  // = false // the advertisement on screen set the time scale to 0
    int sceneListener_ = 0;
};

}  // namespace umbravox
