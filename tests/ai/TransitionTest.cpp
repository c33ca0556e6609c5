// The transition rule and the tick: entry effects by named state and kind, "stay" targets, the order of
// transitions in one tick, the shared state timer, one tick a frame and the freeze at time scale 0.

#include <gtest/gtest.h>

#include "ai/ActiveStateDecision.h"
#include "ai/AnimController.h"
#include "ai/State.h"
#include "ai/WaitDecision.h"
#include "audio/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "tests/ai/EnemyFixture.h"

namespace umbravox::testing {
namespace {

// Two groups of tests cover how an enemy changes state. EntryEffects makes one direct
// TransitionToState call per table row and compares the trigger, agent, music and piano flag with
// the row. Tick lets whole frames run: the transitions of the current state are evaluated in list
// order, those that fire go through the same entry effects, and timed decisions add to the shared
// stateTimeElapsed, which a real change sets back to 0. The recorded changes show the path taken,
// not just the final state.
constexpr float kSentinelSpeed = 3.5f;  // neither walk (2), run (4) nor 0: shows "speed untouched"

// The fields down to stoppedBefore set the scene, and the rest must hold after one call. An
// expected value equal to the starting one, such as kSentinelSpeed, means that the transition must
// leave it alone.
struct EntryCase {
    const char* name;
    const char* from;
    const char* to;  // a fixture state, "Remain", the same as `from`, or "" for an empty target
    EnemyKind kind;
    bool agentEnabled;
    bool atPiano;
    bool stoppedBefore;
    // expected
    bool changes;
    const char* trigger;  // the pending trigger afterwards, "" for none
    float speed;
    bool stopped;
    bool aiActive;    // before: false
    bool chaseMusic;  // the chase clip is current
    bool pianoAfter;  // the facade's enPiano afterwards
};

// GoogleTest finds this overload by argument type and prints the row's name instead of its raw
// bytes.
void PrintTo(const EntryCase& c, std::ostream* os) {
    *os << c.name;
}

class EntryEffects : public EnemyTest, public ::testing::WithParamInterface<EntryCase> {};

TEST_P(EntryEffects, EnteringANamedStateRunsItsEffectsOnce) {
    const EntryCase& c = GetParam();
    Arena arena;
    arena.kind = c.kind;
    Load(arena);
    // Place comes first so that the values written below are the last ones set before the
    // transition under test.
    Place(&St(c.from));
    StateController& enemy = Enemy();
    enemy.aiActive = false;
    // Any value other than 0 would do: an accepted change resets it, a refused one must leave the
    // 3 s standing.
    enemy.stateTimeElapsed = 3.f;
    Agent().speed = kSentinelSpeed;
    Agent().isStopped = c.stoppedBefore;
    Agent().SetEnabled(c.agentEnabled);
    // The flag counts together with the kind: entering Pose with it set triggers "piano" for a
    // worker but "enpose" for a boss. Chase clears it in the worker's row.
    Facade().enPiano = c.atPiano;
    // Clears triggers still pending from the preparation, so PendingTrigger reports only what this
    // transition sets.
    for (const std::string& name : Facade().acciones)
        Anim().ResetTrigger(name);

    // An empty name stands for a transition without a target, which must be ignored like Remain.
    State* target = std::string(c.to).empty() ? nullptr : &St(c.to);
    // Entering Cinema shows why agentEnabled is part of the row. With the agent on, speed drops to
    // 0 and it is stopped; with it off, the state still changes and the timer resets, but speed
    // stays 3.5 and isStopped stays false.
    enemy.TransitionToState(target);

    EXPECT_EQ(enemy.currentState.TryGet(), c.changes ? target : &St(c.from));
    EXPECT_EQ(changes.size(), c.changes ? 1u : 0u);
    EXPECT_FLOAT_EQ(enemy.stateTimeElapsed, c.changes ? 0.f : 3.f);
    EXPECT_EQ(PendingTrigger(), c.trigger);
    EXPECT_FLOAT_EQ(Agent().speed, c.speed);
    EXPECT_EQ(Agent().isStopped, c.stopped);
    EXPECT_EQ(enemy.aiActive, c.aiActive);
    EXPECT_EQ(SoundManager::Instance->suenaChase, c.chaseMusic);
    EXPECT_EQ(Facade().enPiano, c.pianoAfter);
}

// Difficulty 2: chasing runs ("correr"); walk speed 2.
INSTANTIATE_TEST_SUITE_P(
    Table, EntryEffects,
    ::testing::Values(
        EntryCase{"PatrolWalksAndResumes", "Pose", "Patrol", EnemyKind::Boss, true, false, true,  //
                  true, "andando", 2.f, false, false, false, false},
        EntryCase{"ChaseRunsWithChaseMusic", "Patrol", "Chase", EnemyKind::Boss, true, false, true,  //
                  true, "correr", kSentinelSpeed, false, false, true, false},
        EntryCase{"ChaseTakesAWorkerFromItsPiano", "Pose", "Chase", EnemyKind::Worker, true, true, true,  //
                  true, "correr", kSentinelSpeed, false, false, true, false},
        EntryCase{"PoseStandsAtSpeedZeroNotStopped", "Patrol", "Pose", EnemyKind::Boss, true, false, true,  //
                  true, "enpose", 0.f, false, false, false, false},
        EntryCase{"PoseOfAWorkerAtThePianoPlaysIt", "Patrol", "Pose", EnemyKind::Worker, true, true, true,  //
                  true, "piano", 0.f, false, false, false, true},
        EntryCase{"PoseOfABossIgnoresThePianoFlag", "Patrol", "Pose", EnemyKind::Boss, true, true, true,  //
                  true, "enpose", 0.f, false, false, false, true},
        EntryCase{"InvestWithADisabledAgentWakesTheAi", "Patrol", "Invest", EnemyKind::Boss, false, false,
                  true, true, "andando", 2.f, false, true, false, false},
        EntryCase{"InvestWithAnEnabledAgentLeavesTheAiAlone", "Patrol", "Invest", EnemyKind::Boss, true,
                  false, true, true, "andando", 2.f, false, false, false, false},
        EntryCase{"CinemaHaltsAnEnabledAgent", "Patrol", "Cinema", EnemyKind::Boss, true, false, false,  //
                  true, "", 0.f, true, false, false, false},
        EntryCase{"CinemaLeavesADisabledAgent", "Patrol", "Cinema", EnemyKind::Boss, false, false, false,  //
                  true, "", kSentinelSpeed, false, false, false, false},
        EntryCase{"CinemaKeepsAWorkerPlaying", "Patrol", "Cinema", EnemyKind::Worker, true, true, false,  //
                  true, "piano", 0.f, true, false, false, true},
        EntryCase{"AttackHasNoEffects", "Patrol", "Attack", EnemyKind::Boss, true, false, true,  //
                  true, "", kSentinelSpeed, true, false, false, false},
        EntryCase{"RemainChangesNothing", "Patrol", "Remain", EnemyKind::Boss, true, false, true,  //
                  false, "", kSentinelSpeed, true, false, false, false},
        EntryCase{"TheRunningStateChangesNothing", "Pose", "Pose", EnemyKind::Worker, true, true, true,  //
                  false, "", kSentinelSpeed, true, false, false, true},
        EntryCase{"AnEmptyTargetChangesNothing", "Patrol", "", EnemyKind::Boss, true, false, true,  //
                  false, "", kSentinelSpeed, true, false, false, false}),
    [](const ::testing::TestParamInfo<EntryCase>& param) { return std::string(param.param.name); });

class Tick : public EnemyTest {
  protected:
    void SetUp() override {
        Load();
        tw.StepSeconds(1.1f);  // past the first tick
    }
};

TEST_F(Tick, TheLastTransitionToFireWinsAndEveryEntryOnTheWayRuns) {
    State& patrol = St("Patrol");
    auto& always = Asset<Decision>("ai/Always");
    // Both decisions fire in the same tick. The first change does not end the walk through the
    // list, so Chase is entered and then replaced by Pose.
    patrol.transitions = {{&always, &St("Chase"), nullptr}, {&always, &St("Pose"), nullptr}};
    // The tick keeps to the list of the state it began with, so a state entered on the way does
    // not get its own transitions evaluated until a later tick.
    St("Chase").transitions = {{&always, &St("Invest"), nullptr}};  // never walked this tick
    Place(&patrol);

    tw.Step();

    EXPECT_EQ(Enemy().currentState.TryGet(), &St("Pose"));
    EXPECT_EQ(changes,
              (std::vector<std::string>{"ai/PatrolState -> ai/ChaseState", "ai/ChaseState -> ai/PoseState"}));
    // Entering Pose does not take the chase music back, so the flag outlives the short stay in
    // Chase.
    EXPECT_TRUE(SoundManager::Instance->suenaChase) << "the chase entry ran on the way";
}

TEST_F(Tick, RunsOnceAFrameAndStopsAtTimeScaleZero) {
    State& pose = St("Pose");
    // The decision is here only because evaluating it advances stateTimeElapsed, which makes the
    // timer a count of ticks.
    pose.transitions = {{&Asset<Decision>("ai/Wait"), nullptr, nullptr}};
    Place(&pose);
    // Far longer than the test runs, so the wait cannot expire and disturb the timer.
    Enemy().waitInPose = 100.f;

    tw.Step(30);
    // Thirty frames last 0.5 s, which holds fifty periods of 0.01 s. One tick per period would
    // bring the timer to about 0.83 s instead of 0.5 s.
    EXPECT_NEAR(Enemy().stateTimeElapsed, 30 * tw.frameTime, 1e-4f)
        << "a 0.01 s period under 1/60 s frames still ticks once a frame";

    tw->SetTimeScale(0.f);
    tw.Step(30);
    EXPECT_NEAR(Enemy().stateTimeElapsed, 30 * tw.frameTime, 1e-4f) << "frozen while paused";
}

TEST_F(Tick, TwoTimedDecisionsInOneStateAdvanceTheTimerTwice) {
    State& pose = St("Pose");
    auto& wait = Asset<Decision>("ai/Wait");
    // Both decisions add the frame time to the same timer, so ten frames count as twenty, about
    // 0.33 s. Giving a state a second timed decision therefore halves its real waiting time.
    pose.transitions = {{&wait, nullptr, nullptr}, {&Asset<Decision>("ai/Stuck"), nullptr, nullptr}};
    Place(&pose);
    Enemy().waitInPose = 100.f;
    tw.Step(10);
    EXPECT_NEAR(Enemy().stateTimeElapsed, 20 * tw.frameTime, 1e-4f);
}

TEST_F(Tick, AnInactiveEnemyIsHeldInTheCinemaStateAfterTheFrame) {
    Place(&St("Patrol"));
    Enemy().aiActive = false;
    // Clearing aiActive does not change the state by itself; the switch to Cinema happens in the
    // course of the next frame.
    tw.Step();
    EXPECT_EQ(Enemy().currentState.TryGet(), &St("Cinema"));
}

TEST_F(Tick, AStaleAttackFlagNeverCapturesOnceAnotherCaptureHasEnded) {
    Place(&St("Chase"));
    // Set before the step so that the tick meets the attack flag while the player is already
    // caught: it must drop the flag without starting a capture.
    Director().playerCaught = true;  // another enemy is capturing
    Enemy().atacando = true;
    tw.Step();
    EXPECT_FALSE(Enemy().atacando);
    EXPECT_FALSE(Enemy().golpeando);
    EXPECT_TRUE(Enemy().aiActive) << "it ticks on normally";

    Director().playerCaught = false;  // the next attempt
    // Had atacando survived the first tick, nothing would hold it back now that playerCaught is
    // false, so this second tick is the one that matters.
    tw.Step();
    EXPECT_FALSE(Enemy().golpeando) << "no capture from wherever it stood";
}

}  // namespace
}  // namespace umbravox::testing
