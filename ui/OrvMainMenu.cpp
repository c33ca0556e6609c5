/*
 * Looks up the title panel's parts by object name, once at start, and keeps them for the dialog
 * methods. The lookup goes from the canvas downwards, so without the canvas nothing below it is
 * searched. Showing the confirmation panel only activates it, while hiding it also enables the new
 * game and quit buttons again.
 */
#include "ui/OrvMainMenu.h"

#include "core/Widgets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Text.h"
#include "ui/OrvMenuButton.h"

namespace umbravox {

void OrvMainMenu::OnStart() {
    menuCanvas = object().FindChild("MenuCanvas");
    engine::Object* error = menuCanvas ? menuCanvas->FindChild("ErrorText") : nullptr;
    if (error != nullptr) errorText = error->GetComponent<engine::Text>();
    if (!menuCanvas || !errorText)
        engine::Log::Warning(":: Cannot find MenuCanvas or ErrorText! Did you rename or remove them?");
    if (!menuCanvas) return;

    // Buttons are matched by object name; if two share a name, the later one in the list is kept.
    for (OrvMenuButton* button : menuCanvas->GetComponentsInChildren<OrvMenuButton>(true)) {
        const std::string& name = button->object().name();
        if (name == "NewGameButton") newGameButton = button;
        if (name == "ContinueGameButton") continueGameButton = button;
        if (name == "QuitGameButton") quitGameButton = button;
    }
    if (!newGameButton || !continueGameButton || !quitGameButton)
        engine::Log::Warning(
            ":: Cannot find one or more of the menu buttons! Did you rename or remove them?");

    newGameConfirmationPanel = menuCanvas->FindChild("NewGameConfirmationPanel");
    if (!newGameConfirmationPanel) {
        engine::Log::Warning(":: Cannot find one or more of the menu panels! Did you rename or remove them?");
    } else {
        // The panel is active while its buttons are collected and ends inactive, whatever state
        // the scene gave it.
        newGameConfirmationPanel->SetActive(true);
        newGameConfirmationButtons.clear();
        for (OrvMenuButton* button : newGameConfirmationPanel->GetComponentsInChildren<OrvMenuButton>(true))
            newGameConfirmationButtons.emplace_back(button);
        newGameConfirmationPanel->SetActive(false);
    }
    RefreshButtons();
}

// Goes through enableButton, which also puts the regular tint back. A button that was not found is
// skipped.
void OrvMainMenu::RefreshButtons() {
    if (OrvMenuButton* button = newGameButton.TryGet()) button->enableButton();
    if (OrvMenuButton* button = quitGameButton.TryGet()) button->enableButton();
}

void OrvMainMenu::showNewGameConfirmationDialog() {
    newGameConfirmationPanel->SetActive(true);
}

void OrvMainMenu::hideNewGameConfirmationDialog() {
    newGameConfirmationPanel->SetActive(false);
    RefreshButtons();
}

void OrvMainMenu::exitGame() {
    widget::QuitApplication(world());
}

}  // namespace umbravox
