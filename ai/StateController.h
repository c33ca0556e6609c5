#pragma once
// The state machine of one enemy that walks the navigation mesh (the boss-kind girl, the two worker-kind
// guards, the cyborg), and the operations the rest of the game calls on that enemy.
//
// - A scene component on the enemy object, beside its NavMeshAgent. The states, actions and decisions are
//   shared data assets (State, AiAction, Decision); this class holds the per-enemy runtime state they read
//   and write.
// - The kind is three flags, not subclasses: a fresh controller is boss kind (`imBoss`); workers and the
//   cyborg clear it in the scene.
// - Tick (NoUpdate): a repeating timed call every 0.01 s from 1 s after start, so at most once per frame and
//   frozen at time scale 0. It starts a pending capture (a range reached while another enemy captures is
//   dropped), then runs the current state's actions and transitions while `aiActive`.
// - TransitionToState is the one place the state changes (see the rule beside it); every change is reported
//   to the state listeners (the program's transcript).
// - After each frame (OnLateUpdate): wall avoidance during the capture lunge, the inactive enemy held in
//   `StCinema`, and the body turned toward the agent's steering target (the agent never turns it).
// - Timed sequences, each stopped before it is started again: the stun "ReStunned", the revive "Revivir"
//   and the door opening "Door". Revivido stops the first two.
// - Callers: actions and decisions (ai/), the director GestorIA, the capture JumpScare, the weapons, the
//   hacking puzzle and scene event lists (the operations registered in AiTypes.cpp).

#include <functional>
#include <string>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/Sequence.h"
#include "platform/navigation/NavTypes.h"

namespace engine {
class Animator;
class NavMeshAgent;
}  // namespace engine

namespace umbravox {

class AnimController;
class EnemyStats;
class JumpScare;
class LookDecision;
class State;

class StateController : public engine::Component {
  public:
    static constexpr float kTickPeriod = 0.01f;      // s between AI ticks
    static constexpr float kTickFirstDelay = 1.f;    // s after the first frame
    static constexpr float kStartDelay = 0.25f;      // s after the first frame: NOStart
    static constexpr float kWarpSettleDelay = 0.2f;  // s after SetupAI: WaitAgentWarp
    static constexpr float kSetupPoseWait = 120.f;   // s: a worker's pose at its piano
    static constexpr float kDoorWait = 1.252f;       // s the door takes to open
    static constexpr float kGiveUpBlind = 5.f;       // s blind after giving up a chase: SigoMirando
    static constexpr float kStunLead = 1.f;          // s before the stun countdown shows
    static constexpr float kRecoveryPoseWait = 2.f;  // s: the pose after getting up
    static constexpr float kWallRayExtra = 1.5f;     // m beyond the body's height scale
    static constexpr int kWallLayerA = 14;           // layers that turn the capture lunge
    static constexpr int kWallLayerB = 19;

    // [SECTION] Fields (declared order; "scene" means set on the enemy and never written by the logic)
    engine::AssetRef<EnemyStats> enemyStats;    // scene // the stats in force; replaced by SetStats
    engine::AssetRef<EnemyStats> ghostStat;     // scene // difficulty 0
    engine::AssetRef<EnemyStats> easyStat;      // scene // difficulty 1
    engine::AssetRef<EnemyStats> normalStat;    // scene // difficulty 2
    engine::AssetRef<EnemyStats> extremetStat;  // scene // difficulty 3
    bool canDebug = false;                      // scene // development log lines only
    engine::Ref<engine::Object> eyes;           // scene // origin of the sight and door rays
    int lookRange = 0;                          // = 0 m // current sight range; 0 is blind
    engine::Ref<engine::Object> cintura;        // scene // waist bone: wall ray origin, recovery point
    engine::Ref<engine::Object> cuello;         // scene // neck bone, for the hacking effects
    engine::Ref<engine::NavMeshAgent> agent;    // found at creation on this object
    std::vector<engine::Ref<engine::Object>> WayPointBase;  // scene // [0] home, [1] return point
    engine::Ref<engine::Object> puntoCinema;                // scene // start point; a worker's piano
    float waitInPose = 0.f;                     // = 0 s // length of the current pose (WaitDecision)
    engine::Vec3 pointInvest{0.f};              // = zero // point being investigated
    int nextWayPoint = 0;                       // = 0 // index of the waypoint just reached
    engine::Vec3 lstPointSee{0.f};              // = zero // last sighting or investigation point
    float stateTimeElapsed = 0.f;               // = 0 s // time in state, advanced by timed decisions
    engine::AssetRef<State> currentState;       // scene // the running state
    engine::AssetRef<State> remainState;        // scene // the "stay" marker
    engine::AssetRef<State> prevState;          // = none // to return to after a door or a hold
    engine::AssetRef<State> StAttack;           // scene
    engine::AssetRef<State> StInvest;           // scene
    engine::AssetRef<State> StChase;            // scene
    engine::AssetRef<State> StPatrol;           // scene
    engine::AssetRef<State> StCinema;           // scene
    engine::AssetRef<State> StPose;             // scene
    bool golpeando = false;                     // = false // the capture is under way
    bool atacando = false;                      // = false // in attack range: the next tick captures
    engine::Ref<engine::Object> gameCamera;     // found 0.25 s after start: the camera rig's object
    engine::Ref<engine::Animator> puertaVista;  // = none // the door being opened
    bool isOpening = false;                     // = false // a door opening is under way
    bool aiActive = false;                      // = false // the tick runs the state machine
    bool hasFiredOne = false;                   // = false // stunned or knocked out
    bool playerDetected = false;                // = false // the player is in sight
    engine::Ref<JumpScare> mJump;               // scene // the capture component
    engine::Ref<engine::Animator> mAnim;        // scene // off while the body lies as a ragdoll
    engine::Ref<AnimController> animCtrl;       // scene // the animation facade
    float angularSpeed = 5.f;                   // = 5 // blend factor per second of the facing step
    int realTimeStun = 10;                      // = 10 s // length of a stun by a stone
    bool imBoss = true;                         // = true // boss kind
    bool imWorker = false;                      // = false // worker kind (plays the piano)
    bool imCyborg = false;                      // = false // cyborg kind
    int LayerWalls = 0;                         // scene // layer bits the wall ray ignores
    float speedAboidWall = 200.f;               // = 200 degrees/s // turn away from a wall in the lunge
    bool useSpecialSkin = false;  // = false // the boss wears the special skin; set by the skin chooser
    bool cyborgIniciado = false;  // = false // SetupCyborg has run
    engine::AssetRef<LookDecision> mLookDeci;  // scene // sight asset whose memory the boss clears
    bool havePath = false;                     // = false // gave up the chase: blind for 5 s

