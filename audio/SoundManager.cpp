/*
 * Decides which music clip or positioned sound may start, then hands the request to the calls in
 * AudioCalls. Flags and two named sequences hold the state: `CambioAudio` and `CambioSeguro`
 * consult the lock flags and restart the cool-down, while the other music methods request their
 * clip directly. The scene listener exists only while the component is enabled.
 */
#include "audio/SoundManager.h"

#include "audio/AudioCalls.h"
#include "audio/itemStatus.h"
#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"

namespace umbravox {

// [SECTION] Lifecycle

void SoundManager::OnCreate() {
    // A duplicate leaves before touching `Instance` or starting a cool-down, so the first manager
    // stays registered.
    if (Instance && Instance.TryGet() != this) {
        world().Destroy(&object());
        return;
    }
    Instance = this;
    RestartCooldown();  // the first 8 s ignore calm requests
}

void SoundManager::OnStart() {
    puedoRepetir = true;
}

void SoundManager::OnEnable() {
    engine::Ref<SoundManager> self = this;
    sceneListener_ = world().OnSceneAdded([self](engine::Scene& scene) {
        if (SoundManager* manager = self.TryGet()) manager->OnSceneLoaded(scene);
    });
}

void SoundManager::OnDisable() {
    // Zero means no subscription; resetting the id afterwards keeps a second disable from removing
    // it again.
    if (sceneListener_ != 0) world().RemoveListener(sceneListener_);
    sceneListener_ = 0;
}

void SoundManager::OnDestroy() {
    ReleaseInstance(Instance, this);
}

void SoundManager::OnSceneLoaded(engine::Scene& scene) {
    if (world().HasData() && world().data().Project().BuildIndex(scene.name()) == 0)
        engine::Log::Info("Escena Loading");
    if (scene.name() == kGameScene) {
        for (const auto& status : objetos)
            status->usado = false;
        // Called by name, so it relies on the "FinSpecial" operation declared in AudioTypes.cpp.
        Invoke("FinSpecial", kSceneMusicDelay);
    }
}

// [SECTION] Sound effects

void SoundManager::SoundSonido(const std::string& esteClip) {
    audio::PlayFlat(world(), esteClip, 1.f, 1.f);
}

void SoundManager::SoundSonido(const std::string& esteClip, float pix) {
    audio::PlayFlat(world(), esteClip, pix, pix);
}

void SoundManager::SoundSonido3D(const std::string& esteClip, engine::Object* posicion) {
    if (!puedoRepetir) return;  // dropped, not queued
    audio::PlayAt(world(), esteClip, engine::Ref<engine::Object>(posicion));
    // A sound played at 0 s closes the gate until 20 s; a request at 5 s returns above and does
    // not extend the wait.
    StopSequence("PuedoRepetir");
    StartSequence(PuedoRepetir(), "PuedoRepetir");
}

void SoundManager::SoundSonido3DRepeat(const std::string& esteClip, engine::Object* posicion) {
    audio::PlayAt(world(), esteClip, engine::Ref<engine::Object>(posicion));
}

void SoundManager::StopSound(const std::string& detenClip) {
    audio::StopAll(world(), detenClip);
}

engine::Sequence SoundManager::PuedoRepetir() {
    puedoRepetir = false;
    co_await engine::Wait(kPositionalGate);
    puedoRepetir = true;
}

// [SECTION] Music

engine::Sequence SoundManager::PuedoCambiarAudio() {
    puedoCambiarAudio = false;
    co_await engine::Wait(kMusicCooldown);
    puedoCambiarAudio = true;
}

void SoundManager::RestartCooldown() {
    // The old wait must be stopped first. With changes at 0 s and 5 s, it would otherwise reopen
    // switching at 8 s instead of 13 s.
    StopSequence("PuedoCambiarAudio");
    StartSequence(PuedoCambiarAudio(), "PuedoCambiarAudio");
}

void SoundManager::PlayMusic(const char* clip) {
    audio::PlayClip(world(), clip);
}

void SoundManager::CambioAudio(bool persiguiendo) {
    if (specialON || finalSound) return;
    if (persiguiendo) {
        // Repeated chase requests stop here, so they neither request the clip again nor push the
        // cool-down further out.
        if (suenaChase) return;
        PlayMusic(kChase);
        puedoCambiarAudio = false;
        suenaChase = true;
        RestartCooldown();
        return;
    }
    // The current clip is not compared: a caller that keeps sending false has the calm clip
    // requested again each time the 8 s window ends.
    if (!puedoCambiarAudio) return;
    suenaChase = false;
    RestartCooldown();
    PlayMusic(kCalm);
}

void SoundManager::CambioSeguro(bool persigue) {
    if (finalSound) return;
    // Updating the flag keeps later `CambioAudio(true)` calls in step with the forced clip.
    suenaChase = persigue;
    RestartCooldown();
    PlayMusic(persigue ? kChase : kCalm);
}

void SoundManager::EspecialChase() {
    engine::Log::Info("Escena");
    specialON = true;
    PlayMusic(kChase);
}

void SoundManager::ResetAudio() {
    // Only flags change: the current clip plays on, and `finalSound` stays as it was.
    puedoCambiarAudio = true;
    suenaChase = false;
    specialON = false;
}

void SoundManager::SigueMusic() {
    engine::Log::Info("Escena");
    puedoCambiarAudio = true;
    PlayMusic(kCalm);
}

void SoundManager::SigueFinal() {
    finalSound = true;
    PlayMusic(kFinal);
}

void SoundManager::GameOver() {
    engine::Log::Info("Escena");
    PlayMusic(kChase);
}

void SoundManager::FadeOut() {
    engine::Log::Info("Escena fadeout");
    audio::StopMusic(world());
}

void SoundManager::CutsceneBack() {
    engine::Log::Info("Escena");
    FadeOut();
    PlayMusic(kComedy);
}

void SoundManager::FinSpecial() {
    PlayMusic(kCalm);
}

void SoundManager::AfterMusic() {
    PlayMusic(kCalm);
}

}  // namespace umbravox
