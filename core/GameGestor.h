#pragma once
// The game manager of one play session: difficulty, attempts, chapter, cinematic flag, the two message lines,
// the control hand-over, the death rule and small hooks for pause, fades, the boss and the ad services.
//
// - One per game scene, on the object that also carries AdsGestion, GestorPatrulla and RateCode. Every other
//   class reaches it through `Instance`, set by the registration 0.25 s after creation; a second manager
//   destroys its own object there, silently.
// - The registration always runs before the core's initialization (OrvCore asks for it early when the two
//   timed calls fall due in the other order).
// - Messages: the hint line (MenuHUD `pistasFondo`/`pistas`) clears itself through the named timed removals
//   "QuitaTextoSin" (14.2 s) and "QuitaTexto" (14 s); the dialogue line (TouchActions `fondoHari`/`pistas2`)
//   through "QuitaTexto2" (12 s). Cancelling one name never touches the other names. All run on scaled time,
//   so a pause holds them.
// - Death rule (Muerto): attempts 1 and 2 restart after a death interstitial, attempt 3 restarts plainly,
//   from attempt 4 on the continue window is offered; `partida` is never reset within a scene.
// - Interstitials on difficulty 0: one every 180 s of game time while no cinematic has control; none once the
//   final fight has begun, also when it began during a wait. Each new day's banner clears 5 s after it came,
//   never earlier through an earlier day's removal.
// - The boss (`myLord`) and the flashlight are called by their registered names (LateCall.h): their
//   modules build on this one, so it cannot name their classes.
// - Does not move the player or run the level: GestorVagon.ComienzaCasa starts an attempt and calls back into
//   Comenzamos.

#include <string>

#include "core/Singleton.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace umbravox {

class AdsGestion;
class BandasCine;
class CamController;
class CustomAnalytics;
class GestorCutScn;
class MenuHUD;
class OrvHud;
class OrvInteraccionActivar;
class TouchActions;

class GameGestor : public engine::Component {
  public:
    static inline engine::Ref<GameGestor> Instance = InstanceSlot<GameGestor>("GameGestor::Instance");

    // Timed removals of the message lines (s of scaled time).
    static constexpr float kHintRemoval = 14.2f;         // "QuitaTextoSin"
    static constexpr float kTimeKORemoval = 14.f;        // "QuitaTexto"
    static constexpr float kDialogueRemoval = 12.f;      // "QuitaTexto2"
    static constexpr float kRegisterDelay = 0.25f;       // s after creation
    static constexpr float kInterstitialPeriod = 180.f;  // s between periodic interstitials (difficulty 0)

    // --- Session state (scene data may set the starting values) ---
    engine::Ref<AdsGestion> misAds;           // ad coordinator on this object; may be absent
    int dificil = 0;                          // = preference "Dificil" // 0 ghost .. 3 extreme
    engine::Ref<CamController> mCamCtrl;      // camera rig, found
    engine::Ref<OrvHud> myHUD;                // in-game HUD, found
    engine::Ref<TouchActions> myTouchHud;     // touch panel on the HUD object, found
    engine::Ref<MenuHUD> myMenu;              // windows, labels and black cover, found
    engine::Ref<engine::Object> CVControles;  // controls overlay: the HUD's UI layer, found
    engine::Ref<engine::Object> CVMenu;       // the UI layer of `myMenu`, found
    int partida = 0;                          // = 0 // attempts started in this scene
    int vidas = 3;                            // = 3 // attempts restarted automatically after a death
    int capitulo = 0;           // = 0 // chapter; 0 at registration and at every game scene start
    bool enCinematica = false;  // = false // a cinematic or a death sequence has control
    bool mostrarCursor = true;  // = true // pointer visibility applied by CogeReferences
    bool quiereNiebla = false;  // = false // the player wants fog (restored after cinematics)
    int kilodestination = 100;  // = 100 // distance shown in the day banner
    engine::Ref<engine::Object> textPatrol;      // patrol notice label
    engine::Ref<engine::Object> textPatroltime;  // patrol timer label
    engine::Ref<engine::Object> textCitizen;     // rescued-citizen counter label
    engine::Ref<engine::Object> myLord;          // the boss's object (its CustomLord)
    int notas = 0;                               // = 0 // lore notes read
    int stepChapter = 0;                         // = 0 // dismissals of the dialogue line
    engine::Ref<engine::Object> cvPistas;        // rewarded-hint window (UI layer)
    engine::Ref<engine::Object> scrollRect;      // the hint list inside it
    engine::Ref<BandasCine> myLetterBoxCanvas;   // cinema bars
    engine::Ref<GestorCutScn> myCutScene;        // short look-at cutscene, exposed to puzzles
    engine::Ref<CustomAnalytics> mAnalytic;      // puzzles report finished levels through it
    engine::Ref<OrvInteraccionActivar> safeBox;  // the safe opened by UnlockSafe

