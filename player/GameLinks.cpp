// The game's own player links: each call goes to the scene manager's class-wide instance. An empty instance
// throws MissingReference naming it, which the engine logs at the callback's boundary.

#include <algorithm>

#include "ai/GestorIA.h"
#include "audio/SoundManager.h"
#include "core/GameGestor.h"
#include "core/GestorVagon.h"
#include "core/OrvCore.h"
#include "core/OrvPlayer.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/ui/CanvasGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerLinks.h"
#include "services/InstanceADS.h"
#include "settings/MenuHUD.h"
#include "ui/OrvHud.h"
#include "ui/UIEffects.h"
#include "ui/UIHint.h"

namespace umbravox {

namespace {

// Adapts the PlayerLinks interface to the game's managers, so that callers such as FlashLight need
// not name a manager. Most methods forward their arguments unchanged and need the manager's
// instance to be set at the time of the call. HudObject and CyborgCiego test for an empty instance
// instead, and AbreDialogo searches the world for its target.
class GameLinks final : public PlayerLinks {
  public:
    explicit GameLinks(engine::World& world) : world_(world) {}

    void Muerto() override { GameGestor::Instance->Muerto(); }
    void MuertoQuitaControl() override { GameGestor::Instance->MuertoQuitaControl(); }
    void SacaTexto(const std::string& key) override { GameGestor::Instance->SacaTexto(key); }
    void LookAndMove(bool on) override { GameGestor::Instance->LookAndMove(on); }
    void CVControlMenu(bool on) override { GameGestor::Instance->CVControlMenu(on); }
    void LimpiaPistas() override { GameGestor::Instance->LimpiaPistas(); }
    void ActivaVntVideo() override { GameGestor::Instance->ActivaVntVideo(); }
    void ActVideoRew() override { GameGestor::Instance->ActVideoRew(); }

    void ComunFinCinematic() override { GestorVagon::instance->ComunFinCinematic(); }
    void PongoFade() override { GestorVagon::instance->PongoFade(); }
    void QuitaFade() override { GestorVagon::instance->QuitaFade(); }
    void AbreDialogo(const std::string& key) override {
        // Reached through its declared operation, as scene events reach it.
        const engine::TypeInfo* type = engine::Registry::Instance().Find("ManagerHariHint");
        const engine::OpInfo* op = type != nullptr ? type->FindOp("AbreDialogo") : nullptr;
        std::vector<engine::Component*> managers;
        // Skipped when the type or the operation is unknown; the list then stays empty and ends in
        // the same warning as a world without a manager.
        if (op != nullptr) managers = world_.FindAllOfType(*type);
        if (managers.empty()) {
            engine::Log::Warning("AssignCam: no hint dialogue to open '" + key + "'");
            return;
        }
        // Only the first manager found gets the key, even if the world holds several.
        engine::InvokeOp(*managers.front(), *op, engine::Value(key));
    }

    engine::Object* HudObject() override {
        // No HUD is a valid answer here, returned as null; FlashLight's TouchPanel tests for it
        // and carries on without a button.
        OrvHud* hud = OrvHud::Instance.TryGet();
        return hud != nullptr ? &hud->object() : nullptr;
    }
    void RecolorHint(engine::Object& holder, const engine::Vec4& color) override {
        // The const covers the hint's own fields only; the text and icons it refers to can still
        // be recolored through it.
        const UIHint* hint = holder.GetComponent<UIHint>();
        if (hint == nullptr) return;
        hint->hintText->color = color;
        hint->myIcons->color = color;
    }

    // Unlike HudObject, this and PlayerEyes return references and cannot report a missing player,
    // so the player, and for the second its Eyes, must exist at the call.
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
    // With no director the call is dropped, not queued for when one loads.
    void CyborgCiego(bool ciego) override {
        // The director comes with the level content; before it has loaded there is no robot to blind.
        if (GestorIA* director = GestorIA::Instance.TryGet()) director->CyborgCiego(ciego);
    }

    // The number selects the kind of reward; FlashLight passes its kRewardKind, 6, when the
    // batteries are at 0.
    void PideVideoRew(int modoReward) override { InstanceADS::Instance->PideVideoRew(modoReward); }

    void SoundSonido(const std::string& name) override { SoundManager::Instance->SoundSonido(name); }
    void StopSound(const std::string& name) override { SoundManager::Instance->StopSound(name); }

    // This and the next three methods all act on the one cover that Cover() returns.
    void FadeBlackIn() override { Cover().DoFadeIn(); }
    void FadeBlackOut() override { Cover().DoFadeOut(); }
    float BlackAlpha() override { return Cover().Alpha(); }
    // Clamped, so a caller stepping a fade may overshoot: 1.2 is set as 1 and -0.1 as 0.
    void SetBlackAlpha(float alpha) override { Cover().canvasGroup->SetAlpha(std::clamp(alpha, 0.f, 1.f)); }

  private:
    // Held by reference and not owned: the world must outlive these links.
    engine::World& world_;
    // Looked up again at each call and never stored, so a replaced MenuHUD instance is picked up
    // by the next call. Both the instance and its FadeBackBlack must be set.
    static UIEffects& Cover() { return *MenuHUD::Instance->FadeBackBlack; }
};

}  // namespace

// The caller owns the result. GameLinks is local to this file, so code elsewhere can create one
// only through this function and sees it as a PlayerLinks.
std::unique_ptr<PlayerLinks> MakeGameLinks(engine::World& world) {
    return std::make_unique<GameLinks>(world);
}

}  // namespace umbravox
