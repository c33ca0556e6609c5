/*
 * Keeps the flashlight's on/off state and battery count and mirrors them on the HUD button.
 * OnStart schedules SetUp, which sets canPlay and fills the HUD handles; the key is ignored until
 * then. Button and key both end in SwitchFlash, which checks permission, then batteries, before it
 * toggles. Each HUD handle is tested where it is used, so the light and the count keep working
 * when no touch panel was found.
 */
#include "player/FlashLight.h"

#include <string>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerLinks.h"
#include "player/TouchActions.h"
#include "settings/PrefKeys.h"

namespace umbravox {

namespace {

TouchActions* TouchPanel(engine::World& world) {
    engine::Object* hud = Links(world).HudObject();
    return hud != nullptr ? hud->GetComponent<TouchActions>() : nullptr;
}

}  // namespace

void FlashLight::OnStart() {
    Invoke("SetUp", kSetUpDelay);
}

void FlashLight::SetUp() {
    // Set before the panel is looked up, so the key works even if the return below leaves the
    // button handles empty.
    canPlay = true;
    TouchActions* panel = TouchPanel(world());
    if (panel == nullptr) {
        engine::Log::Warning("FlashLight: no HUD touch panel; the flashlight works by key only");
        return;
    }
    if (engine::Object* button = panel->btnImageFlashLight.TryGet()) {
        flashLightBtn = button->GetComponent<engine::Button>();
        imgFlash = button->GetComponent<engine::Image>();
    }
    if (engine::Object* label = panel->txtBatery.TryGet()) txtBatery = label->GetComponent<engine::Text>();
    if (engine::Button* button = flashLightBtn.TryGet()) {
        // The id test keeps a repeated SetUp from adding a second listener; two would toggle twice
        // per click and leave the light as it was.
        if (clickListener_ < 0) clickListener_ = button->AddListener([this] { SwitchFlash(); });
    } else {
        engine::Log::Warning("FlashLight: the HUD's flashlight button has no Button to press");
    }
}

void FlashLight::OnDestroy() {
    // The listener captures this component, so it must come off a button that outlives it.
    if (engine::Button* button = flashLightBtn.TryGet(); button != nullptr && clickListener_ >= 0)
        button->RemoveListener(clickListener_);
    clickListener_ = -1;
}

void FlashLight::OnUpdate() {
    if (!canPlay || !tengoFlashLight) return;
    const auto* input = world().GetSystem<engine::InputSystem>();
    if (input != nullptr && input->GetKeyDown(kKey)) SwitchFlash();
}

void FlashLight::SwitchFlash() {
    PlayerLinks& links = Links(world());
    // Played before the checks, so a refused press is heard too.
    links.SoundSonido(kSound);
    if (!puedeUsarla) {
        links.SacaTexto(kHintNotHere);
        return;
    }
    // Tested whichever way the switch would go: at 0 a press never reaches the toggle below.
    if (qtBatery <= 0) {
        links.PideVideoRew(kRewardKind);
        return;
    }
    linterOn = !linterOn;
    ShowLight(linterOn);
    links.CyborgCiego(!linterOn);
}

void FlashLight::ApagaFlash() {
    linterOn = false;
    ShowLight(false);
}

void FlashLight::CogeFlashLight() {
    // Sets the count and does not add to it: a player with 3 batteries ends with 10, not 13.
    qtBatery = 10;
    tengoFlashLight = true;
    if (TouchActions* panel = TouchPanel(world())) {
        if (engine::Object* cooldown = panel->flashGreyCoutdown.TryGet()) cooldown->SetActive(true);
    }
    ShowLabelHolder();
    if (engine::Image* image = imgFlash.TryGet()) image->SetEnabled(true);
}

void FlashLight::PickBatery() {
    ShowLabelHolder();
    ++qtBatery;
    // False leaves the fill amount as it is, so a cool-down in progress stays visible;
    // TengoBateria and OnlyIncreaseBatery reset it to full.
    SetIcon(lanterBatery, false);
    ShowCount();
    pref::Set(world(), pref::qtBatery, qtBatery);
    pref::Save(world());
}

void FlashLight::TengoBateria() {
    if (engine::Button* button = flashLightBtn.TryGet()) button->SetEnabled(true);
    linterOn = false;  // the light object is left as it is: the next press only marks it on again
    ++qtBatery;
    ShowCount();
    SetIcon(lanterBatery, true);
}

void FlashLight::OnlyIncreaseBatery() {
    // Keeps the count from going below 0. Spending the last one goes from 1 to 0 and still sets
    // the battery sprite; the video icon comes from NoBateria.
    if (qtBatery <= 0) return;
    --qtBatery;
    ShowCount();
    pref::Set(world(), pref::qtBatery, qtBatery);
    SetIcon(lanterBatery, true);
}

void FlashLight::NoBateria() {
    linterOn = false;
    ShowLight(false);
    SetIcon(videoLanter, true);
}

void FlashLight::ShowLight(bool on) {
    if (engine::Object* light = obFlash.TryGet()) light->SetActive(on);
}

void FlashLight::ShowCount() {
    if (engine::Text* label = txtBatery.TryGet()) label->SetText(std::to_string(qtBatery));
}

void FlashLight::SetIcon(const std::string& sprite, bool fill) {
    if (engine::Image* image = imgFlash.TryGet()) {
        image->SetSprite(sprite);
        if (fill) image->SetFillAmount(1.f);
    }
}

void FlashLight::ShowLabelHolder() {
    engine::Text* label = txtBatery.TryGet();
    // Activates the label's parent, not the label; without a label or a parent nothing happens.
    if (engine::Object* holder = label != nullptr ? label->object().parent() : nullptr)
        holder->SetActive(true);
}

}  // namespace umbravox
