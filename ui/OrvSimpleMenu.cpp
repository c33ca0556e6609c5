/*
 * Switches a child canvas on and off, with `menuActive` making repeated calls harmless. Creation
 * runs the base's single-instance check first, then finds the canvas and hides it.
 */
#include "ui/OrvSimpleMenu.h"

#include "core/Widgets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace umbravox {

void OrvSimpleMenu::OnCreate() {
    OrvMenu::OnCreate();
    // The base has marked a duplicate for destruction, so its set-up stops here.
    if (object().isBeingDestroyed()) return;
    menuCanvas = object().FindChild("MenuCanvas");
    if (!menuCanvas) {
        engine::Log::Warning(":: Cannot find MenuCanvas child object! Menu will not function.");
        return;
    }
    menuCanvas->SetActive(false);
}

void OrvSimpleMenu::activateMenu() {
    if (menuActive) return;
    // Without a canvas `menuActive` still changes.
    if (engine::Object* canvas = menuCanvas.TryGet()) canvas->SetActive(true);
    menuActive = true;
}

void OrvSimpleMenu::deactivateMenu() {
    if (!menuActive) return;
    if (engine::Object* canvas = menuCanvas.TryGet()) canvas->SetActive(false);
    menuActive = false;
}

void OrvSimpleMenu::exitGameButtonPressed() {
    widget::QuitApplication(world());
}

}  // namespace umbravox
