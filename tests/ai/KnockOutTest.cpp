// Stun by a stone and knock-out by a shot, as timelines: when the enemy goes down, when it gets up and where,
// what pauses and restarts the stun, and what stops both sequences.

#include <gtest/gtest.h>

#include "ai/AnimController.h"
#include "ai/State.h"
#include "audio/SoundManager.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"
#include "tests/ai/EnemyFixture.h"

namespace umbravox::testing {
namespace {

// Both ways of going down raise hasFiredOne, run as a timed sequence, and end with the enemy in
// Pose at the spot where its waist lies. Aturdida keeps it down for 1 s plus realTimeStun,
// Disparado for the 6 s revive time. WaitAturdida holds a stun and ReanudaStun starts it over,
// while Revivido ends either sequence from outside. The tests move the waist or change flags while
// the sequence runs, then step to just before and just after the expected end.
class KnockOut : public EnemyTest {
  protected:
    void SetUp() override {
        Load();
        // The fixture has no HUD for the countdown, which only the tests that knock the enemy out reach.
        tw.TolerateError("ShowKnockOutTime");
        Place(&St("Patrol"));
    }
    [[nodiscard]] bool Down() { return Enemy().hasFiredOne; }
    // Where the ragdoll's waist came to rest.
    void DragWaistTo(const engine::Vec3& p) { Enemy().cintura->SetPosition(p); }
};

TEST_F(KnockOut, AStoneStunsForOneSecondPlusTheStunLengthThenTheEnemyStandsAtItsWaist) {
    StateController& enemy = Enemy();
    enemy.realTimeStun = 4;
    // The checks that follow come before any step, so these effects must all happen within the
    // call.
    enemy.Aturdida();
    EXPECT_TRUE(Down());
    EXPECT_FALSE(enemy.aiActive);
    EXPECT_EQ(PendingTrigger(), "aturdida");
    EXPECT_FALSE(Anim().GetBool("Crouched"));
    EXPECT_TRUE(Director().mePuedoEsconde);
    EXPECT_FLOAT_EQ(Agent().speed, 0.f);

    // The waist goes about 4.2 m from the origin, so an enemy that got up where it fell would miss
    // the 0.05 m tolerance by far.
    DragWaistTo({3.f, 1.f, 3.f});
    tw.StepSeconds(4.9f);
    EXPECT_TRUE(Down()) << "1 s + 4 s";
    tw.StepSeconds(0.2f);
    EXPECT_FALSE(Down());
    EXPECT_TRUE(enemy.aiActive);
    EXPECT_EQ(enemy.currentState.TryGet(), &St("Pose"));
    EXPECT_FLOAT_EQ(enemy.waitInPose, 2.f);
    // Entering Pose through a plain transition leaves the speed at 0, so 2 shows that the get-up
    // also gives the agent its walking speed back.
    EXPECT_FLOAT_EQ(Agent().speed, 2.f);
    EXPECT_LT(engine::math::HorizontalDistance(enemy.object().Position(), {3.f, 0.f, 3.f}), 0.05f)
        << "warped to where the waist lies";
}

TEST_F(KnockOut, ASecondStoneOrAStoneInTheWrongMomentIsIgnored) {
    struct Case {
        const char* name;
        // Lambdas without captures convert to a plain function pointer, so the Cinema state is
        // handed in as an argument.
        void (*setup)(StateController&, State& cinema);
    };
    const Case cases[] = {
        {"already stunned", [](StateController& c, State&) { c.hasFiredOne = true; }},
        {"attacking", [](StateController& c, State&) { c.atacando = true; }},
        {"capturing", [](StateController& c, State&) { c.golpeando = true; }},
        {"inactive", [](StateController& c, State&) { c.aiActive = false; }},
        {"held in a cinematic", [](StateController& c, State& cinema) { c.SetStateWithoutEntry(&cinema); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Place(&St("Patrol"));
        StateController& enemy = Enemy();
        // One enemy serves all the cases, so flags raised by an earlier case are lowered before
        // the next one sets its own.
        enemy.hasFiredOne = enemy.atacando = enemy.golpeando = false;
        c.setup(enemy, St("Cinema"));
        // Read after the setup because the inactive case starts from false; the stone must leave
        // the value as it found it.
        const bool active = enemy.aiActive;
        enemy.Aturdida();
        EXPECT_EQ(enemy.aiActive, active);
        // hasFiredOne cannot tell here, since the first case raises it by hand. The absence of the
        // running sequence is what shows that the stone was ignored.
        EXPECT_FALSE(enemy.IsRunning("ReStunned"));
    }
}

TEST_F(KnockOut, APausedStunHoldsAndARestartedOneRunsItsWholeLengthAgain) {
    StateController& enemy = Enemy();
    enemy.realTimeStun = 4;
    enemy.Aturdida();
    tw.StepSeconds(2.f);
    enemy.WaitAturdida();
    // With 2 s already served, 10 s more would run well past the 5 s total if the pause did not
    // hold.
    tw.StepSeconds(10.f);
    EXPECT_TRUE(Down()) << "paused";
    enemy.ReanudaStun();
    // Resuming where it stopped would leave 3 s. Still being down after 4.9 s means that the full
    // 1 + 4 s are served again.
    tw.StepSeconds(4.9f);
    EXPECT_TRUE(Down()) << "from its first step";
    tw.StepSeconds(0.2f);
    EXPECT_FALSE(Down());
}

TEST_F(KnockOut, AStunStandsStillAtTimeScaleZero) {
    Enemy().realTimeStun = 2;
    Enemy().Aturdida();
    tw->SetTimeScale(0.f);
    // The stun needs 1 + 2 = 3 s of scaled time, and none of it passes during these 10 s.
    tw.StepSeconds(10.f);
    EXPECT_TRUE(Down());
    tw->SetTimeScale(1.f);
    tw.StepSeconds(3.1f);
    EXPECT_FALSE(Down());
}

TEST_F(KnockOut, AShotRagdollsTheEnemyForTheReviveTime) {
    StateController& enemy = Enemy();
    enemy.Disparado();
    EXPECT_TRUE(Down());
    // With the animator and agent both off, neither drives the body; the get-up has to switch both
    // on again.
    EXPECT_FALSE(enemy.mAnim->enabled());
    EXPECT_FALSE(Agent().enabled());
    EXPECT_EQ(enemy.currentState.TryGet(), &St("Cinema"));

    DragWaistTo({-3.f, 0.3f, 2.f});
    tw.StepSeconds(5.9f);  // timeRevive 6
    EXPECT_TRUE(Down());
    tw.StepSeconds(0.2f);
    EXPECT_FALSE(Down());
    EXPECT_TRUE(enemy.mAnim->enabled());
    EXPECT_TRUE(Agent().enabled());
    EXPECT_EQ(enemy.currentState.TryGet(), &St("Pose"));
    EXPECT_LT(engine::math::HorizontalDistance(enemy.object().Position(), {-3.f, 0.f, 2.f}), 0.05f);
}

TEST_F(KnockOut, AShotDuringTheFinalFightIsForGood) {
    Director().finalFight = true;
    Enemy().Disparado();
    // Five times the normal revive time, so a get-up that was merely delayed would show.
    tw.StepSeconds(30.f);
    EXPECT_TRUE(Down());
    EXPECT_FALSE(Enemy().aiActive);
}

TEST_F(KnockOut, RevivalFromOutsideStopsTheRunningSequencesForTheRestOfTheAttempt) {
    for (const bool shot : {false, true}) {
        SCOPED_TRACE(shot ? "shot" : "stunned");
        Place(&St("Patrol"));
        StateController& enemy = Enemy();
        enemy.realTimeStun = 4;
        shot ? enemy.Disparado() : enemy.Aturdida();
        tw.StepSeconds(2.f);
        // At 2 s both sequences are still pending: the stun would end at 5 s, the shot at 6 s.
        enemy.Revivido();  // the director brings the enemy back for a new attempt
        EXPECT_FALSE(Down());
        // Chase differs from Pose, the state a get-up enters, so a sequence that survived would be
        // noticed.
        enemy.TransitionToState(&St("Chase"));
        enemy.golpeando = true;  // a capture under way in the new attempt
        // This brings the total to 10 s, past the end of either sequence.
        tw.StepSeconds(8.f);
        EXPECT_EQ(enemy.currentState.TryGet(), &St("Chase")) << "no late get-up reset the enemy";
        EXPECT_TRUE(enemy.golpeando);
        enemy.golpeando = false;
    }
}

}  // namespace
}  // namespace umbravox::testing
