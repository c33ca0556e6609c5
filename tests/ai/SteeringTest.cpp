// The after-frame steering: the body turns toward the next path corner (the agent never turns it), not at
// the piano and not during the capture lunge, when a wall on the lunge layers turns it aside instead.

#include <gtest/gtest.h>

#include "ai/AnimController.h"
#include "ai/State.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"
#include "tests/ai/EnemyFixture.h"

namespace umbravox::testing {
namespace {

float Yaw(const engine::Object& o) {
    return engine::math::SignedAngle180(engine::math::EulerAngles(o.Rotation()).y);
}

class Steering : public EnemyTest {
  protected:
    void Start(std::vector<ArenaBox> boxes = {}) {
        Arena arena;
        arena.boxes = std::move(boxes);
        Load(arena);
        tw.StepSeconds(1.f);
        Place(&St("Patrol"));
        Agent().speed = 2.f;
        Agent().isStopped = false;
    }
};

TEST_F(Steering, TheBodyTurnsTowardItsNextCornerUnlessAtThePiano) {
    for (const bool piano : {false, true}) {
        SCOPED_TRACE(piano ? "at the piano" : "walking");
        if (!piano) Start();
        Enemy().object().SetRotation(engine::math::Euler({0.f, 0.f, 0.f}));
        Enemy().PlaceAgent({0.f, 0.f, 0.f});
        Facade().enPiano = piano;
        Agent().SetDestination({6.f, 0.f, 0.f});  // along +x: yaw 90
        tw.StepSeconds(1.f);
        if (piano) {
            EXPECT_NEAR(Yaw(Enemy().object()), 0.f, 1.f);
        } else {
            EXPECT_NEAR(Yaw(Enemy().object()), 90.f, 5.f);
        }
    }
}

struct WallCase {
    const char* name;
    int layer;
    bool turns;
};

void PrintTo(const WallCase& c, std::ostream* os) {
    *os << c.name;
}

class Lunge : public Steering, public ::testing::WithParamInterface<WallCase> {};

TEST_P(Lunge, OnlyAWallOnTheLungeLayersTurnsTheBodyAside) {
    const WallCase& c = GetParam();
    Start({{{0.f, 1.f, 1.5f}, {4.f, 2.f, 0.2f}, c.layer, "Untagged"}});  // 1.5 m ahead, within 1 + 1.5
    Enemy().object().SetRotation(engine::math::Euler({0.f, 0.f, 0.f}));
    Enemy().atacando = Enemy().golpeando = true;  // the capture has started
    Enemy().aiActive = false;
    tw.Step(6);
    const float expected = c.turns ? 6.f * 200.f * tw.frameTime : 0.f;  // 200 degrees a second
    EXPECT_NEAR(std::abs(Yaw(Enemy().object())), expected, 0.5f);
}

INSTANTIATE_TEST_SUITE_P(Table, Lunge,
                         ::testing::Values(WallCase{"Walls", 14, true}, WallCase{"LungeWalls", 19, true},
                                           WallCase{"OtherGeometry", 0, false}),
                         [](const ::testing::TestParamInfo<WallCase>& param) {
                             return std::string(param.param.name);
                         });

}  // namespace
}  // namespace umbravox::testing
