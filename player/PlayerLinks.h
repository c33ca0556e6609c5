#pragma once
// What the player subsystem asks of the rest of the game: the game manager, the player singleton and the
// core, the HUD, the interaction manager, the AI director, the sound manager, the advertising service and the
// black screen cover.
// Player code includes no header of those subsystems; it asks here.
//
// - One set of links per World, reached with Links(world). The game's own links (GameLinks.cpp) call the
//   scene managers through their class-wide instances; a test may install its own to watch the calls.
// - A manager that is not there is a missing reference: the call throws MissingReference and the engine
//   logs it at the boundary of the callback, as for any other scene reference.

#include <memory>
#include <string>

#include "platform/core/Math.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace umbravox {

class PlayerLinks {
  public:
    virtual ~PlayerLinks() = default;

    // --- Game manager ---
    virtual void Muerto() = 0;              // the death rule
    virtual void MuertoQuitaControl() = 0;  // control off, player ignored by rays
    virtual void SacaTexto(const std::string& key) = 0;
    virtual void LookAndMove(bool on) = 0;
    virtual void CVControlMenu(bool on) = 0;
    virtual void LimpiaPistas() = 0;
    virtual void ActivaVntVideo() = 0;
    virtual void ActVideoRew() = 0;

    // --- Level flow and hint dialogue (cinematic signals) ---
    virtual void ComunFinCinematic() = 0;                  // the cinematic is over
    virtual void PongoFade() = 0;                          // the flow's fade in
    virtual void QuitaFade() = 0;                          // the flow's fade out
    virtual void AbreDialogo(const std::string& key) = 0;  // the hint dialogue with that key

    // --- HUD ---
    [[nodiscard]] virtual engine::Object* HudObject() = 0;  // the in-game HUD's object; nullptr when none
    // The text and icon of the phone hint on `holder` take `color`; a holder without a hint is left alone.
    virtual void RecolorHint(engine::Object& holder, const engine::Vec4& color) = 0;

    // --- Player singleton and core ---
    [[nodiscard]] virtual engine::Object& PlayerObject() = 0;  // the player singleton's object
    [[nodiscard]] virtual engine::Object& PlayerEyes() = 0;    // its eye point
    virtual void HidePlayer(bool hide) = 0;
    virtual void Reload() = 0;  // back to the start point, control returns 0.15 s later

    // --- Interaction manager ---
    virtual void BeginCutscene(bool hideHud) = 0;
    virtual void EndCutscene(bool hideHud) = 0;
    virtual void DropHeldObject() = 0;
    virtual void GetHeldObject() = 0;
    virtual void Depositar() = 0;
    virtual void Levantate() = 0;
    virtual void openMenu() = 0;

    // --- AI director ---
    virtual void PierdePlayer() = 0;           // enemies lose the player
    virtual void ReanudaPlayer() = 0;          // and find him again
    virtual void CyborgCiego(bool ciego) = 0;  // the robot stops (true) or resumes looking; none: nothing

    // --- Advertising service ---
    virtual void PideVideoRew(int modoReward) = 0;  // a rewarded video of that reward kind

    // --- Sound manager ---
    virtual void SoundSonido(const std::string& name) = 0;  // flat
    virtual void StopSound(const std::string& name) = 0;

    // --- Black screen cover ---
    virtual void FadeBlackIn() = 0;   // to opaque over 0.5 s
    virtual void FadeBlackOut() = 0;  // to clear over 0.5 s
    [[nodiscard]] virtual float BlackAlpha() = 0;
    virtual void SetBlackAlpha(float alpha) = 0;  // at once, clamped to [0, 1]
};

// The world's links: the installed ones, else the game's own (made on first use).
[[nodiscard]] PlayerLinks& Links(engine::World& world);
// Replaces the world's links (tests). Returns the installed object.
PlayerLinks& InstallPlayerLinks(engine::World& world, std::unique_ptr<PlayerLinks> links);
// The game's own links, calling the scene managers.
[[nodiscard]] std::unique_ptr<PlayerLinks> MakeGameLinks(engine::World& world);

}  // namespace umbravox
