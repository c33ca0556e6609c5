#pragma once
// The gun of the final fight, on the player object: fires physical projectiles from `firePoint` along the
// view, counts its rounds on the shoot button's label and gets four more for each rewarded video watched.
//
// - The boss's arena gives it to the player when he walks in (LordArena.EquipaArma).
// - Shares the HUD's shoot button (TouchActions.btnShoot) with the tomato shotgun (GestorArma); a tap fires
//   only while the gun is equipped (Equipados, scene-wired), so a shotgun tap never asks for a video.
// - Enabling schedules CogeRef after 1 s (the HUD is built by then) and EnableShoot after 0.1 s. The click
//   listener is added once per button, however often the player is enabled.
// - Out of rounds, or tapped again within 0.1 s of a shot, it asks the advertising service for reward kind
//   5 (Reload). The advertising side hands that reward to RewardOn(player): a player object without this
//   component gets nothing.

#include <string>

#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/TemplateRef.h"

namespace umbravox {

class CameraShake;

class Disparando : public engine::Component {
  public:
    static constexpr float kRefDelay = 1.f;         // s after enabling: CogeRef
    static constexpr float kShotSpacing = 0.1f;     // s between two shots (also after enabling)
    static constexpr float kMuzzleSpeed = 10.f;     // m/s given to a projectile
    static constexpr float kShakeAmount = 0.5f;     // camera shake of a shot
    static constexpr float kShakeDuration = 0.25f;  // s
    static constexpr int kRoundsPerReward = 4;
    static constexpr int kReloadReward = 5;  // the advertising service's reward kind

    bool tengoBalas = false;                 // = false // ammunition has been rewarded
    engine::TemplateRef municion;            // scene // the projectile fired
    bool equipada = false;                   // = false // the gun is in hand
    std::string reloImg;                     // scene // button sprite: reload
    std::string shootImg;                    // scene // button sprite: shoot
    bool canShoot = false;                   // = false // 0.1 s spacing of shots
    engine::Ref<engine::Object> textShoot;   // found by CogeRef // the button's first child: `balas`
    int balas = 0;                           // = 0 // rounds left
    engine::Ref<engine::Object> btnDisparo;  // found by CogeRef // the shoot button
    engine::Ref<engine::Object> firePoint;   // scene // projectiles start here, as its children
    engine::Ref<CameraShake> camShake;       // found by CogeRef // on this object, else the rig's

    void CogeRef();
    void EnableShoot();
    void Disparo();  // the shoot button
    void Reload();   // asks for the reward video
    void Reward();   // four more rounds
    void Equipados(bool armaTengo);

    // The reload reward for `player`: its gun's Reward. False, and nothing happens, without a gun.
    static bool RewardOn(engine::Object& player);

    void OnEnable() override;
    void OnDestroy() override;

  private:
    void TakeButton();
    void SetButtonSprite(const std::string& sprite);
    void ShowRounds();

    engine::Ref<engine::Object> listenedButton_;  // the button our click listener is on
    int listenerId_ = -1;
};

}  // namespace umbravox
