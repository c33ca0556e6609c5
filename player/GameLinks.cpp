// The game's own player links: each call goes to the scene manager's class-wide instance. An empty instance
// throws MissingReference naming it, which the engine logs at the callback's boundary.

#include <algorithm>

#include "ai/GestorIA.h"
#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "core/OrvCore.h"
#include "core/OrvPlayer.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Object.h"
#include "platform/ui/CanvasGroup.h"
#include "player/PlayerLinks.h"
#include "settings/MenuHUD.h"
#include "ui/OrvHud.h"
#include "ui/UIEffects.h"

namespace umbravox {

namespace {

class GameLinks final : public PlayerLinks {
  public:
    void Muerto() override { GameGestor::Instance->Muerto(); }
    void MuertoQuitaControl() override { GameGestor::Instance->MuertoQuitaControl(); }
    void SacaTexto(const std::string& key) override { GameGestor::Instance->SacaTexto(key); }
    void LookAndMove(bool on) override { GameGestor::Instance->LookAndMove(on); }
    void CVControlMenu(bool on) override { GameGestor::Instance->CVControlMenu(on); }
    void LimpiaPistas() override { GameGestor::Instance->LimpiaPistas(); }
    void ActivaVntVideo() override { GameGestor::Instance->ActivaVntVideo(); }
    void ActVideoRew() override { GameGestor::Instance->ActVideoRew(); }

    engine::Object* HudObject() override {
        OrvHud* hud = OrvHud::Instance.TryGet();
        return hud != nullptr ? &hud->object() : nullptr;
    }

    engine::Object& PlayerObject() override { return OrvPlayer::instance->object(); }
    engine::Object& PlayerEyes() override { return *OrvPlayer::instance->Eyes; }
    void HidePlayer(bool hide) override { OrvPlayer::instance->HidePlayer(hide); }
    void Reload() override { OrvCore::instance->Reload(); }

    void BeginCutscene(bool hideHud) override { InteractionManagerScript::Instance->BeginCutscene(hideHud); }
    void EndCutscene(bool hideHud) override { InteractionManagerScript::Instance->EndCutscene(hideHud); }
    void DropHeldObject() override { InteractionManagerScript::Instance->DropHeldObject(); }
    void GetHeldObject() override { InteractionManagerScript::Instance->GetHeldObject(); }
    void Depositar() override { InteractionManagerScript::Instance->Depositar(); }
    void Levantate() override { InteractionManagerScript::Instance->Levantate(); }
    void openMenu() override { InteractionManagerScript::Instance->openMenu(); }

    void PierdePlayer() override { GestorIA::Instance->PierdePlayer(); }
    void ReanudaPlayer() override { GestorIA::Instance->ReanudaPlayer(); }

    void SoundSonido(const std::string& name) override { SoundManager::Instance->SoundSonido(name); }
    void StopSound(const std::string& name) override { SoundManager::Instance->StopSound(name); }

    void FadeBlackIn() override { Cover().DoFadeIn(); }
    void FadeBlackOut() override { Cover().DoFadeOut(); }
    float BlackAlpha() override { return Cover().Alpha(); }
    void SetBlackAlpha(float alpha) override { Cover().canvasGroup->SetAlpha(std::clamp(alpha, 0.f, 1.f)); }

  private:
    static UIEffects& Cover() { return *MenuHUD::Instance->FadeBackBlack; }
};

}  // namespace

std::unique_ptr<PlayerLinks> MakeGameLinks() {
    return std::make_unique<GameLinks>();
}

}  // namespace umbravox
