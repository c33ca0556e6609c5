// Chasing on the real mesh: a player the mesh cannot reach is given up (pose, 5 s blind, calm music) by the
// plain chase and only noted by the relentless one; a lost player is followed to where he was last seen.

#include <gtest/gtest.h>

#include "ai/ChaseAction.h"
#include "ai/ChaseLevel3.h"
#include "ai/State.h"
#include "audio/SoundManager.h"
#include "platform/navigation/NavMeshAgent.h"
#include "tests/ai/EnemyFixture.h"

namespace umbravox::testing {
namespace {

// A 2 m high block the agent cannot climb: its top is mesh, but not reachable from the floor.
const ArenaBox kPlatform{{0.f, 1.f, 8.f}, {3.f, 2.f, 3.f}};

class Chase : public EnemyTest {
  protected:
    void Start(bool playerOnPlatform, const char* action) {
        Arena arena;
        if (playerOnPlatform) {
            arena.boxes = {kPlatform};
            arena.player = {0.f, 2.f, 8.f};
        }
        Load(arena);
        St("Chase").actions = {&Asset<AiAction>(action)};
        tw.StepSeconds(1.f);  // the tick is running
        Place(&St("Chase"));
        Enemy().playerDetected = true;
        Enemy().lstPointSee = arena.player;
        Enemy().CalculatePath(arena.player);
        SoundManager::Instance->CambioAudio(true);
    }
};

TEST_F(Chase, AnUnreachablePlayerIsGivenUpAndSightComesBackFiveSecondsLater) {
    Start(true, "ai/Chase");
    ASSERT_EQ(Agent().pathStatus(), engine::NavPathStatus::PathPartial);

    tw.Step();
    StateController& enemy = Enemy();
    EXPECT_EQ(enemy.currentState.TryGet(), &St("Pose"));
    EXPECT_TRUE(enemy.havePath);
    EXPECT_EQ(enemy.lookRange, 0) << "blind while giving up";
    EXPECT_FALSE(enemy.playerDetected);
    EXPECT_FLOAT_EQ(enemy.waitInPose, 2.f);
    EXPECT_FALSE(SoundManager::Instance->suenaChase) << "calm music";

    tw.StepSeconds(4.8f);
    EXPECT_EQ(enemy.lookRange, 0);
    tw.StepSeconds(0.4f);
    EXPECT_FALSE(enemy.havePath);
    EXPECT_EQ(enemy.lookRange, 15) << "sight restored from the stats";
}

TEST_F(Chase, TheRelentlessChaseOnlyNotesAnUnreachablePlayer) {
    Start(true, "ai/ChaseRelentless");
    Enemy().havePath = true;
    tw.StepSeconds(0.5f);
    EXPECT_EQ(Enemy().currentState.TryGet(), &St("Chase"));
    EXPECT_FALSE(Enemy().havePath);
    EXPECT_EQ(Enemy().lookRange, 15);
    EXPECT_GT(glm::length(Agent().velocity()), 0.5f) << "still heading for him";
}

TEST_F(Chase, ALostPlayerIsFollowedToWhereHeWasLastSeenThenTheEnemyPatrols) {
    Start(false, "ai/Chase");
    Enemy().playerDetected = false;
    Enemy().lstPointSee = {0.f, 0.f, 4.f};
    Enemy().CalculatePath({0.f, 0.f, 4.f});
    tw.StepSeconds(0.5f);
    EXPECT_EQ(Enemy().currentState.TryGet(), &St("Chase")) << "not there yet";

    tw.StepSeconds(3.f);
    EXPECT_EQ(Enemy().currentState.TryGet(), &St("Patrol"));
    EXPECT_FLOAT_EQ(Enemy().waitInPose, 2.f);
    EXPECT_LT(engine::math::HorizontalDistance(Agent().destination(), {6.f, 0.f, 0.f}), 0.1f)
        << "back toward the return point";
    EXPECT_FALSE(SoundManager::Instance->suenaChase);
}

TEST_F(Chase, InAttackRangeTheEnemyMarksTheCaptureWhateverTheHeight) {
    Arena arena;
    arena.player = {0.f, 2.5f, 1.f};  // on a step above, 1 m away in plan
    Load(arena);
    St("Chase").actions = {&Asset<AiAction>("ai/Chase")};
    Place(&St("Chase"));
    Enemy().playerDetected = true;
    Enemy().aiActive = false;  // one action run by hand, no capture tick
    Asset<AiAction>("ai/Chase").Act(Enemy());
    EXPECT_TRUE(Enemy().atacando);
}

TEST_F(Chase, ACaptureRequestWhileAnotherCaptureRunsChangesNothing) {
    Load();
    Place(&St("Chase"));
    Director().playerCaught = true;  // another enemy has him
    Enemy().DaleKill();
    EXPECT_FALSE(Enemy().golpeando);
    EXPECT_TRUE(Enemy().aiActive);
    EXPECT_EQ(Player().layer(), 10) << "his body is not hidden a second time";
    EXPECT_EQ(PendingTrigger(), "");
}

}  // namespace
}  // namespace umbravox::testing
