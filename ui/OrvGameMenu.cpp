/*
 * Runs the in-game options menu: opening and closing it, and carrying settings between stored
 * preferences, widgets and the live game. Start reads the preferences, fills the widgets silently,
 * applies the values and only then attaches the toggle listeners. Later changes go the other way,
 * from widget to the running systems and, in several handlers, to the preferences. Closing through
 * deactivateMenu saves them, and the exits to the main menu and to the rating call use it too.
 */
#include "ui/OrvGameMenu.h"

#include "core/GameGestor.h"
#include "core/LoadLevelScript.h"
#include "core/Widgets.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "player/CamController.h"
#include "player/InputManager.h"
#include "player/TouchActions.h"
#include "settings/PrefKeys.h"
#include "ui/OrvHud.h"

namespace umbravox {

namespace {
// The touch controls are looked up on the HUD's own object. Null means no HUD or no such
// component, and callers then skip the touch panel.
TouchActions* TouchPanel() {
    OrvHud* hud = OrvHud::Instance.TryGet();
    return hud != nullptr ? hud->object().GetComponent<TouchActions>() : nullptr;
}
}  // namespace

void OrvGameMenu::OnCreate() {
    OrvMenu::OnCreate();
    // The base step may leave this object marked for destruction; going on would set up audio and
    // the canvas for an object about to vanish.
    if (object().isBeingDestroyed()) return;
    menuAudio = GetComponent<engine::AudioSource>();
    if (!menuAudio) {
        menuAudio = object().AddComponent<engine::AudioSource>();
        // The added source serves only the one-shot menu sound, so it must not start by itself.
        menuAudio->playOnAwake = false;
    }
    widget::Show(menuCanvas, false);
}

void OrvGameMenu::OnStart() {
    // A stored value under the minimum is replaced before it is read back, so the slider and the
    // look control both receive the corrected number.
    if (pref::Get(world(), pref::looksensitivity) < kLowestSensitivity)
        pref::Set(world(), pref::looksensitivity, kFirstSensitivity);
    const float sensitivity = pref::Get(world(), pref::looksensitivity);
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance.TryGet())
        interaction->changeMouseSensitivityFromMenu(sensitivity);
    if (!GetComponent<engine::AudioSource>()) engine::Log::Warning("Falta AudioSource");
    if (InputManager* input = InputManager::instance.TryGet()) {
        // Switches are stored as numbers: exactly 1 means on, anything else off.
        input->lookSmoothing = pref::Get(world(), pref::SuaveVer) == 1;
        input->useGamepad = pref::Get(world(), pref::GamePad) == 1;
    }
    // Filling the widgets without notification keeps this setup from being handled as a change
    // made by the player.
    LookSensitivity->SetValueWithoutNotify(sensitivity);
    if (pref::Has(world(), pref::alphra)) {
        Alphara->SetValueWithoutNotify(pref::Get(world(), pref::alphra));
        if (TouchActions* touch = TouchPanel()) touch->CambiaHud(Alphara->value());
    } else {
        // With nothing stored the slider only shows a default; the touch panel keeps its own look
        // and no preference is written.
        Alphara->SetValueWithoutNotify(kUnstoredAlpha);
    }
    tgBlack->SetIsOnWithoutNotify(pref::Get(world(), pref::FixedBlack) == 1);
    tgFog->SetIsOnWithoutNotify(pref::Get(world(), pref::Niebla) == 1);
    tgExq->SetIsOnWithoutNotify(pref::Get(world(), pref::HQExtreme) == 1);
    // Called by hand because the silent set above informs nobody. The listeners are attached
    // afterwards, so from then on each player change is applied.
    ToGLFog(tgFog->isOn());
    ToGLEX(tgExq->isOn());
    ToGLFixed(tgBlack->isOn());
    tgFog->AddListener([this](bool on) { ToGLFog(on); });
    tgExq->AddListener([this](bool on) { ToGLEX(on); });
    tgBlack->AddListener([this](bool on) { ToGLFixed(on); });
}

void OrvGameMenu::PlayMenuClip() {
    if (!menuOpen.empty()) menuAudio->PlayOneShot(menuOpen);
}

void OrvGameMenu::activateMenu() {
    // A repeated call while open must not replay the sound.
    if (menuActive) return;
    PlayMenuClip();
    widget::Show(menuCanvas, true);
    menuActive = true;
}

void OrvGameMenu::deactivateMenu() {
    if (menuActive) {
        pref::Save(world());  // what was changed in the menu outlives the session
        PlayMenuClip();
        widget::Show(menuCanvas, false);
        menuActive = false;
    }
    // Outside the test above on purpose of order: it runs after the canvas is hidden, and also
    // when the menu was already closed.
    if (InteractionManagerScript* interaction = InteractionManagerScript::Instance.TryGet())
        interaction->SalidaMenu();
}

void OrvGameMenu::ToMenu() {
    // Closing comes before the scene load, so the preferences are saved while this menu still
    // exists.
    deactivateMenu();
    LoadLevelScript::Instance->LoadMenuFromGame();
}

void OrvGameMenu::exitGameButtonPressed() {
    deactivateMenu();
    // Returns game time to normal speed, whatever scale was in force.
    world().SetTimeScale(1.f);
}

void OrvGameMenu::Openrul(const std::string&) {
    world().SetTimeScale(1.f);
    deactivateMenu();
    GameGestor::Instance->Rateanos();
}

void OrvGameMenu::ToGLFog(bool on) {
    // The game manager is the session's; in the menu scene there is none and the toggle only shows.
    if (GameGestor* game = GameGestor::Instance.TryGet()) game->ActivoNiebla(on);
}

void OrvGameMenu::ToGLEX(bool on) {
    // Of the three graphics toggles, only this one writes its preference here; the other two just
    // pass the state to GameGestor.
    pref::Set(world(), pref::HQExtreme, on ? 1 : 0);
    if (GameGestor* game = GameGestor::Instance.TryGet()) game->ActivoExtreme(on);
}

void OrvGameMenu::ToGLFixed(bool on) {
    if (GameGestor* game = GameGestor::Instance.TryGet()) game->FixBlacScreen(on);
}

void OrvGameMenu::OnChangedLookSensitivity() {
    pref::Set(world(), pref::looksensitivity, LookSensitivity->value());
    changeMouseSensitivity(LookSensitivity->value());
}

// Expects both the interaction manager and the camera controller to exist, so call it during play.
// It updates both and stores the amount for the next OnStart.
void OrvGameMenu::changeMouseSensitivity(float amount) {
    InteractionManagerScript::Instance->changeMouseSensitivityFromMenu(amount);
    pref::Set(world(), pref::looksensitivity, amount);
    CamController::instance->sensivityValue = amount;
}

// Applied on each change, so the touch controls preview the new value while the menu is open.
void OrvGameMenu::OnchangeAlphra() {
    pref::Set(world(), pref::alphra, Alphara->value());
    if (TouchActions* touch = TouchPanel()) touch->CambiaHud(Alphara->value());
}

void OrvGameMenu::RaeUS() {
    GameGestor::Instance->Rateanos();
}

void OrvGameMenu::toggleLookSmoothing(bool on) {
    InputManager::instance->lookSmoothing = on;
    // Stored as 1 or 0, the form OnStart compares against.
    pref::Set(world(), pref::SuaveVer, on ? 1 : 0);
}

void OrvGameMenu::toggleUseGamepad(bool on) {
    InputManager::instance->useGamepad = on;
    pref::Set(world(), pref::GamePad, on ? 1 : 0);
}

}  // namespace umbravox
