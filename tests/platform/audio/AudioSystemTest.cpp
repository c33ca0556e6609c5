// The audio middleware stand-in: sounds by name, flat and positioned, stopped by name, ended by their clip
// length on unscaled time; unknown names; the playlist's fades; the call record the transcript is made from.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/audio/AudioModule.h"
#include "platform/audio/AudioSystem.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// A world over tests/fixtures (its audio/bank.json) with one object, "Door", at (1, 0, 2).
class AudioSystemTest : public ::testing::Test {
  protected:
    AudioSystemTest() : audio(InstallAudio(tw.world())) {
        door = &tw->CreateObject("Door");
        door->SetPosition({1.f, 0.f, 2.f});
        audio.OnCall([this](const AudioCall& c) { heard.push_back(ToString(c)); });
    }

    std::vector<std::string> heard;  // first: outlives the world, whose teardown still stops sounds
    testing::TestWorld tw;
    AudioSystem& audio;
    Object* door = nullptr;
};

TEST_F(AudioSystemTest, ASoundPlayedAtAnObjectIsRecordedWhereItPlaysAndStopsByName) {
    EXPECT_NE(audio.PlayAt("Door Open", *door), 0);
    EXPECT_NE(audio.PlayAt("Door Open", Vec3{0.f, 1.5f, -3.f}, 0.5f), 0);
    EXPECT_NE(audio.Play("Click"), 0);
    EXPECT_EQ(audio.VoiceCount("Door Open"), 2);

    EXPECT_EQ(audio.StopAll("Door Open"), 2);
    EXPECT_FALSE(audio.IsPlaying("Door Open"));
    EXPECT_TRUE(audio.IsPlaying("Click")) << "only the named group stops";
    EXPECT_EQ(heard, (std::vector<std::string>{
                         R"(play "Door Open" at Door (1.0, 0.0, 2.0) volume 1)",
                         R"(play "Door Open" at (0.0, 1.5, -3.0) volume 0.5)",
                         "play Click volume 1",
                         R"(stop "Door Open" voices 2)",
                     }));
    ASSERT_EQ(audio.Calls().size(), heard.size()) << "the record and the listener see the same calls";
    EXPECT_EQ(audio.Calls()[0].at, "Door");
}

TEST_F(AudioSystemTest, APositionedVoiceFollowsItsObjectAndOutlivesIt) {
    const VoiceId id = audio.PlayAt("Door Open", *door);
    door->SetPosition({4.f, 0.f, 0.f});
    tw.Step();
    ASSERT_NE(audio.FindVoice(id), nullptr);
    EXPECT_EQ(*audio.FindVoice(id)->position, Vec3(4.f, 0.f, 0.f));
    tw->Destroy(door);
    tw.Step(2);
    ASSERT_NE(audio.FindVoice(id), nullptr) << "the sound goes on where the object last was";
    EXPECT_EQ(*audio.FindVoice(id)->position, Vec3(4.f, 0.f, 0.f));
}

TEST_F(AudioSystemTest, AnUnknownNamePlaysNothingAndWarnsOncePerName) {
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(audio.Play("Nope"), 0);
    EXPECT_EQ(audio.PlayAt("Other", *door), 0);
    audio.PlayClip("Disco");
    audio.PlayClip("Disco");
    EXPECT_TRUE(audio.Voices().empty());
    EXPECT_EQ(audio.CurrentClip(), "");

    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "\"Nope\""), 1);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "\"Other\""), 1);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "\"Disco\""), 1);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "bank.json")) << "the warning names the bank";
    ASSERT_EQ(heard.size(), 6u) << "every call is recorded, heard or not";
    EXPECT_EQ(heard[0], "play Nope volume 1 unknown");
    EXPECT_EQ(heard[4], "music Disco unknown");
}

TEST_F(AudioSystemTest, VoicesEndAfterTheirClipOnUnscaledTimeAndLoopsPlayOn) {
    tw->SetTimeScale(0.f);                      // paused, as while an ad is open: sounds still end
    const VoiceId click = audio.Play("Click");  // 0.25 s
    const VoiceId motor = audio.Play("MotorLoop");
    tw.StepSeconds(0.2f);
    EXPECT_NE(audio.FindVoice(click), nullptr);
    tw.StepSeconds(0.1f);
    EXPECT_EQ(audio.FindVoice(click), nullptr);
    tw.StepSeconds(10.f);
    ASSERT_NE(audio.FindVoice(motor), nullptr);
    EXPECT_FLOAT_EQ(audio.FindVoice(motor)->volume, 0.5f) << "the group's volume times the call's";
    EXPECT_EQ(audio.StopAll("MotorLoop"), 1);
}

