#pragma once
// The level flow of one game scene: loads the level content, plays the intro, starts every attempt, moves the
// player between the train's areas, plays the story cinematics and keeps the world-state flags that puzzles
// and doors share.
//
// - Registers at creation in `instance`; a duplicate logs ":: Duplicate instance of Gestor Vagon called
//   '<registered name>', deleting." and destroys its object. Creation also clears `usado` of every item
//   status and schedules StartGame after 1 s.
// - InicioCasa (from the core) reads "showintro" (or `resetVideo`), loads `Scene1` additively; when it has
//   loaded the player goes to the level start and the intro plays (`introshow` 1) or the first attempt
//   starts. The cabins' reference holder goes to the ad coordinator as soon as a loaded part of the level
//   holds it (the first part, else the second).
// - Cinematics are templates created on demand by key, each with a timeline director; its track
//   "GestorVagon" is bound to this object, so its end signal "ComunFinCinematic" reaches us. The skip button
//   calls PressedSkip. A creation that completes after its cinematic was skipped is released unplayed;
//   stopping or releasing a cinematic that was never created, or already released, does nothing.
// - "showintro" is written 1 when the intro ends and 0 by every skip (saved at once).

#include <functional>
#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/timeline/CameraBlend.h"

namespace umbravox {

class GestorCabinas;
class itemStatus;

class GestorVagon : public engine::Component {
  public:
    static inline engine::Ref<GestorVagon> instance = InstanceSlot<GestorVagon>("GestorVagon::instance");

    static constexpr float kStartGameDelay = 1.f;  // s after creation
    static constexpr float kFieldOfView = 60.f;    // degrees, restored at every attempt and cinematic end
    // The cinematics' track bound to this object: its signals ("ComunFinCinematic") call the level flow.
    static constexpr const char* kSignalTrack = "GestorVagon";

    // Cinematic numbers (`numcinematic`).
    enum Cinematic {
        kIntro = 0,
        kFadeAndSkip = 1,
        kEscape = 2,
        kGameOver = 3,
        kShortEnding = 4,
        kLongEnding = 5,
        kBossEntry = 6,
        kSkipAtOnce = 10,
    };

    engine::Ref<engine::CameraBlend> mBrain;  // camera blending on the rig; on only during cinematics
    bool resetVideo = false;                  // = false // forces the intro on every start
    int numcinematic = 0;                     // = 0 // the cinematic being played
    int introshow = 0;                        // = 0 // 1 when the intro is to play
    engine::Ref<engine::Object> tmpTML;       // the instance of the cinematic being played
    std::string Scene1;                       // level content, first part (loaded additively)
    std::string Scene2;                       // level content, second part
    bool lv1Unloaded = false;
    bool lv2Loaded = false;
    bool lv2Unloaded = false;
    int escenaCargando = 0;    // = 0 // 1 while the first part loads; 2 after moving to the engine wagon
    bool gameStarted = false;  // = false // set 1 s after creation

    // World state shared by the cabins level's doors, keys, card and easter egg.
    int ranCifra = 0;
    int levelDoor = 0;
    bool door15UnLock = false;
    bool haveCard = false;
    int llaveUsed = 0;  // keys placed
    int doorSystem = 0;
    std::string eggUsed;
    bool easterAbiero = false;

    // Cinematic template keys, created on demand.
    std::string playableIntro;
    std::string playableGameOver;
    std::string playableGoodEnding;
    std::string playableGoodEndingLord;
    std::string playableEntraLord;

    engine::Ref<engine::Object> puertaCabina;   // cab door, removed when a boss cinematic starts
    engine::Ref<GestorCabinas> _gestorCabinas;  // found when the level content has loaded
    bool CitizenSaved = false;                  // = false // twelve citizens saved: the long ending
    std::vector<engine::AssetRef<itemStatus>> allItemsStats;  // `usado` cleared at creation
    engine::Ref<engine::Object> CVMEnu;      // the scene's menu layer, enabled for the end windows
    engine::Ref<engine::Object> cvGameOVer;  // end-of-game window
    engine::Ref<engine::Object> textEnd;     // its label
    int puzzlePedido = 0;                    // puzzle a rewarded help video was asked for

    void InicioCasa();    // start of the game scene (from the core)
    void ComienzaCasa();  // start an attempt; the game's first may be handed to the opening instead

    // The level may open the game's first attempt with a part of its own (the tutorial): asked once, at the
    // first attempt start; it answers true when it takes over, and then starts the attempt itself when done.
    std::function<bool()> opening;
    bool attemptStarted = false;  // = false // an attempt has begun in this game scene
    void MovetoEngine();
    void MoveBackToCab();
    void PlayCutscene(int tml);
    void PressedSkip();        // skip button and end of cinematics
    void ComunFinCinematic();  // the timelines' end signal
    void GameOver();           // PlayCutscene(3)
    void GoodEnding();         // second key placed
    void FinLordDead();        // the boss died
    void ReactivaCine();       // resume after cinematic 2
    void ReloadPlayer();
    void MsgIntro();
    void ActivaSkip();
    void PongoFade();
    void QuitaFade();
    void Devuelve();  // reward of a puzzle-help video: diagnostic only
    void SelfDestroy();
    void StartGame();  // timed, 1 s after creation

    // Cinematic mode on or off: controls, texts, interaction and the enemies around a cinematic.
    void ActivaCine(bool on);

    static constexpr const char* kShortEndingKey = "Cutscene/endShort";  // the short ending's end window
    static constexpr const char* kThanksText =
        "Thanks for playing... press to return to menu... please rate to keep updating the game ";

  protected:
    void OnCreate() override;
    void OnDestroy() override;

  private:
    void OnScene1Loaded(bool succeeded);
    void OnScene2Loaded(bool succeeded);
    void HandCabinsToHints();  // finds the cabins' holder; the coordinator takes it and its hint targets
    void CreateCinematic(const std::string& key, int number);
    void OnCinematicReady(engine::Object* cinematic, int number);
    void StopAndReleaseCinematic();
    void SetFieldOfView();
    void SetBlending(bool on);

    int requestedCinematic_ = -1;  // the cinematic whose creation is pending; -1 when none
};

}  // namespace umbravox
