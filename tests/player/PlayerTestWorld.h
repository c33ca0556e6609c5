#pragma once
// The player subsystem's test world: a TestWorld with the engine modules the player needs, the player types
// declared, in-memory preferences, and links that record what the player asks of the rest of the game.
//
// - RecordingLinks writes each call as "Name" or "Name(arg)" with the scaled time it happened at, so a test
//   can check a sequence's timeline on the frame clock.
// - PlayerObject / PlayerEyes are whatever the test points them at; unset they are missing references.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "apps/setup/FrameSetup.h"
#include "platform/core/Handle.h"
#include "platform/core/Preferences.h"
#include "player/PlayerLinks.h"
#include "tests/support/TestWorld.h"

namespace umbravox::testing {

struct LinkCall {
    std::string what;   // "Muerto", "SacaTexto(hipnoDead)", ...
    double time = 0.0;  // s of scaled time when it was made
};

class RecordingLinks final : public PlayerLinks {
  public:
    explicit RecordingLinks(engine::World& world) : world_(world) {}

    std::vector<LinkCall> calls;
    engine::Ref<engine::Object> player;
    engine::Ref<engine::Object> eyes;
    engine::Ref<engine::Object> hud;
    float blackAlpha = 0.f;

    [[nodiscard]] int Count(std::string_view what) const;
    // Time of the first call named `what`; -1 when never made.
    [[nodiscard]] double FirstTime(std::string_view what) const;
    [[nodiscard]] std::vector<std::string> Names() const;

    void Muerto() override { Note("Muerto"); }
    void MuertoQuitaControl() override { Note("MuertoQuitaControl"); }
    void SacaTexto(const std::string& key) override { Note("SacaTexto(" + key + ")"); }
    void LookAndMove(bool on) override { Note(std::string("LookAndMove(") + (on ? "true" : "false") + ")"); }
    void CVControlMenu(bool on) override {
        Note(std::string("CVControlMenu(") + (on ? "true" : "false") + ")");
    }
    void LimpiaPistas() override { Note("LimpiaPistas"); }
    void ActivaVntVideo() override { Note("ActivaVntVideo"); }
    void ActVideoRew() override { Note("ActVideoRew"); }
    void ComunFinCinematic() override { Note("ComunFinCinematic"); }
    void PongoFade() override { Note("PongoFade"); }
    void QuitaFade() override { Note("QuitaFade"); }
    void AbreDialogo(const std::string& key) override { Note("AbreDialogo(" + key + ")"); }
    engine::Object* HudObject() override { return hud.TryGet(); }
    void RecolorHint(engine::Object& holder, const engine::Vec4&) override {
        Note("RecolorHint(" + holder.name() + ")");
    }
    engine::Object& PlayerObject() override { return *player; }
    engine::Object& PlayerEyes() override { return *eyes; }
    void HidePlayer(bool hide) override {
        Note(std::string("HidePlayer(") + (hide ? "true" : "false") + ")");
    }
    void Reload() override { Note("Reload"); }
    void BeginCutscene(bool) override { Note("BeginCutscene"); }
    void EndCutscene(bool) override { Note("EndCutscene"); }
    void DropHeldObject() override { Note("DropHeldObject"); }
    void GetHeldObject() override { Note("GetHeldObject"); }
    void Depositar() override { Note("Depositar"); }
    void Levantate() override { Note("Levantate"); }
    void openMenu() override { Note("openMenu"); }
    void PierdePlayer() override { Note("PierdePlayer"); }
    void ReanudaPlayer() override { Note("ReanudaPlayer"); }
    void CyborgCiego(bool ciego) override {
        Note(std::string("CyborgCiego(") + (ciego ? "true" : "false") + ")");
    }
    void PideVideoRew(int modoReward) override { Note("PideVideoRew(" + std::to_string(modoReward) + ")"); }
    void SoundSonido(const std::string& name) override { Note("SoundSonido(" + name + ")"); }
    void StopSound(const std::string& name) override { Note("StopSound(" + name + ")"); }
    void FadeBlackIn() override { Note("FadeBlackIn"); }
    void FadeBlackOut() override { Note("FadeBlackOut"); }
    float BlackAlpha() override { return blackAlpha; }
    void SetBlackAlpha(float alpha) override { blackAlpha = alpha; }

  private:
    void Note(std::string what);
    engine::World& world_;
};

}  // namespace umbravox::testing

namespace umbravox {
class CamController;
class ControlPlayer;
class InputManager;
class Salud;
}  // namespace umbravox
namespace engine {
class CharacterController;
}

namespace umbravox::testing {

// The grey-box room (tests/fixtures/player/scenes/GreyBox.json), live and handed over to the player the way
// the core does it: rig bound to the player, control given, looking allowed.
struct GreyBox {
    engine::Object* player = nullptr;
    ControlPlayer* controller = nullptr;
    Salud* salud = nullptr;
    engine::CharacterController* capsule = nullptr;
    CamController* rig = nullptr;
    InputManager* input = nullptr;
};

// A TestWorld over tests/fixtures/player with the engine modules the player needs and its types declared.
class PlayerTestWorld : public engine::testing::TestWorld {
  public:
    PlayerTestWorld();
    // The modules the player drives (no navigation, loading or services) and the player's types.
    [[nodiscard]] static FrameSetup Frame();

    // Loads the grey-box room and steps until the controller is playable.
    GreyBox LoadGreyBox();
    // Puts the player somewhere (a teleport of its capsule) and lets it settle on the floor.
    void PlacePlayer(const GreyBox& room, const engine::Vec3& position, float yawDegrees = 0.f);

    RecordingLinks& links() { return *links_; }
    engine::Preferences& prefs() { return *prefs_; }

    // Feeds an engine button or axis; it is sampled at the start of the next frame.
    void SetButton(std::string_view name, bool down);
    void SetAxis(std::string_view name, float value);
    // Steps until scaled time has passed `seconds` from now (whole frames).
    void RunFor(double seconds);

  private:
    RecordingLinks* links_ = nullptr;
    engine::Preferences* prefs_ = nullptr;
};

}  // namespace umbravox::testing
