#include "player/TouchActions.h"

#include "platform/core/Object.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "player/PlayerLinks.h"
#include "player/PlayerPlatform.h"
#include "ui/UIHint.h"

namespace umbravox {

namespace {
void Show(const engine::Ref<engine::Object>& widget, bool on) {
    widget->SetActive(on);
}

void RecolorHint(const UIHint& hint, const engine::Vec4& color) {
    hint.hintText->color = color;
    hint.myIcons->color = color;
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
    if (icon == nullptr) return;
    engine::Vec4 color = ImageColor(*icon);
    color.a = value;
    SetGraphicColor(*icon, color);
    SetGraphicColor(*btnMenu, color);
    for (const engine::Ref<engine::Object>& holder : {btnTirar, btnActiva, btnUnDock}) {
        if (const UIHint* hint = holder->GetComponent<UIHint>()) RecolorHint(*hint, color);
    }
    SetGraphicColor(*btnShoot, color);
    if (engine::Object* label = btnShoot->Child(0)) SetGraphicColor(*label, color);
    SetGraphicColor(*btnVideoItem, color);
    SetGraphicColor(*btnCrouch, color);
    SetGraphicColor(*basejoy, color);
    SetGraphicColor(*extjoy, color);
}

}  // namespace umbravox
