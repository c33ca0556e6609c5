/*
 * Runs the shotgun from collected parts to fired shots. Either the third part or EquipaMe starts
 * one hand-over sequence, which puts the weapon in the player's hands and sets tengoArma, the flag
 * that lets Disparo fire and VioVideo show the button. Each click then runs Disparo for the hit
 * test and Shoot for the gauge. The gauge is the button image's own fill, so ammunition and its
 * display share one value.
 */
#include "threats/GestorArma.h"

#include <string>

#include "ai/StateController.h"
#include "audio/AudioCalls.h"
#include "core/GameGestor.h"
#include "core/Widgets.h"
#include "interaction/InteractablePickupScript.h"
#include "interaction/InteractionManagerScript.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Physics.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/CamController.h"
#include "player/PlayerLinks.h"
#include "player/TouchActions.h"
#include "services/InstanceADS.h"
#include "threats/ViewRay.h"

namespace umbravox {

namespace {
constexpr const char* kTakeWeapon = "TakeWeapon";
}  // namespace

void GestorArma::MOnEnable() {
    mCamara = CamController::instance;
    engine::Object* hud = Links(world()).HudObject();
    auto* touch = hud != nullptr ? hud->GetComponent<TouchActions>() : nullptr;
    if (touch == nullptr) throw engine::MissingReference("the HUD's TouchActions", false);
    btnShot = touch->btnShoot.Get();
    amountBalas = btnShot->GetComponent<engine::Image>();
    if (auto* button = btnShot->GetComponent<engine::Button>()) {
        engine::Ref<GestorArma> self = this;
        // Disparo comes first, so the shot is handled before its ammunition is taken from the
        // gauge. The handle is tested because the HUD's button can outlive this level component.
        listenerId_ = button->AddListener([self] {
            if (GestorArma* weapon = self.TryGet()) {
                weapon->Disparo();
                weapon->Shoot();
            }
        });
    }
}

void GestorArma::OnDestroy() {
    if (engine::Object* button = btnShot.TryGet())
        if (auto* b = button->GetComponent<engine::Button>()) b->RemoveListener(listenerId_);
}

// [SECTION] Parts and hand-over

void GestorArma::GetTrozo() {
    ++trozosPick;
    GameGestor::Instance->SacaTextoLimpio(widget::Localize(world(), "weaPart") + ": " +
                                          std::to_string(trozosPick) + "/" + std::to_string(kParts));
    // The text counts 1/3, 2/3, 3/3, and the hand-over starts with the third.
    if (trozosPick == kParts) GiveWeaponOnce();
}

void GestorArma::EquipaMe() {
    for (engine::Ref<engine::Object>& part : partsEscope)
        if (engine::Object* o = part.TryGet()) o->SetActive(false);
    GiveWeaponOnce();
}

void GestorArma::GiveWeaponOnce() {
    if (handedOver_) return;
    // Set before the sequence starts, so another call during its 0.5 s wait cannot start a second
    // hand-over.
    handedOver_ = true;
    StartSequence(TakeWeapon(), kTakeWeapon);
}

engine::Sequence GestorArma::TakeWeapon() {
    co_await engine::Wait(kHandOverDelay);
    InteractionManagerScript& hands = *InteractionManagerScript::Instance;
    // The hands are emptied first, because the shotgun is held in the same way as any carried
    // object.
    if (hands.getHeldObject() != nullptr) hands.DropToMaquinas();
    hands.holdObjectFromGameLoad(escopeta.Get());
    TengoEscopeta(true);
    co_await engine::Wait(kDoneTextDelay);
    GameGestor::Instance->SacaTexto("weaDone");
}

void GestorArma::TengoEscopeta(bool activado) {
    tengoArma = activado;
    VioVideo();
}

void GestorArma::CojoEscopeta(bool tengo) {
    // With false, VioVideo returns early because tengoArma is already cleared, so hiding the
    // button is left to MDropArma.
    TengoEscopeta(tengo);
    if (!tengo) MDropArma();
}

void GestorArma::MDropArma() {
    tengoArma = false;
    widget::Show(btnShot, false);
}

void GestorArma::VioVideo() {
    // Without the shotgun the button is left as it is, neither shown nor hidden, because the other
    // gun may be using it.
    if (!tengoArma) return;
    widget::Show(btnShot, amountBalas->fillAmount() > 0.f);
}

// [SECTION] Shots and ammunition

void GestorArma::Shoot() {
    engine::Image& gauge = *amountBalas;
    if (gauge.fillAmount() > 0.f)
        gauge.SetFillAmount(gauge.fillAmount() - kGaugePerShot);
    else
        widget::Show(btnShot, false);
}

void GestorArma::Disparo() {
    // The final fight's gun shares the button: without the shotgun a tap is not this weapon's.
    if (isShooting || !tengoArma) return;
    AnimaShoot();
    isShooting = true;
    // FinShoot ends the shot after 0.5 s but does not bring the button back; that takes a later
    // call to VioVideo, TengoBalas or ReloadVideo.
    widget::Show(btnShot, false);
    const engine::Ray aim = ScreenCentreRay(world());
    const auto hit = engine::Physics::Raycast(world(), aim.origin, aim.direction, kRange);
    if (!hit || hit->object == nullptr || !hit->object->CompareTag("Ghoul")) return;
    // The ray may hit a child of the enemy, such as a limb, so the controller is looked up on the
    // root object.
    if (auto* enemy = hit->object->Root()->GetComponent<StateController>()) enemy->Disparado();
}

void GestorArma::AnimaShoot() {
    escoAnim->Play("ShootTomato");
    audio::PlayFlat(world(), "Disparo", 1.f, 1.f);
    Invoke("FinShoot", kShotLength);
}

void GestorArma::FinShoot() {
    isShooting = false;
}

void GestorArma::Reloading() {
    escoAnim->Play("ReloadTomato");
    audio::PlayFlat(world(), "Reload", 1.f, 1.f);
}

void GestorArma::TengoBalas() {
    tengoBalas = true;
    isShooting = false;
    if (!tengoArma) return;
    // This grant does not refill the gauge, so the button appears only if some fill is left.
    VioVideo();
    Reloading();
}

void GestorArma::ReloadVideo() {
    // The fill must be restored before VioVideo, which reads it to decide whether the button is
    // shown.
    amountBalas->SetFillAmount(1.f);
    tengoBalas = true;
    VioVideo();
    isShooting = false;
    Reloading();
}

void GestorArma::Reload() {
    InstanceADS::Instance->PideVideoRew(kReloadReward);
}

}  // namespace umbravox
