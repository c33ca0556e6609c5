#pragma once
// The boss of the final fight, with a small state machine of his own: he waits, runs to the patrol point
// nearest the player, shoots at him, then reloads; only while reloading can he be hurt, and the fifth such
// hit ends the fight (the level flow's FinLordDead, the long ending). Within `distaJump` of the player he
// catches him with a capture of his own and the death goes to the game manager's death rule.
//
// - A scene component on the boss (agent, animator, kinematic body and collider). The fight starts 3 s after
//   his first frame (DelayStart): every other enemy is taken off the board for good (HideAllController).
// - A cycle: `idleTime` idle, the run, `attackTime` attacking, `attackTime` reloading (the red blinking runs
//   `reloadTime`); a hit in the reload sends him to `Damaged` for `attackTime`. A hit at any other time only
//   mocks the player.
// - Hits: a collision with a projectile tagged `hitTag` calls TakeDamage (scene events may call it too).
// - His clips call Shoot (during "launch") and QuitaRigid (during "Susto2").
// - After a continue the game manager calls UseIdle; `hitsReceived` is kept, so landed hits still count.
// - The game manager, the sound manager's flat sounds and the black cover are reached through the player
//   links (player/PlayerLinks.h); the director and the level flow through their instances.

#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"
#include "platform/core/TemplateRef.h"
#include "threats/LordStats.h"

namespace engine {
class Animator;
class NavMeshAgent;
class ParticleSystem;
class Renderer;
}  // namespace engine

namespace umbravox {

class CamController;
class CameraShake;
class Salud;

class CustomLord : public engine::Component {
  public:
    enum class EnemyState { Idle = 0, Patrol = 1, Attack = 2, Reload = 3, Damaged = 4, JumpScare = 5 };

    static constexpr float kStartDelay = 3.f;        // s from his first frame to the fight
    static constexpr float kFade = 0.2f;             // s of his cross-fades
    static constexpr float kHitFade = 0.1f;          // s of the cross-fade to "Damaged"
    static constexpr float kArrival = 0.4f;          // m from the patrol point that counts as there
    static constexpr float kFacingDelay = 0.5f;      // s into the attack before he turns to the player
    static constexpr float kTurnRate = 12.f;         // 1/s: fraction of the turn per second when running
    static constexpr float kBlinkStep = 0.25f;       // s between two colour changes while reloading
    static constexpr int kLastHit = 4;               // hits before the one that ends the fight
    static constexpr float kPullStartDelay = 0.01f;  // s before the capture's camera pull

    std::vector<engine::Ref<engine::Object>> patrolPoints;  // scene // the points he runs to
    float stateTimer = 0.f;                                 // = 0 s in the current timed state
    EnemyState currentState = EnemyState::Patrol;           // = Patrol
    int hitsReceived = 0;                                   // = 0 // hits in a reload; kept across continues
    engine::Ref<engine::NavMeshAgent> mAgent;               // scene
    engine::Ref<engine::Animator> mAnim;                    // scene
    bool actived = false;                                   // = false // the fight runs
    engine::Ref<engine::Object> playeruco;                  // found at the fight's start // the player
    engine::Ref<Salud> playerSalud;              // found at the fight's start // read for `muriendo`
    engine::Ref<CameraShake> camShake;           // scene, else the rig's
    engine::Ref<CamController> gameCamera;       // found at the fight's start
    float elapsedTime = 0.f;                     // = 0 s // progress of the capture's camera pull
    float waitTime = 0.35f;                      // = 0.35 s // length of that pull
    engine::Ref<engine::Object> boneCamera;      // scene // the camera's bone in his capture
    float idleTime = 4.f;                        // = 4 s of Idle
    float attackTime = 4.f;                      // = 4 s of Attack, Reload and Damaged
    float reloadTime = 4.f;                      // = 4 s of the red blinking
    float distaJump = 1.5f;                      // = 1.5 m // straight-line catch distance
    engine::AssetRef<LordStats> lordStats;       // scene // gives `patrolSpeed`
    float shootSpeed = 2.f;                      // = 2 m/s of his projectiles
    engine::Ref<engine::Object> nextPatrol;      // = none // the point he runs to
    engine::Ref<engine::Renderer> mSkin;         // scene // body
    engine::Ref<engine::Renderer> mSkinHand;     // scene // hand
    engine::Color matNormal{1.f};                // scene // "_Color" of his normal look
    engine::Color matRojo{1.f, 0.f, 0.f, 1.f};   // scene // "_Color" of the red blink
    engine::Ref<engine::ParticleSystem> FXImmo;  // scene // a wasted hit
    engine::Ref<engine::ParticleSystem> FXHit;   // scene // a hit that counts
    engine::Ref<engine::Object> ReloadFx;        // scene // shown while he reloads
    engine::TemplateRef projectilePrefab;        // scene // his projectile
    engine::Ref<engine::Object> handPos;         // scene // where his projectiles appear
    std::string hitTag = "Bullet";               // = "Bullet" // projectiles that hurt him
    float damagedTime = 4.f;                     // kept for the designers; not read
    float patrolSpeed = 2.f;
    int lifes = 5;
    std::vector<engine::AssetRef<LordStats>> statsByDifficulty;

    void UseIdle();
    void TakeDamage();
    void Shoot();
    void QuitaRigid();
    engine::Sequence SecuenciaAtaque();
    [[nodiscard]] engine::Object* FindClosest() const;
    void DelayStart();

    void OnStart() override;
    void OnUpdate() override;
    void OnLateUpdate() override;
    void OnCollisionEnter(const engine::CollisionContact& contact) override;

  private:
    void IdleStep();
    void CatchCheck();
    void PatrolStep();
    void FacePlayer();
    void AttackStep();
    void ReloadStep();
    void DamagedStep();
    void ResumeAgent();
    void SetLook(const engine::Color& color);
    void Capture();
    engine::Sequence Blink();
    engine::Sequence CameraPull();
};

}  // namespace umbravox

template <>
struct engine::EnumNames<umbravox::CustomLord::EnemyState> {
    static constexpr const char* names[] = {"Idle", "Patrol", "Attack", "Reload", "Damaged", "JumpScare"};
};
