// The game's sound bank holds every name the game plays through the sound manager, and its four music clips.

#include <gtest/gtest.h>

#include "platform/audio/AudioBank.h"
#include "tests/support/TestWorld.h"

namespace umbravox {
namespace {

TEST(GameBankTest, EverySoundNameAndMusicClipIsInTheBank) {
    const auto file = engine::testing::TestWorld::GameDataDir() / "audio" / "bank.json";
    const engine::AudioBank bank = engine::AudioBank::Load(file);
    // Exact, case-sensitive names: "PuzzleOK", "PuzzleOk" and "PuzzOK" are three sounds.
    const char* sounds[] = {
        "PuzzleOK",
        "PuzzleOk",
        "PuzzOK",
        "error",
        "dumb1",
        "beep1",
        "Tip_New",
        "hackOk",
        "circuit",
        "Open",
        "boton1",
        "hack1",
        "BuggyRobot",
        "11RobotFail",
        "11RobotOk",
        "11InitRobotMove",
        "12RobotMove",
        "10MotorStart",
        "10LoopMotor",
        "10StopMotor",
        "relleno",
        "Pressure_Release",
        "ops1",
        "ops2",
        "ops3",
        "3soplete",
        "FinalHariPillada",
        "lockpick",
        "14PickHeavy2",
        "ponerCinta",
        "inocular",
        "hide",
        "Latidos",
        "electrocuted",
        "Golpe",
        "flashlight",
        "soloRisa",
        "vanish",
        "iseeyou",
        "patrolkidding",
        "porraGolpe",
        "hypnofx",
        "Itstime",
        "ComeHere",
        "Laser",
        "alertac",
        "boxHit",
        "JumpInside",
    };
    for (const char* name : sounds)
        EXPECT_NE(bank.FindGroup(name), nullptr) << name;
    for (const char* clip : {"Playing", "Chase", "Final", "Comedy"})
        EXPECT_TRUE(bank.InPlaylist(clip)) << clip;
}

}  // namespace
}  // namespace umbravox