TEST_F(AudioSystemTest, VariationsPlayInTurnAndPitchStretchesTheClip) {
    std::vector<std::string> clips;
    for (int i = 0; i < 3; ++i)
        clips.push_back(audio.FindVoice(audio.Play("Door Open"))->clip);
    EXPECT_EQ(clips, (std::vector<std::string>{"door_open_a", "door_open_b", "door_open_a"}));

    const VoiceId slow = audio.Play("Click", 1.f, 0.5f);  // 0.25 s clip at half speed
    EXPECT_DOUBLE_EQ(audio.FindVoice(slow)->ends - audio.FindVoice(slow)->started, 0.5);
    EXPECT_EQ(heard.back(), "play Click volume 1 pitch 0.5");
}

TEST_F(AudioSystemTest, SwitchingThePlaylistFadesTheOldClipOutAndTheNewOneIn) {
    audio.PlayClip("Playing");
    tw.StepSeconds(1.f);  // fadeIn 1 s
    EXPECT_FLOAT_EQ(audio.ClipVolume("Playing"), 1.f);

    audio.PlayClip("Chase");  // fadeOut 2 s, fadeIn 1 s
    EXPECT_EQ(audio.CurrentClip(), "Chase");
    tw.StepSeconds(0.5f);
    EXPECT_NEAR(audio.ClipVolume("Chase"), 0.5f, 0.02f);
    EXPECT_NEAR(audio.ClipVolume("Playing"), 0.75f, 0.02f);

    audio.PlayClip("Chase");  // already current: no restart
    tw.StepSeconds(0.5f);
    EXPECT_NEAR(audio.ClipVolume("Chase"), 1.f, 0.02f);

    audio.PlayClip("Playing");  // back while it still fades out: rises from where it is
    const float resumedFrom = audio.ClipVolume("Playing");
    EXPECT_NEAR(resumedFrom, 0.5f, 0.02f);
    tw.StepSeconds(0.5f);
    EXPECT_NEAR(audio.ClipVolume("Playing"), 0.75f, 0.02f);

    audio.StopPlaylist();
    EXPECT_EQ(audio.CurrentClip(), "");
    tw.StepSeconds(2.1f);
    EXPECT_EQ(audio.ClipVolume("Playing"), 0.f);
    EXPECT_EQ(audio.ClipVolume("Chase"), 0.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"music Playing", "music Chase", "music Chase", "music Playing",
                                               "music stop"}));
}

TEST_F(AudioSystemTest, TheListenerVolumeIsAFraction) {
    audio.SetListenerVolume(0.5f);
    EXPECT_FLOAT_EQ(audio.ListenerVolume(), 0.5f);
    audio.SetListenerVolume(3.f);
    EXPECT_FLOAT_EQ(audio.ListenerVolume(), 1.f);
    EXPECT_EQ(heard, (std::vector<std::string>{"listener volume 0.5", "listener volume 1"}));
}

TEST(AudioBankFileTest, AMissingOrBrokenBankIsAnErrorNamingItAndNothingPlays) {
    const auto root = std::filesystem::path(::testing::TempDir()) / "audio-bank-file-test";
    struct Case {
        const char* name;
        const char* content;  // nullptr: no file
        const char* error;
    };
    const Case cases[] = {
        {"missing", nullptr, "cannot be read"},
        {"not json", "{\"clips\": ", "not valid JSON"},
        {"bad reference", R"({"groups": {"Click": {"clips": ["nothing"]}}})", "no clip 'nothing'"},
    };
    for (const Case& c : cases) {
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "audio");
        if (c.content) std::ofstream(root / "audio" / "bank.json") << c.content;
        testing::TestWorld tw(root);
        tw.ExpectError("bank.json");
        AudioSystem& audio = InstallAudio(tw.world());
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, (root / "audio" / "bank.json").string())) << c.name;
        EXPECT_TRUE(tw.log().Contains(LogLevel::Error, c.error)) << c.name;
        EXPECT_EQ(audio.Play("Click"), 0) << c.name;
    }
    std::filesystem::remove_all(root);
}

}  // namespace
}  // namespace engine
