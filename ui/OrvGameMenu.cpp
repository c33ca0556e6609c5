#include "ui/OrvGameMenu.h"

#include "core/LoadLevelScript.h"
#include "core/Widgets.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void OrvGameMenu::OnCreate() {
    OrvMenu::OnCreate();
    menuAudio = GetComponent<engine::AudioSource>();
    if (!menuAudio) {
        menuAudio = object().AddComponent<engine::AudioSource>();
        menuAudio->playOnAwake = false;
    }
    widget::Show(menuCanvas, false);
}

void OrvGameMenu::PlayMenuClip() {
    if (!menuOpen.empty()) menuAudio->PlayOneShot(menuOpen);
}

void OrvGameMenu::activateMenu() {
    if (menuActive) return;
    PlayMenuClip();
    widget::Show(menuCanvas, true);
    menuActive = true;
}

void OrvGameMenu::deactivateMenu() {
    if (menuActive) {
        PlayMenuClip();
        widget::Show(menuCanvas, false);
        menuActive = false;
    }
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance.TryGet())
        interaction->SalidaMenu();
}

void OrvGameMenu::ToMenu() {
    deactivateMenu();
    LoadLevelScript::Instance->LoadMenuFromGame();
}

void OrvGameMenu::exitGameButtonPressed() {
    deactivateMenu();
    world().SetTimeScale(1.f);
}

}  // namespace umbravox
