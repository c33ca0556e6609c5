// The player's death and knock-out sequences on the frame clock: what each asks of the rest of the game and
// when, and that a second start of a running sequence changes nothing.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "player/CamController.h"
#include "player/ControlPlayer.h"
#include "player/Salud.h"
#include "tests/player/PlayerTestWorld.h"

namespace umbravox {
namespace {

using testing::GreyBox;
using testing::PlayerTestWorld;

// One 60 Hz frame, about 16.7 ms. Half of it is the tolerance on call times, so a call that lands
// a whole frame early or late fails.
constexpr double kFrame = 1.0 / 60.0;

struct Expected {
    const char* what;
    double at;  // s after the start
};

// One row for each way to start a sequence. The member pointer lets a single test body drive them
// all, and the timeline must be complete: the sizes are compared first, so an extra call fails as
// surely as a lost one.
struct SequenceCase {
    const char* name;
    void (Salud::*start)();
    std::vector<Expected> timeline;  // every call the sequence makes, in order
};

class HealthSequence : public ::testing::TestWithParam<SequenceCase> {};

TEST_P(HealthSequence, RunsItsTimelineOnceEvenWhenStartedTwice) {
    const SequenceCase& c = GetParam();
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    // Drops whatever was recorded up to here, so that index 0 is the first call of the sequence
    // itself.
    tw.links().calls.clear();
    const double t0 = tw->time().time;

    (room.salud->*c.start)();
    // At 0.5 s the plain death has already made its call at 0.4 s but still counts as running,
    // since it ends a second after that call. The other three sequences still have delayed calls
    // ahead.
    tw.StepSeconds(0.5f);
    (room.salud->*c.start)();  // still running: ignored
    // Brings the total to 7.5 s. The longest sequence ends at 5.9 s, and a wrongly accepted second
    // start would end at 6.4 s, so its extra calls would be caught too.
    tw.StepSeconds(7.f);

    const auto& calls = tw.links().calls;
    // Must stop the test on a mismatch, because the loop below uses the index of a recorded call
    // to read the timeline.
    ASSERT_EQ(calls.size(), c.timeline.size()) << ::testing::PrintToString(tw.links().Names());
    for (std::size_t i = 0; i < calls.size(); ++i) {
        SCOPED_TRACE(c.timeline[i].what);
        EXPECT_EQ(calls[i].what, c.timeline[i].what);
        EXPECT_NEAR(calls[i].time - t0, c.timeline[i].at, kFrame / 2);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Player, HealthSequence,
    ::testing::Values(SequenceCase{"PlainDeath", &Salud::MueroRestart, {{"Muerto", 0.4}}},
                      SequenceCase{"BlowOfTheBoss",
                                   &Salud::DeadLord,
                                   {{"MuertoQuitaControl", 0.0},
                                    {"SoundSonido(Golpe)", 0.0},
                                    {"SacaTexto(Cutscene/misXTop2)", 0.0},
                                    {"FadeBlackIn", 1.1},
                                    {"Muerto", 2.3}}},
                      SequenceCase{"Electrocution",
                                   &Salud::Electrocuta,
                                   {{"BeginCutscene", 0.0},
                                    {"DropHeldObject", 0.0},
                                    {"LookAndMove(false)", 0.0},
                                    {"PierdePlayer", 0.0},
                                    {"HidePlayer(true)", 0.0},
                                    {"SoundSonido(electrocuted)", 0.0},
                                    {"FadeBlackIn", 3.4},
                                    {"Reload", 4.8},
                                    {"EndCutscene", 5.9},
                                    {"CVControlMenu(true)", 5.9},
                                    {"ReanudaPlayer", 5.9},
                                    {"HidePlayer(false)", 5.9},
                                    {"FadeBlackOut", 5.9}}},
                      SequenceCase{"Hypnosis",
                                   &Salud::MuertoSpiral,
                                   {{"MuertoQuitaControl", 0.0},
                                    {"FadeBlackIn", 0.0},
                                    {"SacaTexto(hipnoDead)", 1.0},
                                    {"Muerto", 4.0}}}),
    [](const ::testing::TestParamInfo<SequenceCase>& param) { return std::string(param.param.name); });

TEST(PlainDeath, ClearsHypnosisAtTheDeathAndGivesCrouchAndTheFlagBackASecondLater) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    room.controller->hipnotizado = true;
    room.controller->disableCrouch();
    room.salud->MueroRestart();
    EXPECT_TRUE(room.salud->muriendo);
    // Reaches the frame of the Muerto call. Hypnosis ends there, while crouching comes back and
    // muriendo clears after a further second, at 1.4 s.
    tw.StepSeconds(0.4f);
    EXPECT_FALSE(room.controller->hipnotizado);
    EXPECT_FALSE(room.controller->crouchEnabled);
    tw.StepSeconds(1.f);
    EXPECT_TRUE(room.controller->crouchEnabled);
    EXPECT_FALSE(room.salud->muriendo);
}

TEST(PlainDeath, ASecondStartIsIgnoredEvenAfterTheGameManagerClearedTheFlag) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    room.salud->MueroRestart();
    tw.StepSeconds(0.2f);
    // Clearing muriendo by hand shows that the guard against a second start does not rest on this
    // flag. If it did, the second start would add a Muerto call at about 0.6 s, well inside the 3
    // s that follow.
    room.salud->muriendo = false;  // a new attempt started meanwhile
    room.salud->MueroRestart();
    tw.StepSeconds(3.f);
    EXPECT_EQ(tw.links().Count("Muerto"), 1);
}

TEST(BlowOfTheBoss, TakesTheCameraThenLetsItFallAndGivesItBack) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    room.salud->DeadLord();
    EXPECT_TRUE(room.salud->muriendo);
    EXPECT_FALSE(room.rig->canLook);
    EXPECT_TRUE(room.rig->jumpscare);
    tw.StepSeconds(2.5f);
    EXPECT_TRUE(room.rig->canLook);
    EXPECT_FALSE(room.rig->jumpscare);
    EXPECT_TRUE(room.salud->muriendo);  // only the game manager clears it after a blow
}

TEST(Electrocution, ThePlayerCannotMoveUntilTheEndAndNoAttemptIsCounted) {
    PlayerTestWorld tw;
    GreyBox room = tw.LoadGreyBox();
    room.salud->Electrocuta();
    EXPECT_TRUE(room.controller->playerFrozen);
    EXPECT_FALSE(room.controller->enabled());
    // Stops 0.1 s short of the release at 5.9 s; the next 0.15 s crosses it, so the two groups of
    // checks bracket the moment control returns.
    tw.StepSeconds(5.8f);
    EXPECT_TRUE(room.controller->playerFrozen);
    tw.StepSeconds(0.15f);
    EXPECT_FALSE(room.controller->playerFrozen);
    EXPECT_TRUE(room.controller->enabled());
    EXPECT_EQ(tw.links().Count("Muerto"), 0);
    EXPECT_FALSE(room.salud->muriendo);
}

}  // namespace
}  // namespace umbravox
