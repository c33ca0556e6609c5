#pragma once
// The single entry point through which game logic makes sound: named sound groups of the audio middleware,
// flat or at a scene object, and the music playlist switched between "Playing", "Chase", "Final", "Comedy".
//
// - One per scene that runs game logic, registered at creation in `Instance`; a second manager destroys its
//   whole object. Callers use `Instance` without checking it.
// - Music cool-down: every accepted music change restarts an 8 s window ("PuedoCambiarAudio") during which
//   CambioAudio(false) is dropped; chase music (CambioAudio(true)) always starts at once. The window starts
//   at creation.
// - Locks: after SigueFinal nothing switches between chase and calm for the life of the manager; after
//   EspecialChase CambioAudio does nothing until ResetAudio, while CambioSeguro still switches.
// - Positioned gate: SoundSonido3D plays only when `puedoRepetir`, then closes the gate for 20 s for every
//   caller and name ("PuedoRepetir"); dropped requests are not queued. The gate opens once before the first
//   frame.
// - When the game scene "ASalaLoader" has loaded: `usado` cleared on every item status in `objetos`, and
//   "Playing" 0.5 s later.

#include <string>
#include <vector>

#include "core/Singleton.h"
#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace umbravox {

class itemStatus;

class SoundManager : public engine::Component {
  public:
    static inline engine::Ref<SoundManager> Instance = InstanceSlot<SoundManager>("SoundManager::Instance");

    static constexpr const char* kCalm = "Playing";
    static constexpr const char* kChase = "Chase";
    static constexpr const char* kFinal = "Final";
    static constexpr const char* kComedy = "Comedy";
    static constexpr const char* kGameScene = "ASalaLoader";
    static constexpr float kMusicCooldown = 8.f;     // s
    static constexpr float kPositionalGate = 20.f;   // s
    static constexpr float kSceneMusicDelay = 0.5f;  // s from the game scene's load to "Playing"

    bool puedoCambiarAudio = true;  // = true // the music may go back from chase to calm
    bool suenaChase = false;        // = false // the chase clip is current
    bool puedoRepetir = false;  // = false, true before the first frame // a gated positional sound may play
    bool finalSound = false;    // = false // the final clip started: no more chase/calm switching
    bool specialON = false;     // = false // a scripted chase blocks CambioAudio
    std::vector<engine::AssetRef<itemStatus>> objetos;  // item records cleared when the game scene loads

    // --- Sound effects (full volume, no pitch change) ---
    void SoundSonido(const std::string& esteClip);
    void SoundSonido(const std::string& esteClip, float pix);                   // `pix` as volume and pitch
    void SoundSonido3D(const std::string& esteClip, engine::Object* posicion);  // gated
    void SoundSonido3DRepeat(const std::string& esteClip, engine::Object* posicion);  // never gated
    void StopSound(const std::string& detenClip);

    // --- Music ---
    void CambioAudio(bool persiguiendo);  // automatic switch driven by enemies
    void CambioSeguro(bool persigue);     // forced switch, ignoring the cool-down
    void EspecialChase();
    void ResetAudio();
    void SigueMusic();
    void SigueFinal();
    void GameOver();
    void FadeOut();
    void CutsceneBack();
    void FinSpecial();
    void AfterMusic();

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

  private:
    void PlayMusic(const char* clip);
    void RestartCooldown();
    void OnSceneLoaded(engine::Scene& scene);
    engine::Sequence PuedoCambiarAudio();
    engine::Sequence PuedoRepetir();

    int sceneListener_ = 0;  // scene-loaded subscription while enabled; 0 when none
};

}  // namespace umbravox
