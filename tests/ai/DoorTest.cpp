// Doors on the way: the short level ray opens a "Puerta" door close ahead, waits for it and resumes the
// state it was in; a far, untagged or masked door is left alone.

#include <gtest/gtest.h>

#include "ai/DoorAction.h"
#include "ai/State.h"
#include "platform/animation/Animator.h"
#include "platform/core/Object.h"
#include "platform/navigation/NavMeshAgent.h"
#include "tests/ai/EnemyFixture.h"

namespace umbravox::testing {
namespace {

struct DoorCase {
    const char* name;
    float gap;  // m from the enemy's eyes to the door's face
    const char* tag;
    int layer;
    bool opens;
};

void PrintTo(const DoorCase& c, std::ostream* os) {
    *os << c.name;
}

class Door : public EnemyTest, public ::testing::WithParamInterface<DoorCase> {
  protected:
    void LoadDoor(const DoorCase& c) {
        Arena arena;
        // The eyes are at z = 0.2; a thin door across the way to a point straight ahead.
        arena.boxes = {{{0.f, 1.f, 0.2f + c.gap + 0.05f}, {2.f, 2.f, 0.1f}, c.layer, c.tag, true}};
        Load(arena);
        St("Patrol").actions = {&Asset<AiAction>("ai/Doors")};
        tw.StepSeconds(1.f);
        Place(&St("Patrol"));
        Agent().SetDestination({0.f, 0.f, 6.f});
    }
    engine::Animator& DoorAnimator() { return *tw->Find("Box0")->GetComponent<engine::Animator>(); }
};

TEST_P(Door, TheDoorRayOpensOnlyACloseTaggedDoorOnItsLayers) {
    const DoorCase& c = GetParam();
    LoadDoor(c);
    tw.Step();
    EXPECT_EQ(Enemy().isOpening, c.opens);
    EXPECT_EQ(DoorAnimator().IsTriggerSet("Open"), c.opens);
    EXPECT_EQ(Enemy().currentState.TryGet(), c.opens ? &St("Pose") : &St("Patrol"));
}

INSTANTIATE_TEST_SUITE_P(Table, Door,
                         ::testing::Values(DoorCase{"Close", 0.5f, "Puerta", 0, true},
                                           DoorCase{"FartherAlongTheRay", 1.f, "Puerta", 0, false},
                                           DoorCase{"NotADoor", 0.5f, "Untagged", 0, false},
                                           DoorCase{"OnALayerTheRayIgnores", 0.5f, "Puerta", 14, false}),
                         [](const ::testing::TestParamInfo<DoorCase>& param) {
                             return std::string(param.param.name);
                         });

class DoorSequence : public Door {};

TEST_F(DoorSequence, AfterTheDoorHasOpenedTheEnemyResumesItsStateAtWalkSpeed) {
    LoadDoor({"", 0.5f, "Puerta", 0, true});
    tw.Step();
    ASSERT_TRUE(Enemy().isOpening);
    tw->Find("Box0")->SetActive(false);  // the door swings out of the way
    tw.StepSeconds(1.2f);
    EXPECT_TRUE(Enemy().isOpening);
    tw.StepSeconds(0.1f);
    EXPECT_FALSE(Enemy().isOpening);
    EXPECT_EQ(Enemy().currentState.TryGet(), &St("Patrol"));
    EXPECT_FLOAT_EQ(Agent().speed, 2.f);
    EXPECT_FALSE(Agent().isStopped);
}

TEST_F(DoorSequence, ACinematicDuringTheWaitOrNothingToReturnToKeepsTheCurrentState) {
    for (const bool cinematic : {true, false}) {
        SCOPED_TRACE(cinematic ? "held for a cinematic" : "no state stored");
        if (cinematic) {
            LoadDoor({"", 0.5f, "Puerta", 0, true});
        }
        Place(&St("Patrol"));
        Enemy().isOpening = false;
        Enemy().puertaVista = &DoorAnimator();
        Enemy().AbrePuerta();
        if (cinematic) {
            Enemy().SoloCinematico();
        } else {
            Enemy().prevState = nullptr;
        }
        tw.StepSeconds(1.5f);
        EXPECT_FALSE(Enemy().isOpening);
        EXPECT_EQ(Enemy().currentState.TryGet(), cinematic ? &St("Cinema") : &St("Pose"));
    }
}

}  // namespace
}  // namespace umbravox::testing
