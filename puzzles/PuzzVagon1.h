#pragma once
// The level script of wagon 1: the tutorial dialogue, the cable-repair overlay, the four-digit gate keypad
// and the rewarded skips of the wagon's puzzle steps 0 to 2. Its operations are called by the level's
// scene events (keypad buttons, triggers, timeline signals, HUD buttons).
//
// - When enabled: references taken after 0.1 s (CogeRef: the guide button and the dialogue background go
//   to UpdateFrase, the skip button to SkipTutorial, chapter 1 and `llave1` to the ads manager), `luz2`
//   on after 0.25 s, `luz3` after 0.55 s.
// - Tutorial: the level flow hands it the game's first attempt start when the "showtuto" preference is on
//   (a first game, or asked for in the settings). FaseCero opens it, each tap on the guide button moves it
//   a line on, line 10 starts the first attempt and ends it for good (and turns the preference off). The tap
//   and skip handlers act only while it runs and are removed when it ends, so a later tap never starts a new
//   attempt; a skip starts exactly one attempt (the level flow's own skip handler has one queued: it is
//   called off).
// - Keypad: PuzzleFinal(digit) appends to the entry shown on `texCode`; "3719" opens the gate (once), four
//   wrong digits show "Error" and clear it.
// - The cable overlay (a template) is reached by its buttons "CompletedBtn" and "ExitBtn"; the mini-game
//   itself is its own component.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/TemplateRef.h"

namespace engine {
class Animator;
class AudioSource;
class Director;
class Object;
class WorldText;
}  // namespace engine

namespace umbravox {

class GestorCutScn;
class MenuHUD;
class OrvHud;
class OrvInteraccionActivar;
class TouchActions;

class PuzzVagon1 : public engine::Component {
  public:
    static constexpr const char* kGateCode = "3719";
    static constexpr int kCodeLength = 4;
    static constexpr int kLastLine = 10;              // the tutorial line that starts the first attempt
    static constexpr float kRefDelay = 0.1f;          // s after enabling
    static constexpr float kLight2Delay = 0.25f;      // s
    static constexpr float kLight3Delay = 0.55f;      // s
    static constexpr float kFirstLineDelay = 2.f;     // s from FaseCero to the first line
    static constexpr float kGuideButtonPause = 0.5f;  // s the guide button hides after a line
    static constexpr float kGateCinematic = 5.f;      // s the gate cinematic plays
    static constexpr float kCableFollowUp = 10.f;     // s from winning the cables to the next line
    static constexpr float kWindowDelay = 0.5f;       // s from winning the cables to the window opening
    static constexpr int kDialogueOverCover = 15;     // draw order of the dialogue while the tutorial runs

    engine::Ref<MenuHUD> myMenu;                // found 0.1 s after enabling
    int fraseEnd1 = 0;                          // = 0: last tutorial line shown
    std::string hariIco;                        // scene: portrait sprite of the guide
    std::string RavazaIco;                      // scene: portrait sprite of the other speaker
    std::string fraseSumada;                    // scene: middle part of the line keys
    std::string category = "Cutscene/";         // first part of the line keys
    bool initTuto = false;                      // = false: the tutorial runs
    engine::Ref<GestorCutScn> cutScMapa;        // the forced-look manager, found
    engine::Ref<engine::Object> panelico;       // scene: forced-look target (a ForceLookMe)
    engine::Ref<engine::Object> cam1;           // scene: forced-look target (a ForceLookMe)
    bool endedTuto = false;                     // = false: the tutorial has ended, for good
    engine::TemplateRef CVCables;               // scene: the cable overlay
    engine::Ref<engine::Object> mMiniRadio;     // the open overlay's mini-game object
    engine::Ref<engine::Object> cvCablesScene;  // the open overlay
    engine::Ref<engine::Object> luz2;           // scene: lights switched on in turn
    engine::Ref<engine::Object> luz3;
    engine::Ref<engine::Object> verjaFinal;      // scene: the final gate
    engine::Ref<engine::Object> puertaCelda;     // scene: the cell door
    int dameCheat = 0;                           // = 0: development shortcut calls
    engine::Ref<engine::WorldText> texCode;      // scene: the keypad's display
    std::string previo;                          // = "": digits entered
    int steps = 0;                               // = 0: digits entered
    engine::Ref<engine::Director> mfinal;        // scene: the gate-opening cinematic
    bool resuelto = false;                       // = false: the gate code was entered, for good
    std::vector<std::string> clips;              // scene: voice clips, at least 12
    engine::Ref<engine::AudioSource> audioSour;  // scene: plays the voice clips
    engine::Ref<OrvHud> myHUD;                   // found at start
    engine::Ref<TouchActions> myTouchHud;        // found at start
    bool opnGame = false;                        // = false: the cable overlay is open
    engine::Ref<engine::Animator> ventana1;      // scene: the window the cables open
    bool wdDone = false;                         // = false: the cables were won, for good
    engine::Ref<engine::Object> llave1;          // scene: chapter 1's rewarded key item
    bool paso0 = false;                          // = false: skip step 0 granted
    bool paso1 = false;
    bool paso2 = false;
    engine::Ref<OrvInteraccionActivar> botonSalida;   // scene: the exit button
    std::vector<engine::Ref<engine::Object>> verjas;  // scene: gates removed by skip step 1

    // --- Tutorial ---
    void CogeRef();
    void FaseCero();
    bool OpenTutorial();  // the game's opening: FaseCero when the player wants the tutorial; true if it ran
    void AbreDialogo();
    void UpdateFrase();
    void SkipTutorial();
    void SigueMostrando();
    void LastStepTuto();
    void SigueJugando();
    void ShowGuideButton();
    void SendhintHari(const std::string& cual);

    // --- Keypad ---
    void PuzzleFinal(int numer);
    void CodeCorrecto();
    void EndGateCinematic();

    // --- Cable overlay ---
    void JuegoCable();
    void Perdemos();
    void Ganamos();
    void CableFollowUp();
    void OpenWindow();

    // --- Other level events ---
    void LookCam1();
    void HablaPreso();
    void DelayedFade();
    void SoundSlow();
    void ActivaCheats();
    void Light2();
    void Light3();

    // --- Rewarded puzzle skips (steps 0..2) ---
    void TryCompletePista(int cual);
    void ExitComplete();
    void ObtenidoPuzz(int tipoPedido);

  protected:
    void OnEnable() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    void TakeHud();
    void RaiseDialogue(bool overCover);
    void Play(int clip);
    void SetPortrait(const std::string& sprite);
    void DisconnectTutorial();
    void ShowKeypad(const std::string& text);

    int guideListener_ = 0;  // click listener ids on the guide button, the dialogue background, the skip
    int backgroundListener_ = 0;
    int skipListener_ = 0;
    int dialogueOrder_ = -1;  // the dialogue's own draw order while raised
};

}  // namespace umbravox
