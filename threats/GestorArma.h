#pragma once
// The tomato shotgun: put together from three parts found in the level, held like a carried object and fired
// at the centre of the screen with a 5 m hit test; an enemy hit is knocked out (StateController.Disparado).
// Its ammunition is the fill of the shoot button's image: each tap takes 0.05 of it (20 shots from full).
//
// - A scene component of the level. Before its first frame it takes the camera rig and the HUD's shoot
//   button and listens to its clicks once: each click fires (Disparo), then lowers the gauge (Shoot). The
//   HUD is a session template, which cannot name the level's objects, so the listener is added here.
// - Scene-wired: GetTrozo (a part picked up), EquipaMe, CojoEscopeta, TengoBalas and Reload. The weapon is
//   handed over once, at the third part or by EquipaMe.
// - A shot hides the button until VioVideo, TengoBalas or ReloadVideo shows it again; Disparo does nothing
//   while the player has no shotgun, since the final fight's gun shares the button.
// - Its own video reward (ReloadVideo) is not connected to the advertising service: reward kind 5 goes to
//   the player's gun (Disparando).

#include <vector>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Sequence.h"

namespace engine {
class Animator;
class Image;
}  // namespace engine

namespace umbravox {

class CamController;
class InteractablePickupScript;

class GestorArma : public engine::Component {
  public:
    static constexpr int kParts = 3;               // parts that make the weapon
    static constexpr float kGaugePerShot = 0.05f;  // fill taken by one tap
    static constexpr float kRange = 5.f;           // m of the hit test
    static constexpr float kShotLength = 0.5f;     // s a shot is in progress
    static constexpr float kHandOverDelay = 0.5f;  // s from the last part to the weapon in hand
    static constexpr float kDoneTextDelay = 4.f;   // s from then to "weaDone"
    static constexpr int kReloadReward = 5;        // the advertising service's reward kind

    int trozosPick = 0;                                    // = 0 // parts picked up
    engine::Ref<InteractablePickupScript> escopeta;        // scene // the assembled weapon, held
    engine::Ref<engine::Animator> escoAnim;                // scene // "ShootTomato", "ReloadTomato"
    std::vector<engine::Ref<engine::Object>> partsEscope;  // scene // the part objects in the level
    bool tengoBalas = false;                               // = false // ammunition granted
    bool isShooting = false;                               // = false // a shot is in progress
    bool tengoArma = false;                                // = false // the player has the weapon
    engine::Ref<engine::Image> amountBalas;                // found at start // the gauge (button image fill)
    engine::Ref<CamController> mCamara;                    // found at start // the camera rig
    engine::Ref<engine::Object> btnShot;                   // found at start // the shoot button

    void MOnEnable();
    void GetTrozo();
    void EquipaMe();
    void TengoEscopeta(bool activado);
    void CojoEscopeta(bool tengo);
    void MDropArma();
    void VioVideo();
    void Shoot();
    void Disparo();
    void AnimaShoot();
    void FinShoot();
    void Reloading();
    void TengoBalas();
    void ReloadVideo();
    void Reload();

    void OnStart() override { MOnEnable(); }
    void OnDestroy() override;

  private:
    engine::Sequence TakeWeapon();
    void GiveWeaponOnce();

    bool handedOver_ = false;  // the take-weapon sequence has run
    int listenerId_ = -1;
};

}  // namespace umbravox
