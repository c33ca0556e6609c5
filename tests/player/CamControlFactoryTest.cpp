// The camera carriage on its named path: it runs while a button is held, with the motor's sounds, and the
// robot puzzle's reset puts it back.

#include <gtest/gtest.h>

#include "platform/core/Object.h"
#include "player/CamControlFactory.h"
#include "tests/player/PlayerTestWorld.h"

namespace umbravox {
namespace {

using testing::PlayerTestWorld;

// Runs a camera carriage along a ten-metre path by holding and releasing its forward and backward
// buttons, then checks its path position, world position and recorded sound calls. SetUp loads a
// two-node path with the carriage at its start, steps the world and only then fetches the
// component, a borrowed pointer into that world. The tests step simulated time between calls,
// because a press or release shows its effect in later frames.
class Carriage : public ::testing::Test {
  protected:
    void SetUp() override {
        tw.LoadSceneText(R"({"objects": [
            {"name": "Path", "components": [{"type": "TweenPath", "fields": {"pathName": "Factory",
                "nodes": [[0, 2, 0], [0, 2, 10]]}}]},
            {"name": "Carriage", "position": [0, 2, 0], "components": [
                {"type": "CamControlFactory", "fields": {"speed": 1, "disabled": false}}]}]})");
        tw.StepSeconds(1.1f);
        carriage = tw->Find("Carriage")->GetComponent<CamControlFactory>();
    }
    PlayerTestWorld tw;
    CamControlFactory* carriage = nullptr;
};

TEST_F(Carriage, HoldingForwardRunsAlongThePathWithTheMotorSounds) {
    ASSERT_EQ(carriage->controlPath.size(), 2u);
    carriage->Avanza(true);
    tw.StepSeconds(1.f);
    carriage->Avanza(false);
    tw.Step(2);
    // One second covers 0.076 of the path, which over its 10 m is the 0.76 m checked on the z
    // axis.
    EXPECT_NEAR(carriage->pathPosition, 0.076f, 0.002f);
    EXPECT_NEAR(tw->Find("Carriage")->Position().z, 0.76f, 0.05f);
    // Compares the whole call list, so an extra, missing or reordered call fails too.
    EXPECT_EQ(tw.links().Names(),
              (std::vector<std::string>{"SoundSonido(10MotorStart)", "SoundSonido(10LoopMotor)",
                                        "StopSound(10LoopMotor)", "SoundSonido(10StopMotor)"}));
    EXPECT_NEAR(
        tw.links().FirstTime("SoundSonido(10LoopMotor)") - tw.links().FirstTime("SoundSonido(10MotorStart)"),
        0.45, 1.0 / 60.0);
}

TEST_F(Carriage, LettingGoBeforeTheLoopStartsCancelsIt) {
    carriage->Avanza(true);
    tw.StepSeconds(0.2f);
    carriage->Avanza(false);
    tw.StepSeconds(1.f);
    EXPECT_EQ(tw.links().Count("SoundSonido(10LoopMotor)"), 0);
}

TEST_F(Carriage, BackwardFacesAwayAndTheResetReturnsToTheStartDisabled) {
    carriage->Avanza(true);
    tw.StepSeconds(1.f);
    carriage->Avanza(false);
    carriage->Retrocede(true);
    tw.Step(3);
    EXPECT_FALSE(carriage->mirando);
    // The backward button is still held here, so the steps after the reset prove that a disabled
    // carriage ignores it.
    carriage->ResetCamGuia();
    EXPECT_TRUE(carriage->disabled);
    EXPECT_EQ(carriage->pathPosition, 0.f);
    EXPECT_EQ(tw->Find("Carriage")->Position(), engine::Vec3(0.f, 2.f, 0.f));
    tw.Step(3);
    EXPECT_EQ(tw->Find("Carriage")->Position(), engine::Vec3(0.f, 2.f, 0.f));
}

TEST_F(Carriage, HeldPastTheEndItStaysThereAndTheOtherButtonMovesItBackAtOnce) {
    carriage->Avanza(true);
    tw.StepSeconds(20.f);  // 1.5 paths' worth at this speed
    carriage->Avanza(false);
    tw.Step(2);
    // Twenty seconds at 0.076 each would reach 1.52, so the position must be capped at exactly 1.
    // Any overshoot kept would cost almost seven seconds of backing before the carriage moved.
    EXPECT_EQ(carriage->pathPosition, 1.f);
    EXPECT_NEAR(tw->Find("Carriage")->Position().z, 10.f, 0.01f);
    carriage->Retrocede(true);
    tw.StepSeconds(1.f);
    carriage->Retrocede(false);
    tw.Step(2);
    EXPECT_NEAR(carriage->pathPosition, 1.f - 0.076f, 0.002f);
    EXPECT_NEAR(tw->Find("Carriage")->Position().z, 9.24f, 0.05f);
}

}  // namespace
}  // namespace umbravox
