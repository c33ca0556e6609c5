/*
 * Adds an on/off state to a menu button: a click raises an event, flips the state and redraws,
 * while ForceToggleState only sets and redraws.
 */
#include "ui/MenuToggle.h"

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/ui/Image.h"

namespace umbravox {

void MenuToggle::OnCreate() {
    OrvMenuButton::OnCreate();
    engine::Object* icon = object().FindChild("ToggleIcon");
    if (icon != nullptr) myIcon = icon->GetComponent<engine::Image>();
    if (!myIcon)
        engine::Log::Error(":: Missing Image child component 'ToggleIcon'. A toggle shows its state there.");
}

void MenuToggle::ShowIcon() {
    if (engine::Image* icon = myIcon.TryGet()) icon->SetSprite(toggledOn ? toggleOnImage : toggleOffImage);
}

void MenuToggle::executeClick() {
    // From off, a highlighted click raises ToggleOnEvent while `toggledOn` is still false, then
    // sets it true and shows `toggleOnImage`.
    if (!highlighted) return;
    PlayClick();
    // The event runs before the state changes, as the scene's handlers expect.
    (toggledOn ? ToggleOffEvent : ToggleOnEvent).Invoke();
    toggledOn = !toggledOn;
    ShowIcon();
}

void MenuToggle::ForceToggleState(bool on) {
    toggledOn = on;
    ShowIcon();
}

}  // namespace umbravox
