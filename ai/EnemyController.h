#pragma once
// A light enemy with its own five-state machine: it patrols its points, chases the player when it sees him
// and, on touching him, laughs, shows its text and vanishes for good. It never kills.
//
// - A scene component on the enemy, beside its NavMeshAgent and (for the off-screen sleep) its renderer.
//   The player is the registered player singleton, taken when enabled.
// - Its decisions run every 0.2 s; the idle pause counts frame time, so it lasts longer at higher frame
//   rates (with 0.25 s at 60 frames per second about 3 s).
// - Without patrol points it stands idle and warns once; without a player it does not scan and warns once.
// - Off screen it sleeps (its agent walks on to the last destination); back on screen it resumes.

#include <string>
#include <vector>

#include "platform/core/Component.h"
#include "platform/core/EnumNames.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"

namespace engine {
class NavMeshAgent;
class Object;
}  // namespace engine

namespace umbravox {

class AnimController;

enum class EnemyState { Idle = 0, Chase = 1, Patrol = 2, Sleep = 3, Dead = 4 };

class EnemyController : public engine::Component {
  public:
    static constexpr float kUpdatePeriod = 0.2f;  // s between decisions
    static constexpr float kIdleBudget = 0.25f;   // idle budget set on entering Idle

    float detectionRange = 10.f;   // = 10 // m, straight line: scanning range and sight ray length
    float attackRange = 2.f;       // = 2 // m, straight line: it touches the player
    float chaseSpeed = 1.9f;       // = 1.9 // m/s
    float patrolSpeed = 1.4f;      // = 1.4 // m/s
    float stoppingDistance = 1.f;  // = 1 // m, kept for the data; arrival uses the agent's own
    std::vector<engine::Ref<engine::Object>> patrolPoints;  // scene // walked in order
    engine::Ref<AnimController> myAnim;                     // scene // EC_Parado and EC_Correr
    EnemyState previousState = EnemyState::Idle;            // = Idle // the state before sleeping
    EnemyState currentState = EnemyState::Idle;             // = Idle
    engine::Ref<engine::Object> player;                     // the player, taken when enabled
    engine::Ref<engine::NavMeshAgent> navMeshAgent;         // its agent, taken when enabled
    int currentPatrolPointIndex = 0;                        // = 0
    float idleTime = 1.f;                                   // = 1 // idle budget
    engine::Vec3 lastKnownPlayerPosition{0.f};              // = zero // where it last saw the player
    std::string touchme;                                    // scene // key shown when it touches him
    std::string killed;                                     // scene // key shown when it is killed
    float angularSpeed = 5.f;                               // = 5 // turning blend per second
    float viewAngle = 90.f;                                 // = 90 // degrees, full sight cone
    int myLayerMask = 0;                                    // scene // layer bits the sight ray ignores
    bool soyVisible = false;                                // = false // its body is on screen

    void OnEnable() override;
    void OnLateUpdate() override;
    void OnBecameVisible() override;
    void OnBecameInvisible() override;

    void UpdateEnemy();  // timed: one decision
    void KillMe();       // scene events: its `killed` text, then it is finished
    void Desactiva();    // "vanish"; asleep for good

    // The state, with its entry effects.
    void SetState(EnemyState state);
    [[nodiscard]] bool PlayerVisible() const;

  private:
    void Scan();
    void ChaseStep();
    void PatrolStep();
    void Resume();
    [[nodiscard]] engine::Object* Player() const;
    [[nodiscard]] engine::Object* PatrolPoint() const;

    bool warnedNoPlayer_ = false;
    bool warnedNoPoints_ = false;
};

}  // namespace umbravox

template <>
struct engine::EnumNames<umbravox::EnemyState> {
    static constexpr const char* names[] = {"Idle", "Chase", "Patrol", "Sleep", "Dead"};
};
