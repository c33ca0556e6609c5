// The sound bank file: what it declares, and errors that name the file and the place.

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

#include "platform/audio/AudioBank.h"
#include "platform/core/DataError.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

TEST(AudioBankTest, GroupsAndThePlaylistReferToClipsWithLengths) {
    const AudioBank bank = AudioBank::Parse(R"({
        "clips": {"a": {"length": 1.5}, "b": {"length": 0.5}, "Calm": {"length": 60}},
        "groups": {"Door Open": {"clips": ["a", "b"], "volume": 0.25, "loop": true, "space": "3D"},
                   "Plain": {"clips": ["b"]}},
        "playlist": {"clips": ["Calm"], "fadeIn": 0.5, "fadeOut": 0}
    })",
                                            "bank.json");
    const SoundGroup* door = bank.FindGroup("Door Open");
    ASSERT_NE(door, nullptr);
    EXPECT_EQ(door->clips, (std::vector<std::string>{"a", "b"}));
    EXPECT_FLOAT_EQ(door->volume, 0.25f);
    EXPECT_TRUE(door->loop);
    EXPECT_TRUE(door->spatial);
    const SoundGroup* plain = bank.FindGroup("Plain");
    ASSERT_NE(plain, nullptr);
    EXPECT_FLOAT_EQ(plain->volume, 1.f);
    EXPECT_FALSE(plain->loop);
    EXPECT_FALSE(plain->spatial) << "2D unless the bank says 3D";
    EXPECT_FLOAT_EQ(bank.FindClip("a")->length, 1.5f);
    EXPECT_TRUE(bank.InPlaylist("Calm"));
    EXPECT_FALSE(bank.InPlaylist("a"));
    EXPECT_FLOAT_EQ(bank.playlist().fadeIn, 0.5f);
    EXPECT_FLOAT_EQ(bank.playlist().fadeOut, 0.f);
    EXPECT_EQ(bank.FindGroup("door open"), nullptr) << "names are case-sensitive";
}

TEST(AudioBankTest, ABrokenFileNamesTheFileThePlaceAndTheFault) {
    struct Case {
        const char* json;
        const char* pointer;
        const char* message;
    };
    const Case cases[] = {
        {R"({"clips": {"a": {"length": 1}}, "groups": {"G": {"clips": ["a", "missing"]}}})",
         "/groups/G/clips/1", "no clip 'missing'"},
        {R"({"clips": {"a": {"length": 0}}})", "/clips/a/length", "a length in seconds > 0"},
        {R"({"clips": {"a": {}}})", "/clips/a", "needs a \"length\""},
        {R"({"clips": {"a": {"length": 1}}, "groups": {"G": {"clips": []}}})", "/groups/G/clips",
         "non-empty"},
        {R"({"clips": {"a": {"length": 1}}, "groups": {"G": {"clips": ["a"], "volume": 2}}})",
         "/groups/G/volume", "[0, 1]"},
        {R"({"clips": {"a": {"length": 1}}, "groups": {"G": {"clips": ["a"], "space": "4D"}}})",
         "/groups/G/space", "\"2D\" or \"3D\""},
        {R"({"clips": {"a": {"length": 1}}, "groups": {"G": {"clips": ["a"], "pitch": 2}}})",
         "/groups/G/pitch", "unknown key"},
        {R"({"clips": {"a": {"length": 1}}, "playlist": {"clips": ["b"]}})", "/playlist/clips/0",
         "no clip 'b'"},
        {R"({"playlist": {"fadeIn": -1}})", "/playlist/fadeIn", ">= 0"},
        {R"({"sounds": {}})", "/sounds", "unknown key"},
        {R"([1, 2])", "", "expected an object"},
        {R"({"clips": )", "", "not valid JSON"},
    };
    for (const Case& c : cases) {
        try {
            (void)AudioBank::Parse(c.json, "audio/bank.json");
            ADD_FAILURE() << "accepted: " << c.json;
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), "audio/bank.json");
            EXPECT_EQ(e.Pointer(), c.pointer) << c.json;
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << c.json << " gave: " << e.what();
        }
    }
}

TEST(AudioBankTest, TheGamesBankHoldsTheMusicClipsAndLoadsCleanly) {
    const AudioBank bank = AudioBank::Load(testing::TestWorld::GameDataDir() / "audio" / "bank.json");
    for (const char* clip : {"Playing", "Chase", "Final", "Comedy"})
        EXPECT_TRUE(bank.InPlaylist(clip)) << clip;
    for (const char* group :
         {"PuzzleOK", "PuzzleOk", "PuzzOK", "BuggyRobot", "10LoopMotor", "iseeyou", "hide"})
        EXPECT_NE(bank.FindGroup(group), nullptr) << group;
}

}  // namespace
}  // namespace engine
