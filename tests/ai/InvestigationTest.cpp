// Walking to a point: the boss pauses there and heads back to its return point, a worker is seated back at
// its piano, a boss that cannot reach the point patrols again; a seen player is never traded for a point.

#include <gtest/gtest.h>

#include "ai/AnimController.h"
#include "ai/State.h"
#include "audio/SoundManager.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"
#include "tests/ai/EnemyFixture.h"

namespace umbravox::testing {
namespace {

// Each test sends the enemy to a point and checks where its state, destination and position end
// up. Start builds the arena, hangs the Investigate action on the Invest state and puts the enemy
// on patrol. The test then calls Investiga or ToComer with an object made by Point and steps time
// until the walk is over or given up. The platform below is 2 m high and centred at 1 m, so its
// top is at 2 m, exactly where the unreachable point is placed.
const ArenaBox kPlatform{{0.f, 1.f, 8.f}, {3.f, 2.f, 3.f}};

class Investigation : public EnemyTest {
  protected:
    void Start(EnemyKind kind, std::vector<ArenaBox> boxes = {}) {
        Arena arena;
        arena.kind = kind;
        arena.boxes = std::move(boxes);
        Load(arena);
        St("Invest").actions = {&Asset<AiAction>("ai/Investigate")};
        // A second of play gets the enemy ticking before Place chooses the state that the test
        // begins from.
        tw.StepSeconds(1.f);
        Place(&St("Patrol"));
    }
    engine::Object& Point(const engine::Vec3& p) {
        engine::Object& o = tw->CreateObject("Noise");
        o.SetPosition(p);
        return o;
    }
};

TEST_F(Investigation, TheBossPausesAtThePointThenHeadsForItsReturnPoint) {
    Start(EnemyKind::Boss);
    Enemy().Investiga(&Point({0.f, 0.f, 5.f}));
    // The state changes inside the call itself, before any frame has been stepped.
    EXPECT_EQ(Enemy().currentState.TryGet(), &St("Invest"));
    EXPECT_FLOAT_EQ(Agent().speed, 2.f);
    tw.StepSeconds(4.f);
    EXPECT_FLOAT_EQ(Enemy().waitInPose, 4.f);
    EXPECT_LT(engine::math::HorizontalDistance(Agent().destination(), {6.f, 0.f, 0.f}), 0.1f);
    // The agent's destination has already moved on, while the point itself is still kept as the
    // last one seen.
    EXPECT_LT(engine::math::HorizontalDistance(Enemy().lstPointSee, {0.f, 0.f, 5.f}), 0.1f);
}

TEST_F(Investigation, AWorkerArrivingIsSeatedBackAtItsPiano) {
    Start(EnemyKind::Worker);
    Enemy().ToComer(&Point({0.f, 0.f, 5.f}));
    tw.StepSeconds(4.f);
    EXPECT_EQ(Enemy().currentState.TryGet(), &St("Pose"));
    EXPECT_TRUE(Facade().enPiano);
    // The seat and the 120 s pause are the same ones a worker gets at start-up.
    EXPECT_FLOAT_EQ(Enemy().waitInPose, 120.f);
    EXPECT_LT(engine::math::HorizontalDistance(Enemy().object().Position(), {-3.f, 0.f, -3.f}), 0.1f);
}

TEST_F(Investigation, ABossThatCannotReachThePointPatrolsAgainToCalmMusic) {
    Start(EnemyKind::Boss, {kPlatform});
    SoundManager::Instance->CambioSeguro(true);
    Enemy().Investiga(&Point({0.f, 2.f, 8.f}));
    // A complete path would make the checks below meaningless, so the test stops here unless the
    // agent's path ends short of the point.
    ASSERT_EQ(Agent().pathStatus(), engine::NavPathStatus::PathPartial);
    tw.Step();
    EXPECT_EQ(Enemy().currentState.TryGet(), &St("Patrol"));
    EXPECT_LT(engine::math::HorizontalDistance(Agent().destination(), {6.f, 0.f, 0.f}), 0.1f);
}

TEST_F(Investigation, ASeenPlayerOutweighsAPointButNotAnOrder) {
    Start(EnemyKind::Boss);
    Enemy().playerDetected = true;
    Enemy().Investiga(&Point({0.f, 0.f, 5.f}));
    EXPECT_EQ(Enemy().currentState.TryGet(), &St("Patrol"));
    // The same point is refused through Investiga but accepted through ToComer, which goes ahead
    // even with playerDetected set.
    Enemy().ToComer(&Point({0.f, 0.f, 5.f}));
    EXPECT_EQ(Enemy().currentState.TryGet(), &St("Invest"));
}

}  // namespace
}  // namespace umbravox::testing
