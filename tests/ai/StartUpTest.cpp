// An enemy's start-up by kind: workers and the cyborg set themselves up 0.25 s after their first frame and
// start 0.2 s later; the boss waits for the director's call. Where each starts, in which state, with which
// pause.

#include <gtest/gtest.h>

#include "ai/State.h"
#include "core/OrvPlayer.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"
#include "tests/ai/EnemyFixture.h"

namespace umbravox::testing {
namespace {

struct StartCase {
    const char* name;
    EnemyKind kind;
    const char* state;
    engine::Vec3 position;  // where it stands once started
    bool headsForTheFirstWaypoint;
    float waitInPose;
};

void PrintTo(const StartCase& c, std::ostream* os) {
    *os << c.name;
}

class StartUp : public EnemyTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartUp, AnEnemyStartsWhereAndHowItsKindSays) {
    const StartCase& c = GetParam();
    Arena arena;
    arena.kind = c.kind;
    Load(arena, true);  // at 0.3 s
    Player().SetLayer(OrvPlayer::kLayerHidden);
    StateController& enemy = Enemy();
    EXPECT_FALSE(enemy.aiActive) << "created inactive";
    EXPECT_EQ(enemy.currentState.TryGet(), &St("Cinema"));
    if (c.kind == EnemyKind::Boss) {
        tw.StepSeconds(2.f);
        EXPECT_FALSE(enemy.aiActive) << "the boss waits for the director";
        enemy.SetupAI();
    }
    tw.StepSeconds(0.25f);

    EXPECT_TRUE(enemy.aiActive);
    EXPECT_EQ(enemy.currentState.TryGet(), &St(c.state));
    EXPECT_LT(engine::math::HorizontalDistance(enemy.object().Position(), c.position), 0.1f);
    if (c.headsForTheFirstWaypoint) {
        EXPECT_LT(engine::math::HorizontalDistance(Agent().destination(), arena.wayPoints[1]), 0.1f);
    }
    EXPECT_FLOAT_EQ(enemy.waitInPose, c.waitInPose);
    EXPECT_EQ(enemy.lookRange, 15) << "stats in force";
    EXPECT_EQ(Player().layer(), OrvPlayer::kLayerVisible);
    EXPECT_FALSE(enemy.playerDetected || enemy.golpeando || enemy.atacando);
}

// The fixture's waypoint i waits 2 + i s.
INSTANTIATE_TEST_SUITE_P(
    Table, StartUp,
    ::testing::Values(
        StartCase{"BossPosesAtHomeFacingItsRoute", EnemyKind::Boss, "Pose", {0.f, 0.f, 0.f}, true, 2.f},
        StartCase{"WorkerSitsAtItsPiano", EnemyKind::Worker, "Pose", {-3.f, 0.f, -3.f}, false, 120.f},
        StartCase{"CyborgPatrolsFromHome", EnemyKind::Cyborg, "Patrol", {0.f, 0.f, 0.f}, true, 2.f}),
    [](const ::testing::TestParamInfo<StartCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace umbravox::testing
