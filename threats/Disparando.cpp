/*
 * Fires the projectile gun from the HUD's shared shoot button and keeps that button's sprite and
 * label in step with the round count. A tap runs Disparo, which either spends a round or turns
 * into a reload request; the reward comes back later through RewardOn and adds rounds. Equipados,
 * Reload and Reward each fetch the button themselves when it is not set, since they can run before
 * the delayed CogeRef.
 */
#include "threats/Disparando.h"

#include "core/Widgets.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"
#include "platform/physics/Rigidbody.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "player/CamController.h"
#include "player/CameraShake.h"
#include "player/PlayerLinks.h"
#include "player/TouchActions.h"
#include "services/InstanceADS.h"
#include "threats/ViewRay.h"

namespace umbravox {

void Disparando::OnEnable() {
    Invoke("CogeRef", kRefDelay);
    Invoke("EnableShoot", kShotSpacing);
}

void Disparando::OnDestroy() {
    // The button belongs to the HUD and may already be gone, so the handle is tested before the
    // listener is taken off.
    if (engine::Object* button = listenedButton_.TryGet())
        if (auto* b = button->GetComponent<engine::Button>()) b->RemoveListener(listenerId_);
}

void Disparando::TakeButton() {
    engine::Object* hud = Links(world()).HudObject();
    auto* touch = hud != nullptr ? hud->GetComponent<TouchActions>() : nullptr;
    if (touch == nullptr) throw engine::MissingReference("the HUD's TouchActions", false);
    btnDisparo = touch->btnShoot.Get();
}

void Disparando::CogeRef() {
    TakeButton();
    engine::Object& button = *btnDisparo;
    widget::Show(btnDisparo, false);
    // Every enable of the player comes here again; a second listener would fire twice per tap.
    if (listenedButton_.TryGet() != &button) {
        if (auto* b = button.GetComponent<engine::Button>()) {
            // The listener keeps a handle and tests it on each click, so a tap after this
            // component is gone does nothing.
            engine::Ref<Disparando> self = this;
            listenerId_ = b->AddListener([self] {
                if (Disparando* gun = self.TryGet()) gun->Disparo();
            });
            listenedButton_ = &button;
        } else {
            engine::Log::Warning("Disparando: the shoot button '" + button.name() + "' has no Button");
        }
    }
    textShoot = button.Child(0);
    camShake = GetComponent<CameraShake>();
    if (!camShake && CamController::instance) camShake = CamController::instance->GetComponent<CameraShake>();
    ShowRounds();
}

void Disparando::EnableShoot() {
    canShoot = true;
}

void Disparando::ShowRounds() {
    widget::SetText(textShoot, std::to_string(balas));
}

void Disparando::SetButtonSprite(const std::string& sprite) {
    if (auto* image = btnDisparo->GetComponent<engine::Image>()) image->SetSprite(sprite);
}

void Disparando::Disparo() {
    // The shotgun shares the button: a tap is this gun's only while it is in hand.
    if (!equipada) return;
    if (balas <= 0 || !canShoot) {
        Reload();
        return;
    }
    --balas;
    canShoot = false;
    // When the count goes from 1 to 0 the button changes at once, so the player sees the reload
    // sprite before the tap that asks for more.
    if (balas == 0) SetButtonSprite(reloImg);
    ShowRounds();
    Invoke("EnableShoot", kShotSpacing);

    const engine::Ray aim = ScreenCentreRay(world());
    engine::Object& muzzle = *firePoint;
    engine::Object* shot =
        municion ? world().Instantiate(municion, muzzle.Position(), muzzle.Rotation(), &muzzle) : nullptr;
    if (shot == nullptr) {
        engine::Log::Warning("Disparando: '" + object().name() + "' has no projectile in 'municion'");
    } else if (auto* body = shot->GetComponent<engine::Rigidbody>()) {
        // The projectile starts at the muzzle but takes the direction of the screen-centre ray, so
        // its path runs parallel to that ray.
        body->velocity = aim.direction * kMuzzleSpeed;
    }
    camShake->ShakeCaller(kShakeAmount, kShakeDuration);
    Links(world()).SoundSonido("Laser");
}

void Disparando::Reload() {
    if (!btnDisparo) TakeButton();
    SetButtonSprite(reloImg);
    InstanceADS::Instance->PideVideoRew(kReloadReward);
}

void Disparando::Reward() {
    tengoBalas = true;
    if (!btnDisparo) TakeButton();
    SetButtonSprite(shootImg);
    balas += kRoundsPerReward;
    // A reward can arrive before CogeRef has found the label, and ShowRounds needs it. Rounds add
    // to what is left: 2 become 6.
    if (!textShoot) textShoot = btnDisparo->Child(0);
    ShowRounds();
}

void Disparando::Equipados(bool armaTengo) {
    if (!btnDisparo) TakeButton();
    widget::Show(btnDisparo, armaTengo);
    equipada = armaTengo;
    if (armaTengo) SetButtonSprite(balas > 0 ? shootImg : reloImg);
}

bool Disparando::RewardOn(engine::Object& player) {
    Disparando* gun = player.GetComponent<Disparando>();
    if (gun == nullptr) return false;
    gun->Reward();
    return true;
}

}  // namespace umbravox
