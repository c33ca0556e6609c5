/*
 * Turns on-screen button presses into calls on PlayerLinks and switches the panel's widgets on and
 * off. The visibility methods build on one another: UseControls includes Sentados, while
 * HideCirculo and DisableVideoBtn change subsets of what UseControls sets, so the last call wins.
 */
#include "player/TouchActions.h"

#include "platform/core/Object.h"
#include "player/PlayerLinks.h"
#include "player/PlayerPlatform.h"

namespace umbravox {

namespace {
void Show(const engine::Ref<engine::Object>& widget, bool on) {
    widget->SetActive(on);
}
}  // namespace

void TouchActions::DoGetAction() {
    Links(world()).GetHeldObject();
}

void TouchActions::DejarObjeto() {
    Links(world()).Depositar();
}

void TouchActions::Levantate() {
    Links(world()).Levantate();
}

void TouchActions::DoOpenMenu() {
    Links(world()).openMenu();
}

void TouchActions::DoOpenNotas() {
    Links(world()).openMenu();
}

void TouchActions::ActivaVideos() {
    Links(world()).ActivaVntVideo();
}

void TouchActions::ActRewPuzz() {
    Links(world()).ActVideoRew();
}

void TouchActions::Sentados(bool estado) {
    Show(btnTirar, estado);
    Show(btnActiva, estado);
    Show(btnCrouch, estado);
}

// btnUnDock and btnShoot are not touched here, so their visibility survives both calls.
void TouchActions::UseControls(bool estado) {
    Sentados(estado);
    SetImageEnabled(*basejoy, estado);
    Show(dragZone, estado);
    Show(btnMenu, estado);
    Show(btnVideoItem, estado);
    Show(btnVideoPuzz, estado);
}

void TouchActions::HideCirculo() {
    SetImageEnabled(*basejoy, false);
}

void TouchActions::DisableVideoBtn(bool activos) {
    Show(btnVideoItem, activos);
    Show(btnVideoPuzz, activos);
}

void TouchActions::CambiaHud(float value) {
    engine::Object* icon = btnTirar->Child(0);
    // Without a first child on btnTirar there is no colour to start from, and the whole HUD stays
    // as it was.
    if (icon == nullptr) return;
    engine::Vec4 color = ImageColor(*icon);
    // Only alpha is replaced: an icon of (1, 1, 1, 1) with value 0.4 gives (1, 1, 1, 0.4), which
    // is then applied to the widgets below.
    color.a = value;
    SetGraphicColor(*icon, color);
    SetGraphicColor(*btnMenu, color);
    for (const engine::Ref<engine::Object>& holder : {btnTirar, btnActiva, btnUnDock})
        Links(world()).RecolorHint(*holder, color);
    SetGraphicColor(*btnShoot, color);
    if (engine::Object* label = btnShoot->Child(0)) SetGraphicColor(*label, color);
    SetGraphicColor(*btnVideoItem, color);
    SetGraphicColor(*btnCrouch, color);
    SetGraphicColor(*basejoy, color);
    SetGraphicColor(*extjoy, color);
}

}  // namespace umbravox
