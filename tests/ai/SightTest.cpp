// Sight on real geometry: the cone with its feet and head rays, the close all-round ray, blocking boxes, the
// floor limit, the lowest difficulty, the player's hidden and dead layers, and the asset's shared memory.

#include <gtest/gtest.h>

#include "ai/LookChase.h"
#include "ai/LookDecision.h"
#include "ai/StateController.h"
#include "core/OrvPlayer.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"
#include "tests/ai/EnemyFixture.h"

namespace umbravox::testing {
namespace {

// The enemy stands at the origin facing +z, eyes at 1.6 m; lookRange 15, half-angle 60 degrees.
// Halfway to a player 8 m ahead the feet ray is about 0.85 m up and the head ray about 1.6 m.
const ArenaBox kLowWall{{0.f, 0.6f, 4.f}, {4.f, 1.2f, 0.2f}};  // blocks the feet ray only
const ArenaBox kBeam{{0.f, 1.9f, 4.f}, {4.f, 1.4f, 0.2f}};     // from 1.2 m up: blocks the head ray only
const ArenaBox kFullWall{{0.f, 1.5f, 4.f}, {4.f, 3.f, 0.2f}};  // blocks both

struct SightCase {
    const char* name;
    EnemyKind kind;
    int difficulty;
    engine::Vec3 player;
    std::vector<ArenaBox> boxes;
    int playerLayer;
    // expected
    bool seen;
    bool seeFoot;
    bool seeHead;
};

void PrintTo(const SightCase& c, std::ostream* os) {
    *os << c.name;
}

class Sight : public EnemyTest, public ::testing::WithParamInterface<SightCase> {};

TEST_P(Sight, OneLookAtThePlayer) {
    const SightCase& c = GetParam();
    Arena arena;
    arena.kind = c.kind;
    arena.difficulty = c.difficulty;
    arena.player = c.player;
    arena.boxes = c.boxes;
    Load(arena);
    Place(&St("Patrol"));
    for (engine::Object* o : {&Player(), OrvPlayer::instance->Eyes.Get(), OrvPlayer::instance->Pies.Get()})
        o->SetLayer(c.playerLayer);
    auto& look = Asset<LookDecision>("ai/Look");

    EXPECT_EQ(look.Decide(Enemy()), c.seen);
    EXPECT_EQ(Enemy().playerDetected, c.seen);
    EXPECT_EQ(Director().mePuedoEsconde, !c.seen);
    EXPECT_EQ(look.seeFoot, c.seeFoot);
    EXPECT_EQ(look.seeHead, c.seeHead);
    if (c.seen) {
        EXPECT_LT(engine::math::HorizontalDistance(Agent().destination(), c.player), 0.5f) << "heads for him";
        EXPECT_LT(glm::distance(Enemy().lstPointSee, c.player + engine::Vec3(0.f, 0.1f, 0.f)), 1e-3f)
            << "remembered at his feet";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, Sight,
    ::testing::Values(
        SightCase{"InTheCone", EnemyKind::Boss, 2, {0.f, 0.f, 8.f}, {}, 10, true, true, true},
        SightCase{"AtTheEdgeOfTheCone", EnemyKind::Boss, 2, {5.f, 0.f, 4.f}, {}, 10, true, true, true},
        SightCase{"OutsideTheCone", EnemyKind::Boss, 2, {7.f, 0.f, 2.f}, {}, 10, false, false, false},
        SightCase{"Behind", EnemyKind::Boss, 2, {0.f, 0.f, -8.f}, {}, 10, false, false, false},
        SightCase{"BehindButWithinATenthOfTheRange",
                  EnemyKind::Boss,
                  2,
                  {0.f, 0.f, -0.8f},
                  {},
                  10,  //
                  true,
                  false,
                  false},
        SightCase{"NearTheEndOfTheRange", EnemyKind::Boss, 2, {0.f, 0.f, 14.f}, {}, 10, true, true, true},
        SightCase{"BeyondTheRange", EnemyKind::Boss, 2, {0.f, 0.f, 16.5f}, {}, 10, false, false, false},
        SightCase{"FeetRayOnly", EnemyKind::Boss, 2, {0.f, 0.f, 8.f}, {kBeam}, 10, true, true, false},
        SightCase{"HeadRayOnly", EnemyKind::Boss, 2, {0.f, 0.f, 8.f}, {kLowWall}, 10, true, false, true},
        SightCase{
            "BothRaysBlocked", EnemyKind::Boss, 2, {0.f, 0.f, 8.f}, {kFullWall}, 10, false, false, false},
        SightCase{"AnotherFloorAbove", EnemyKind::Boss, 2, {0.f, 3.3f, 8.f}, {}, 10, false, false, false},
        SightCase{"JustUnderTheFloorLimit", EnemyKind::Boss, 2, {0.f, 3.f, 8.f}, {}, 10, true, true, true},
        SightCase{
            "DifficultyZeroBlindsTheBoss", EnemyKind::Boss, 0, {0.f, 0.f, 8.f}, {}, 10, false, false, false},
        SightCase{"DifficultyZeroBlindsAWorker",
                  EnemyKind::Worker,
                  0,
                  {0.f, 0.f, 8.f},
                  {},
                  10,  //
                  false,
                  false,
                  false},
        SightCase{"DifficultyZeroLetsTheCyborgSee",
                  EnemyKind::Cyborg,
                  0,
                  {0.f, 0.f, 8.f},
                  {},
                  10,  //
                  true,
                  true,
                  true},
        SightCase{"AHiddenPlayerIsNotSeen", EnemyKind::Boss, 2, {0.f, 0.f, 8.f}, {}, 12, false, false, false},
        SightCase{
            "ADeadPlayerBlocksNothing", EnemyKind::Boss, 2, {0.f, 0.f, 8.f}, {}, 2, false, false, false}),
    [](const ::testing::TestParamInfo<SightCase>& param) { return std::string(param.param.name); });

class SightMemory : public EnemyTest {
  protected:
    void SetUp() override {
        Load();
        Place(&St("Patrol"));
    }
    LookDecision& look() { return Asset<LookDecision>("ai/Look"); }
    void MovePlayer(const engine::Vec3& p) { Player().SetPosition(p); }
};

TEST_F(SightMemory, ASeenPlayerStaysSeenBehindTheEnemyUntilBothRaysMissInsideTheCone) {
    ASSERT_TRUE(look().Decide(Enemy()));
    MovePlayer({0.f, 0.f, -8.f});  // behind
    EXPECT_TRUE(look().Decide(Enemy())) << "remembered outside the cone";
    EXPECT_TRUE(Enemy().playerDetected);

    Enemy().object().SetRotation(engine::math::Euler({0.f, 180.f, 0.f}));  // turned: he is in the cone
    MovePlayer({0.f, 0.f, -20.f});                                         // but out of range
    EXPECT_FALSE(look().Decide(Enemy()));
    EXPECT_FALSE(Enemy().playerDetected);
    EXPECT_TRUE(Director().mePuedoEsconde);
}

TEST_F(SightMemory, TheBossForgetsItsSightingsOnReset) {
    ASSERT_TRUE(look().Decide(Enemy()));
    MovePlayer({0.f, 0.f, -8.f});
    EXPECT_TRUE(look().Decide(Enemy()));
    Enemy().ResetSee();
    EXPECT_FALSE(look().Decide(Enemy())) << "the memory is cleared, and behind him he is not seen";
}

// The "may hide" flag is shared by every enemy: one that loses sight (or never had it) must not clear the
// sighting another enemy still holds.
TEST_F(SightMemory, LosingSightSetsTheSharedMayHideFlagOnlyWhenNoOtherEnemyHasThePlayerDetected) {
    engine::Object& other = tw->CreateObject("OtherGuard");
    other.SetActive(false);  // a controller that only holds its flags
    auto& chaser = *other.AddComponent<StateController>();
    Director().viceController = &chaser;
    chaser.playerDetected = true;
    Director().mePuedoEsconde = false;
    MovePlayer({0.f, 0.f, -20.f});  // nowhere this enemy can see

    EXPECT_FALSE(look().Decide(Enemy()));
    EXPECT_FALSE(Director().mePuedoEsconde) << "the other guard still chases him";
    chaser.playerDetected = false;
    EXPECT_FALSE(look().Decide(Enemy()));
    EXPECT_TRUE(Director().mePuedoEsconde);
}

TEST_F(SightMemory, TheCloseLookIsSkippedWhileDetectedOrGivingUp) {
    MovePlayer({0.f, 0.f, -0.8f});
    Enemy().havePath = true;
    EXPECT_FALSE(look().Decide(Enemy()));
    Enemy().havePath = false;
    Enemy().lookRange = 0;
    EXPECT_FALSE(look().Decide(Enemy())) << "blind";
    Enemy().SetStats();
    EXPECT_TRUE(look().Decide(Enemy()));
}

TEST_F(SightMemory, TheChaseSightHoldsUntilTheEnemyReachesItsLastAimUnseen) {
    auto& chase = Asset<LookChase>("ai/ChaseLook");
    MovePlayer({0.f, 0.f, 6.f});
    EXPECT_TRUE(chase.Decide(Enemy()));
    EXPECT_TRUE(chase.canSee);
    EXPECT_LT(engine::math::HorizontalDistance(Agent().destination(), {0.f, 0.f, 6.f}), 0.1f)
        << "aimed at his feet";

    MovePlayer({0.f, 0.f, -6.f});  // behind: out of view, the ray is not cast
    EXPECT_TRUE(chase.Decide(Enemy())) << "still heading for where he was";
    Enemy().playerDetected = true;
    look().seeHead = true;                 // the patrol's sight remembers him behind the enemy
    Enemy().PlaceAgent({0.f, 0.f, 5.5f});  // arrived within 0.8 of that point, facing on
    EXPECT_FALSE(chase.Decide(Enemy()));
    EXPECT_FALSE(chase.playerSee);
    // Lost: the detection ends with it, so the patrol it falls back to does not see him again from memory.
    EXPECT_FALSE(Enemy().playerDetected);
    EXPECT_TRUE(Director().mePuedoEsconde);
    EXPECT_FALSE(look().Decide(Enemy()));
}

}  // namespace
}  // namespace umbravox::testing
