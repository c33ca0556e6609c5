/*
 * Registers one window holder per scene and forwards button presses to the game's other
 * singletons, which must be registered before a button is pressed.
 */
#include "settings/MenuHUD.h"

#include "core/GameGestor.h"
#include "core/LoadLevelScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void MenuHUD::OnCreate() {
    if (Instance && Instance.TryGet() != this) {
        engine::Log::Warning(" deleting second one (called '" + object().name() + "').");
        world().Destroy(&object());
        // Returning here leaves the first holder registered.
        return;
    }
    Instance = this;
}

void MenuHUD::OnDestroy() {
    ReleaseInstance(Instance, this);
}

void MenuHUD::RateME() {
    GameGestor::Instance->Rateanos();
}

void MenuHUD::Continua() {
    // The cutscene state ends first, then the controls come back, and the game resumes last.
    InteractionManagerScript::Instance->EndCutscene(false);
    GameGestor::Instance->CVControlMenu(true);
    GameGestor::Instance->ResumeGame();
}

void MenuHUD::Continue() {
    GameGestor::Instance->SiQuiereVideo();
}

void MenuHUD::Cancela() {
    GameGestor::Instance->NoQuiereVideo();
}

void MenuHUD::ToMenu() {
    LoadLevelScript::Instance->LoadMenuFromGame();
}

}  // namespace umbravox