    // --- Messages ---
    void SacaTexto(const std::string& cual);    // hint line: translation of `cual`, removal "QuitaTextoSin"
    void SacaTextoM1(const std::string& cual);  // same as SacaTexto
    void SacaTextoCiudadano(const std::string& cual, int ciudadanp);  // "{inocuok}" replaced by the count
    void SacaTextoLimpio(const std::string& cual);                    // as SacaTexto, `cual` shown as given
    void TimeKO(int time);                              // "stunmg1b" with "{timeko}", removal "QuitaTexto"
    void SacaTextoLimpioBajo(const std::string& cual);  // dialogue line, no removal
    void SacaTextoLimpioBajoAuto(const std::string& cual);  // dialogue line, removal "QuitaTexto2"
    void LimpiaPistas();   // hides the hint line, clears it and the day banner
    void LimpiaPistas2();  // dismisses the dialogue line (btnHari)

    // --- Control hand-over ---
    void CVControlMenu(bool activado);  // the controls overlay on or off, if there is one
    void LookAndMove(bool value);       // overlay, then interaction resumed (true) or suspended (false)
    void PrevioPickup(bool mover);
    void PrevioCutscene();  // before a cinematic
    void EndCutScene();     // after a cinematic; time scale back to 1
    void IniciCutScn();     // (scene) cinema bars in, interaction suspended, no look
    void SecureEndTuto();
    void FinCutScene();  // diagnostic only
    void NotasCogida();  // (scene) lore note window, game paused
    void MenuBotonesRemove();
    void UsandoCamara(bool use);  // camera frame while hiding

    // --- Death, continue and end ---
    void MuertoQuitaControl();  // first step of every death
    void Muerto();              // last step of every death: the death rule
    void ASkContinue();
    void SiQuiereVideo();  // continue button: rewarded video of kind 1
    void ContinuaVida();   // reward of kind 1: the next attempt
    void NoQuiereVideo();  // decline button: game-over cinematic
    void GameOver();       // (scene)
    void ActGameOver();    // (scene)
    void SigueVideo();
    void After1Sec();
    void ToMenu();  // (scene)

    // --- Boss, pause, fades and service hooks ---
    void EnableFinalFight();
    void DisableLord();
    void PauseGame();   // time scale 0
    void ResumeGame();  // time scale 1
    void PonFade();
    void QuitaFade();
    void SacaRate();
    void QuitaRate();
    void Rateanos();
    void ActivaVntVideo();                     // rewarded-hint window open, game paused
    void QuitaVntViddo();                      // closed, time scale 1
    void ScrollToTop(engine::Object* scroll);  // normalized position (0, 1)
    void ActVideoRew();                        // rewarded video of kind 3 (puzzle help)
    void QuitaVideos();
    void ActivoNiebla(bool estado);  // stores "Niebla", switches the fog
    void UnlockSafe();
    void ActivoExtreme(bool) {}  // no effect
    void FixBlacScreen(bool) {}  // no effect
    void MsgCapitulo() {}        // no effect
    void CompletedVideoRewaPuzz() {}

    // --- Session start ---
    void Registra();        // the registration (timed 0.25 s after creation); runs once
    void CogeReferences();  // called by the core once the HUD, the menu panel and the camera exist
    void Comenzamos();      // start of an attempt, from GestorVagon.ComienzaCasa
    void InitParty();       // 0.4 s after Comenzamos
    void AfterInicio();
    void DeleteDay();      // 5 s after an attempt starts: clears the day banner
    void DelayedCaught();  // 1 s after an attempt starts

    // The day's distance for the attempt about to start, from the attempts already started.
    [[nodiscard]] static int KiloDestinationFor(int attemptsStarted);

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnDestroy() override;

  private:
    engine::Sequence QuitaTextoSinRun();
    engine::Sequence QuitaTextoRun();
    engine::Sequence QuitaTexto2Run();
    engine::Sequence InterstitialSchedule();
    void CancelHintRemovals();

    bool registered_ = false;  // Registra ran (it runs once, even when the core asked for it early)
};

}  // namespace umbravox
