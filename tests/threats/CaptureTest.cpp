// The capture by enemy kind, on the frame clock, with the game's own enemy templates: what each variant asks
// of the rest of the game and when, where the camera goes, and how the enemies stand afterwards.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "ai/StateController.h"
#include "platform/core/Object.h"
#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "tests/threats/EnemiesFixture.h"
#include "threats/JumpScare.h"

namespace umbravox {
namespace {

using testing::EnemiesTest;

constexpr double kSlack = 0.05;  // s: a few frames, for steps timed by clip events and per-frame pulls

struct Step {
    const char* what;
    double at;  // s after the capture starts
};

struct CaptureCase {
    const char* name;
    const char* enemy;
    std::function<void(StateController&)> arrange;  // makes the enemy the kind under test
    const char* bone;                               // the rig's parent 0.5 s in; "" when it stays loose
    std::vector<Step> timeline;                     // every call the capture makes, in order
    bool guardsReset;                               // a worker's capture frees both guards again
};

class Capture : public EnemiesTest, public ::testing::WithParamInterface<CaptureCase> {};

TEST_P(Capture, RunsTheVariantOfItsKindAndHandsTheDeathOver) {
    const CaptureCase& c = GetParam();
    Load();
    StateController& enemy = Controller(c.enemy);
    c.arrange(enemy);
    Links().calls.clear();
    const double t0 = Now();

    enemy.DaleKill();
    EXPECT_TRUE(Director().playerCaught);
    EXPECT_TRUE(enemy.golpeando);
    EXPECT_FALSE(enemy.aiActive);
    EXPECT_FALSE(CamController::instance->canLook);

    tw.StepSeconds(0.5f);
    engine::Object* parent = Rig().parent();
    if (*c.bone == '\0') {
        EXPECT_EQ(parent, nullptr);
    } else {
        ASSERT_NE(parent, nullptr);
        EXPECT_EQ(parent->Path(), c.bone);
        EXPECT_EQ(Rig().localPosition(), engine::Vec3(0.f));  // the pull ends exactly on the bone
    }

    tw.StepSeconds(6.f);
    const auto& calls = Links().calls;
    ASSERT_EQ(calls.size(), c.timeline.size()) << ::testing::PrintToString(Links().Names());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(c.timeline[i].what);
        EXPECT_EQ(calls[i].what, c.timeline[i].what);
        EXPECT_NEAR(calls[i].time - t0, c.timeline[i].at, kSlack);
    }
    // The camera is the player's again, loose and at its own scale.
    EXPECT_EQ(Rig().parent(), nullptr);
    EXPECT_EQ(Rig().localScale(), engine::Vec3(1.f));
    EXPECT_TRUE(CamController::instance->canLook);
    // The capture flag stays until the next attempt clears it.
    EXPECT_TRUE(Director().playerCaught);
    for (StateController* guard : {&Captain(), &Vice()}) {
        SCOPED_TRACE(guard->object().name());
        EXPECT_EQ(guard->aiActive, c.guardsReset || guard != &enemy);
        EXPECT_EQ(guard->golpeando, !c.guardsReset && guard == &enemy);
    }
}

void AsIs(StateController&) {}

// A guard: the baton opens at 0.65 s, the second swing at 1.25 s strikes 0.4 s into its clip; both guards are
// freed and sent back before the death is handed over.
const std::vector<Step> kGuardCapture = {{"MuertoQuitaControl", 0.0},
                                         {"StopSound(iseeyou)", 0.0},
                                         {"SoundSonido(attack)", 0.0},
                                         {"SoundSonido(patrolkidding)", 0.65},
                                         {"SoundSonido(porraGolpe)", 1.65},
                                         {"FadeBlackIn", 2.35},
                                         {"SacaTexto(Hint/vk9patrolback)", 4.45},
                                         {"Muerto", 4.45}};

INSTANTIATE_TEST_SUITE_P(
    ByKind, Capture,
    ::testing::Values(
        // The girl's lunge: her clip drops the camera at the blow (1.2 s), the closing sequence follows.
        CaptureCase{"Girl",
                    "Girl",
                    AsIs,
                    "Girl/Head/BoneCamera",
                    {{"MuertoQuitaControl", 0.0},
                     {"StopSound(iseeyou)", 0.0},
                     {"SoundSonido(attack)", 0.0},
                     {"FadeBlackIn", 2.3},
                     {"Muerto", 4.3}},
                    false},
        // In the special skin she stands in her pose; the camera goes to the other bone and drops 1.5 s
        // after the pull.
        CaptureCase{"GirlInTheSpecialSkin",
                    "Girl",
                    [](StateController& girl) { girl.useSpecialSkin = true; },
                    "Girl/Head/BoneCameraSpecial",
                    {{"MuertoQuitaControl", 0.0},
                     {"StopSound(iseeyou)", 0.0},
                     {"SoundSonido(attack)", 0.0},
                     {"SoundSonido(hypnofx)", 0.38},
                     {"FadeBlackIn", 2.98},
                     {"Muerto", 4.98}},
                    false},
        CaptureCase{"Guard", "Captain", AsIs, "Captain/Head/BoneCamera", kGuardCapture, true},
        // An enemy the level left of no kind takes the player as a guard would, never freezing him.
        CaptureCase{"NoKind", "Captain", [](StateController& guard) { guard.imWorker = false; },
                    "Captain/Head/BoneCamera", kGuardCapture, true},
        // The cyborg's blow: the camera drops where the player stands, the message comes on the black screen.
        CaptureCase{"Cyborg",
                    "Captain",
                    [](StateController& robot) {
                        robot.imWorker = false;
                        robot.imCyborg = true;
                        robot.mJump->worker = false;
                    },
                    "",
                    {{"MuertoQuitaControl", 0.0},
                     {"SoundSonido([None])", 0.0},
                     {"FadeBlackIn", 1.1},
                     {"Muerto", 3.1},
                     {"SacaTexto(Hint/deadcyborg)", 4.0}},
                    false}),
    [](const ::testing::TestParamInfo<CaptureCase>& param) { return std::string(param.param.name); });

TEST_F(EnemiesTest, ASecondEnemyInRangeDuringACaptureDoesNothing) {
    Load();
    Vice().DaleKill();
    tw.StepSeconds(0.3f);
    Captain().atacando = true;  // the captain arrives in range too
    tw.StepSeconds(0.3f);
    EXPECT_TRUE(Vice().golpeando);
    EXPECT_FALSE(Captain().golpeando);
    EXPECT_EQ(Links().Count("MuertoQuitaControl"), 1);
    ASSERT_NE(Rig().parent(), nullptr);
    EXPECT_EQ(Rig().parent()->Path(), "Vice/Head/BoneCamera");
    tw.StepSeconds(6.f);
    EXPECT_EQ(Links().Count("Muerto"), 1);
}

// The range was reached a frame before he slipped into a hiding place: the capture pulls him out first.
TEST_F(EnemiesTest, ACaptureOfADockedPlayerPullsHimOutBeforeTakingTheControls) {
    Load();
    tw->Find("Player")->GetComponent<ControlPlayer>()->playerDocked = true;
    Links().calls.clear();
    Vice().DaleKill();
    const std::vector<std::string> names = Links().Names();
    ASSERT_GE(names.size(), 2u);
    EXPECT_EQ(names[0], "Levantate");
    EXPECT_EQ(names[1], "MuertoQuitaControl");
}

}  // namespace
}  // namespace umbravox