    // [SECTION] The state machine
    // The transition rule: a target that is empty, `remainState` or already current changes nothing (no
    // entry effects, timer kept). Otherwise the state changes, the entry effects of the named state run and
    // `stateTimeElapsed` is reset.
    void TransitionToState(State* nextState);
    // The state changes without entry effects or timer reset (recovery, restoring a held state); still
    // reported to the listeners. Empty or the current state: nothing.
    void SetStateWithoutEntry(State* state);
    // Adds the last frame's duration to `stateTimeElapsed`; whether it now reaches `duration` (s).
    [[nodiscard]] bool CheckIfCountDownElapsed(float duration);
    void NoUpdate();  // the AI tick

    // [SECTION] Start-up and holds
    void NOStart();         // 0.25 s after start: agent settings, non-boss enemies set up
    void SetStats();        // stats by difficulty, then `lookRange`
    void SetupAI();         // to the start point; WaitAgentWarp 0.2 s later
    void WaitAgentWarp();   // flags cleared, placed at home, first state
    void SetupCyborg();     // once only
    void SetCapitan();      // a guard back on patrol
    void SoloCinematico();  // held for a cinematic where it stands
    void Cinematica();      // held at the start point
    void FinCinematica();   // released from a hold
    void FinPoseMuevete();  // walk on after a pose
    void Stunned();         // does nothing: the director's stun of the doll needs no reaction

    // [SECTION] Moving and perceiving
    void Investiga(engine::Object* punto);           // ignored while the player is in sight
    void ToComer(engine::Object* punto);             // as Investiga, even while the player is in sight
    void InvestigaPoint(const engine::Vec3& punto);  // Investiga by position, for the director
    // Sets the destination; returns the path to the closest mesh edge point (callers may ignore it).
    engine::NavPath CalculatePath(const engine::Vec3& targetPosition);
    // Horizontal (x, z) distance; 0 when there is no player.
    [[nodiscard]] float GetDistancePlayer(const engine::Vec3& a, const engine::Vec3& b) const;
    void DetenteAgent();   // halts the agent; the boss forgets its sightings
    void ResetSee();       // the boss forgets its sightings
    void PasaDelPlayer();  // gives up an unreachable chase: pose, blind for 5 s
    void SigoMirando();    // sight restored
    void AbrePuerta();     // opens `puertaVista`, then resumes the previous state

    // [SECTION] Capture, stun and knock-out
    void DaleKill();      // starts the capture, once per attempt
    void Aturdida();      // stun by a thrown stone
    void WaitAturdida();  // pauses a running stun
    void ReanudaStun();   // restarts the stun from its first step
    void Disparado();     // knock-out by a shot
    void Revivido();      // back on its feet after a knock-out; stops the stun and revive sequences
    void EstaKo();        // entering a knocked-out state
    void ResetComun();    // flags and agent back as after a set-up
    void KeepPatrol();    // animator back on, standing in the pose state

    // [SECTION] Kind and shared lookups
    [[nodiscard]] int Difficulty() const;      // the game manager's `dificil`, 0 without one
    [[nodiscard]] bool AgentEnabled() const;   // an agent exists and is enabled
    [[nodiscard]] bool AgentOnMesh() const;    // enabled and on the mesh
    [[nodiscard]] bool WorkerAtPiano() const;  // a worker whose animation facade says `enPiano`
    [[nodiscard]] engine::Object* WayPointAt(int index) const;  // null (logged) outside the list
    [[nodiscard]] float WalkSpeed() const;                      // `enemyStats.walkSpeed`, 2 without stats
    [[nodiscard]] float RunSpeed() const;                       // `enemyStats.runSpeed`, 4 without stats
    void PlaceAgent(const engine::Vec3& position);  // a warp on the mesh; else the object is moved there

    // [SECTION] State listeners
    // Told of every state change: the enemy, the old state (may be null) and the new one.
    using StateListener = std::function<void(StateController&, const State* from, const State* to)>;
    static int AddStateListener(StateListener listener);
    static void RemoveStateListener(int id);

  protected:
    void OnCreate() override;
    void OnStart() override;
    void OnLateUpdate() override;

  private:
    void EnterEffects(const State& entered);
    void PoseOrPiano();  // the idle animation: the piano for a worker at it, else standing
    void HaltAgent();    // stopped, speed 0, velocity zero (when enabled)
    void ForgetSightings();
    void ShowKnockOutTime(int seconds);  // the game manager's countdown; its failure is only logged
    void GetUp();  // the end of a stun or knock-out: flags reset, at the waist, standing in the pose state
    engine::Sequence DoorSequence();
    engine::Sequence StunSequence();
    engine::Sequence ReviveSequence();
};

}  // namespace umbravox
