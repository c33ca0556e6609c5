// Patrolling on the real mesh: the random waypoint choice, arrival and the pause that follows, the stuck
// recovery, the home-keeping patrol, and indices that do not fit the enemy's list.

#include <gtest/gtest.h>

#include <set>

#include "ai/ActionPatrolDone.h"
#include "ai/PatrolPoints.h"
#include "ai/PatrolWriter.h"
#include "ai/PoseAction.h"
#include "ai/State.h"
#include "ai/WayPoint.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/core/Random.h"
#include "platform/navigation/NavMeshAgent.h"
#include "tests/ai/EnemyFixture.h"

namespace umbravox::testing {
namespace {

// Waypoint choice is tested first as a plain function, then as part of patrols run frame by frame.
// Each Patrol test wires the actions and transitions of the states it needs, places the enemy in
// one of them and steps. PatrolDone holds the drawn index in destPoint, in the asset and not in
// the enemy, while the enemy keeps its own nextWayPoint and the pause in waitInPose. An index can
// therefore reach an enemy whose list is too short for it, which is why out-of-range values are
// tested too.
TEST(DrawWayPoint, NeverRepeatsTheCurrentIndexAndEndsWithShortLists) {
    // A fixed seed makes the draws the same on every run.
    engine::Random random(7);
    struct Case {
        int count;
        int current;
        std::set<int> possible;
    };
    // Lists of zero or one entry give 0 even when that is the current index, as there is nothing
    // else to draw. A current index outside the list, such as 7 of 3, rules nothing out.
    for (const Case& c : {Case{0, 0, {0}}, Case{1, 0, {0}}, Case{1, 3, {0}}, Case{2, 0, {1}}, Case{2, 1, {0}},
                          Case{3, 1, {0, 2}}, Case{3, 7, {0, 1, 2}}}) {
        SCOPED_TRACE("count " + std::to_string(c.count) + ", current " + std::to_string(c.current));
        std::set<int> seen;
        // With at most three outcomes, 200 draws make it practically certain that each possible
        // one turns up, so comparing the sets checks both what can and what cannot be drawn.
        for (int i = 0; i < 200; ++i)
            seen.insert(DrawWayPoint(random, c.count, c.current));
        EXPECT_EQ(seen, c.possible);
    }
}

class Patrol : public EnemyTest {
  protected:
    void SetUp() override {
        Load();
        tw.StepSeconds(1.f);  // the tick is running
    }
    [[nodiscard]] engine::Vec3 WayPoint(int i) {
        return Enemy().WayPointBase[static_cast<std::size_t>(i)]->Position();
    }
};

TEST_F(Patrol, TheEnemyWalksBetweenWaypointsPausingForTheWaitOfTheNextOne) {
    auto& done = Asset<Decision>("ai/PatrolDone");
    St("Patrol").actions = {&Asset<AiAction>("ai/PatrolAct")};
    // A transition names a decision and the state to enter when it fires. With the next line this
    // closes a loop: walk, arrive, pause, walk again.
    St("Patrol").transitions = {{&done, &St("Pose"), nullptr}};
    St("Pose").transitions = {{&Asset<Decision>("ai/Wait"), &St("Patrol"), nullptr}};
    Place(&St("Pose"));
    Enemy().waitInPose = 0.5f;

    std::set<int> reached;
    float pauseOnArrival = -1.f;
    // 1800 frames, or 30 s of play at 60 frames a second.
    for (int frame = 0; frame < 60 * 30; ++frame) {
        tw.Step();
        // The first change leaves the opening pose and the second is the first arrival, so more
        // than one change means this pause was set by arriving. The negative start value limits
        // the check to that one arrival.
        if (Enemy().currentState.TryGet() == &St("Pose") && changes.size() > 1 && pauseOnArrival < 0.f) {
            pauseOnArrival = Enemy().waitInPose;
            // The fixture gives waypoint i a wait of 2 + i s, so a drawn index of 2 must give a
            // pause of 4 s.
            EXPECT_FLOAT_EQ(pauseOnArrival,
                            2.f + static_cast<float>(static_cast<ActionPatrolDone&>(done).destPoint))
                << "the wait of the waypoint about to be walked to";
        }
        if (Enemy().currentState.TryGet() == &St("Pose")) reached.insert(Enemy().nextWayPoint);
    }
    EXPECT_GE(reached.size(), 2u) << "it went from waypoint to waypoint";
    // The fifth change is the departure after the second arrival, so at least two full walks and
    // pauses are required.
    EXPECT_GT(changes.size(), 4u);
}

TEST_F(Patrol, AnEnemyStandingStillForFourSecondsIsSentToTheNextWaypointInOrder) {
    // Neither target is set, yet the enemy ends up in Pose: the Stuck decision makes that change
    // itself while it is being evaluated.
    St("Patrol").transitions = {{&Asset<Decision>("ai/Stuck"), nullptr, nullptr}};
    Place(&St("Patrol"));
    Enemy().nextWayPoint = 2;
    // Without a path the agent stands still, which is what the stuck timer needs.
    Agent().ResetPath();
    tw.StepSeconds(3.9f);
    EXPECT_EQ(Enemy().currentState.TryGet(), &St("Patrol"));
    tw.StepSeconds(0.2f);
    EXPECT_EQ(Enemy().currentState.TryGet(), &St("Pose"));
    // The recovery walks to the index that was stored and only then advances it: from 2, the last
    // of three, to 0.
    EXPECT_LT(engine::math::HorizontalDistance(Agent().destination(), WayPoint(2)), 0.1f);
    EXPECT_EQ(Enemy().nextWayPoint, 0) << "wrapped around the list";
}

TEST_F(Patrol, NoStuckRecoveryWhileADoorOpensOrTheEnemyIsDown) {
    // Each flag is tried alone, so either one must be enough to hold the recovery off for longer
    // than its 4 s.
    for (bool* flag : {&Enemy().isOpening, &Enemy().hasFiredOne}) {
        St("Patrol").transitions = {{&Asset<Decision>("ai/Stuck"), nullptr, nullptr}};
        Place(&St("Patrol"));
        Agent().ResetPath();
        *flag = true;
        tw.StepSeconds(5.f);
        EXPECT_EQ(Enemy().currentState.TryGet(), &St("Patrol"));
        *flag = false;
    }
}

TEST_F(Patrol, TheHomeKeepingPatrolAlwaysWalksToTheFirstWaypoint) {
    auto& writer = Asset<PatrolWriter>("ai/Writer");
    St("Patrol").actions = {&writer};
    Place(&St("Patrol"));
    Enemy().PlaceAgent({5.f, 0.f, 5.f});
    Enemy().nextWayPoint = 7;  // left over from a longer list
    // One tick is enough to replace the leftover index 7 and set the new destination.
    tw.Step();
    EXPECT_EQ(Enemy().nextWayPoint, 0);
    EXPECT_LT(engine::math::HorizontalDistance(Agent().destination(), WayPoint(0)), 0.1f);
    tw.StepSeconds(6.f);
    EXPECT_LT(engine::math::HorizontalDistance(Enemy().object().Position(), WayPoint(0)), 0.3f)
        << "and stays there";
}

TEST_F(Patrol, AnIndexBeyondTheEnemysListIsLoggedAndSkipped) {
    // The shared index came from an enemy with a longer list.
    static_cast<ActionPatrolDone&>(Asset<Decision>("ai/PatrolDone")).destPoint = 9;
    St("Patrol").actions = {&Asset<AiAction>("ai/PatrolAct")};
    St("Patrol").transitions = {{&Asset<Decision>("ai/PatrolDone"), &St("Pose"), nullptr}};
    St("Pose").transitions = {{&Asset<Decision>("ai/Stuck"), nullptr, nullptr}};
    Place(&St("Patrol"));
    Agent().ResetPath();  // arrived at once: the waypoint "reached" is the shared index 9
    tw.Step();
    // Arrival takes the index over as it is; the length of the list comes into play only when the
    // recovery looks the waypoint up.
    EXPECT_EQ(Enemy().nextWayPoint, 9);
    EXPECT_EQ(Enemy().currentState.TryGet(), &St("Pose"));
    tw.StepSeconds(4.5f);  // stuck: the recovery looks up waypoint 9
    EXPECT_TRUE(tw.log().Contains("has no waypoint 9"));
    EXPECT_GE(Enemy().nextWayPoint, 0);
    EXPECT_LT(Enemy().nextWayPoint, 3) << "moved on within the list";
}

TEST_F(Patrol, ACustomWaypointPlaysItsPoseAndTheNextCustomOneWithoutANameRepeatsIt) {
    auto& pose = Asset<PoseAction>("ai/Pose");
    St("Pose").actions = {&pose};
    // Adds to the second already played in SetUp.
    tw.StepSeconds(4.f);  // past the first 5 s of play
    Place(&St("Pose"));
    // Turns waypoint i into a custom one with the given pose name, facing a yaw of 90 degrees so
    // that the enemy's turn can be measured.
    auto custom = [&](int i, const char* anima) {
        auto* point = Enemy().WayPointBase[static_cast<std::size_t>(i)]->GetComponent<umbravox::WayPoint>();
        point->custom = true;
        point->animaPose = anima;
        Enemy().WayPointBase[static_cast<std::size_t>(i)]->SetRotation(engine::math::Euler({0.f, 90.f, 0.f}));
    };
    custom(0, "Stretch");
    custom(1, "");
    Agent().ResetPath();  // standing at waypoint 0

    Enemy().nextWayPoint = 0;
    tw.Step();
    EXPECT_TRUE(Anim().IsInState("Stretch"));
    EXPECT_EQ(pose.nextAnima, "Stretch");
    // The full quarter turn is there after a single frame, which a gradual turn would not manage.
    EXPECT_NEAR(
        std::abs(engine::math::SignedAngle180(engine::math::EulerAngles(Enemy().object().Rotation()).y)),
        90.f, 1.f)
        << "after the first 5 s of play the turn snaps";

    // Takes the animator out of Stretch, so the last check cannot pass on what the first waypoint
    // left playing.
    Anim().Play("POSE");
    Enemy().nextWayPoint = 1;  // a custom waypoint with no pose of its own
    tw.Step();
    EXPECT_TRUE(Anim().IsInState("Stretch")) << "the shared last pose";
}

}  // namespace
}  // namespace umbravox::testing
