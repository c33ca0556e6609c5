// The Director: signals at their times, the end at the duration, time scale 0, activation ranges,
// playback control, bindings, and broken timeline files.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/core/DataError.h"
#include "platform/core/Reflect.h"
#include "platform/timeline/CameraBlend.h"
#include "platform/timeline/Director.h"
#include "platform/timeline/TimelineModule.h"
#include "tests/support/TestWorld.h"

namespace engine::testing {
namespace {

// The glue a cinematic carries: operations its signals call, and a journal of what arrived when.
class CineProbe : public Component {
  public:
    std::vector<std::string> journal;  // "<frame>:<what>"
    void Begin() { Note("Begin"); }
    void FrasesIntro() { Note("FrasesIntro"); }
    void Mark(std::string text) { Note(text); }

  private:
    void Note(const std::string& what) {
        journal.push_back(std::to_string(world().time().frameCount) + ":" + what);
    }
};

void DeclareProbe() {
    UVX_ONCE(DeclareComponent<CineProbe>("CineProbe")
                 .Op("Begin", &CineProbe::Begin)
                 .Op("FrasesIntro", &CineProbe::FrasesIntro)
                 .Op("Mark", &CineProbe::Mark));
}

// A cinematic object with its director and glue, an actor and a prop its activation tracks drive, and the
// camera rig with its blending component.
constexpr const char* kScene = R"({"objects": [
    {"name": "Intro", "components": [
        {"type": "CineProbe"},
        {"type": "Director", "fields": {
            "asset": "cine/Intro",
            "bindings": [{"track": "Signals", "target": "/Intro"}, {"track": "Actor", "target": "/Actor"},
                         {"track": "Prop", "target": "/Prop"}],
            "reactions": [{"signal": "FinVideo",
                           "reaction": [{"target": "/Intro", "component": "CineProbe", "op": "Mark", "arg": "fin"}]}],
            "onStopped": [{"target": "/Intro", "component": "CineProbe", "op": "Mark", "arg": "stopped"}]}}]},
    {"name": "Actor"},
    {"name": "Prop", "active": false},
    {"name": "Rig", "components": [{"type": "CameraBlend", "enabled": false}]}]})";

class DirectorTest : public ::testing::Test {
  protected:
    DirectorTest() : tw(TestWorld::FixturesDir() / "timeline") {}
    void SetUp() override {
        DeclareProbe();
        InstallTimeline(tw.world());
        tw.LoadSceneText(kScene);
        intro = tw->Find("Intro");
        director = intro->GetComponent<Director>();
        probe = intro->GetComponent<CineProbe>();
        ASSERT_NE(director, nullptr);
        director->AddStoppedListener([this](Director&) { ++stoppedCalls; });
    }
    TestWorld tw;
    Object* intro = nullptr;
    Director* director = nullptr;
    CineProbe* probe = nullptr;
    int stoppedCalls = 0;
};

using Journal = std::vector<std::string>;

TEST_F(DirectorTest, SignalsFireAtTheirTimesAndPlaybackStopsAtTheDuration) {
    EXPECT_EQ(director->state(), DirectorState::Stopped) << "not played on awake";
    director->Play();
    tw.Step(1);
    EXPECT_EQ(probe->journal, (Journal{"1:Begin"})) << "a signal at 0 fires in the first step";
    tw.Step(58);
    EXPECT_EQ(probe->journal.size(), 1u);
    tw.Step(1);
    EXPECT_EQ(probe->journal, (Journal{"1:Begin", "60:FrasesIntro"}));
    tw.Step(59);
    EXPECT_TRUE(director->IsPlaying());
    tw.Step(1);
    // The signal at the duration, then the end: code listeners, then the scene's event list.
    EXPECT_EQ(probe->journal, (Journal{"1:Begin", "60:FrasesIntro", "120:fin", "120:stopped"}));
    EXPECT_EQ(stoppedCalls, 1);
    EXPECT_EQ(director->state(), DirectorState::Stopped);
    EXPECT_EQ(director->time(), 0.0);
    tw.Step(120);
    EXPECT_EQ(probe->journal.size(), 4u);
}

TEST_F(DirectorTest, PlayDuringAFrameStartsCountingFromTheNextFrame) {
    tw.Step(10);
    int hook = tw->AddHook(Phase::Input, [this] {
        if (tw->time().frameCount == 11) director->Play();
    });
    tw.Step(61);
    tw->RemoveHook(hook);
    EXPECT_EQ(probe->journal, (Journal{"12:Begin", "71:FrasesIntro"}))
        << "1 s after the frame Play was called in";
}

TEST_F(DirectorTest, SignalsAndTheEndWaitWhileTimeScaleIsZero) {
    director->Play();
    tw.Step(30);
    tw->SetTimeScale(0.f);
    tw.Step(600);
    EXPECT_EQ(probe->journal, (Journal{"1:Begin"}));
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_NEAR(director->time(), 0.5, 1e-5);
    tw->SetTimeScale(1.f);
    tw.Step(30);
    EXPECT_EQ(probe->journal.back(), "660:FrasesIntro");
    tw.Step(60);
    EXPECT_EQ(probe->journal.back(), "720:stopped");
    EXPECT_EQ(stoppedCalls, 1);
}

TEST_F(DirectorTest, ActivationRangesDriveTheirObjectsAndAfterStopRulesApply) {
    Object* actor = tw->Find("Actor");
    Object* prop = tw->Find("Prop");
    director->Play();
    EXPECT_FALSE(actor->activeSelf()) << "outside its range at time 0";
    EXPECT_TRUE(prop->activeSelf()) << "inside its range at time 0";
    struct Probe {
        int frame;  // 60 per second
        bool actor;
        bool prop;
    };
    const Probe probes[] = {{29, false, true}, {30, true, true},  {59, true, true},
                            {60, true, false}, {89, true, false}, {90, false, false}};
    int at = 0;
    for (const Probe& p : probes) {
        tw.Step(p.frame - at);
        at = p.frame;
        EXPECT_EQ(actor->activeSelf(), p.actor) << "frame " << p.frame;
        EXPECT_EQ(prop->activeSelf(), p.prop) << "frame " << p.frame;
    }
    tw.Step(120 - at);
    EXPECT_EQ(director->state(), DirectorState::Stopped);
    EXPECT_TRUE(actor->activeSelf()) << "reverted to how it was before playing";
    EXPECT_TRUE(prop->activeSelf()) << "set active after the stop";
}

TEST_F(DirectorTest, PlayPauseResumeAndStopControlPlayback) {
    director->Play();
    tw.Step(30);
    director->Play();  // already playing: no restart
    EXPECT_NEAR(director->time(), 0.5, 1e-5);
    director->Pause();
    tw.Step(60);
    EXPECT_EQ(director->state(), DirectorState::Paused);
    EXPECT_NEAR(director->time(), 0.5, 1e-5);
    director->Play();  // resumes
    tw.Step(30);
    EXPECT_EQ(probe->journal.back(), "120:FrasesIntro");
    director->Stop();
    director->Stop();
    EXPECT_EQ(stoppedCalls, 1);
    EXPECT_EQ(director->state(), DirectorState::Stopped);
    EXPECT_EQ(director->time(), 0.0);
    tw.Step(120);
    EXPECT_EQ(probe->journal, (Journal{"1:Begin", "120:FrasesIntro", "120:stopped"}));
}

TEST_F(DirectorTest, ASignalThatStopsTheDirectorEndsPlaybackOnce) {
    // As a cinematic's end signal does when the level flow stops and releases it.
    director->AddSignalListener([this](const std::string& signal, const std::string&) {
        if (signal == "FrasesIntro") director->Stop();
    });
    director->Play();
    tw.Step(200);
    EXPECT_EQ(stoppedCalls, 1);
    // The signal still reaches its other receivers (the bound object comes after code listeners); nothing
    // later in the timeline fires.
    EXPECT_EQ(probe->journal, (Journal{"1:Begin", "60:stopped", "60:FrasesIntro"}));
}

TEST_F(DirectorTest, HoldKeepsTheLastFrameWithoutStopping) {
    director->wrapMode = DirectorWrap::Hold;
    director->Play();
    tw.Step(200);
    EXPECT_TRUE(director->IsPlaying());
    EXPECT_EQ(director->time(), 2.0);
    EXPECT_EQ(stoppedCalls, 0);
    EXPECT_EQ(probe->journal.back(), "120:fin") << "the last signal fired once";
}

TEST_F(DirectorTest, TracksAreBoundByNameAndUnreceivedSignalsAreWarnedAboutOnce) {
    EXPECT_EQ(director->TrackNames(), (std::vector<std::string>{"Signals", "Actor", "Prop", "Camera Track"}));
    Object* rig = tw->Find("Rig");
    for (const std::string& track : director->TrackNames())
        if (track == "Camera Track") director->SetBinding(track, rig);
    EXPECT_EQ(director->GetBinding("Camera Track"), rig);
    EXPECT_FALSE(rig->GetComponent<CameraBlend>()->enabled());

    director->SetBinding("Signals", nullptr);  // Begin and FrasesIntro now reach nobody
    director->Play();
    tw.Step(130);
    director->Play();
    tw.Step(130);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "nothing receives the signal 'Begin' of track 'Signals'"), 1);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "'FinVideo'"), 0) << "its reaction received it";
}

TEST(DirectorOnAwake, PlaysTheFirstTimeItIsEnabled) {
    DeclareProbe();
    TestWorld tw(TestWorld::FixturesDir() / "timeline");
    InstallTimeline(tw.world());
    tw.LoadSceneText(R"({"objects": [{"name": "Intro", "active": false, "components": [
        {"type": "CineProbe"},
        {"type": "Director", "fields": {"asset": "cine/Intro", "playOnAwake": true, "wrapMode": "hold",
                                         "bindings": [{"track": "Signals", "target": "/Intro"}]}}]}]})");
    Object* intro = tw->Find("Intro");
    auto* director = intro->GetComponent<Director>();
    tw.Step(5);
    EXPECT_FALSE(director->IsPlaying());
    intro->SetActive(true);
    EXPECT_TRUE(director->IsPlaying());
    tw.Step(60);
    EXPECT_EQ(intro->GetComponent<CineProbe>()->journal, (Journal{"6:Begin", "65:FrasesIntro"}));
}

// [SECTION] Broken timeline files

struct BrokenCase {
    const char* name;
    const char* fields;
    const char* pointer;
    const char* message;
};

void PrintTo(const BrokenCase& c, std::ostream* os) {
    *os << c.name;
}

class BrokenTimeline : public ::testing::TestWithParam<BrokenCase> {};

TEST_P(BrokenTimeline, IsALoadErrorNamingTheFileAndTheEntry) {
    const BrokenCase& c = GetParam();
    auto root = std::filesystem::temp_directory_path() / ("uvx-timeline-" + std::string(c.name));
    std::filesystem::create_directories(root / "assets");
    std::ofstream(root / "assets" / "Bad.json")
        << R"({"type": "TimelineAsset", "fields": )" << c.fields << "}";
    {
        TestWorld tw(root);
        InstallTimeline(tw.world());
        try {
            (void)tw.data().LoadAsset("Bad", *Registry::Instance().Find("TimelineAsset"));
            ADD_FAILURE() << "loaded";
        } catch (const DataError& e) {
            EXPECT_EQ(e.File(), "assets/Bad.json");
            EXPECT_EQ(e.Pointer(), c.pointer);
            EXPECT_NE(e.Message().find(c.message), std::string::npos) << e.what();
        }
    }
    std::filesystem::remove_all(root);
}

INSTANTIATE_TEST_SUITE_P(
    Files, BrokenTimeline,
    ::testing::Values(
        BrokenCase{"NoDuration", R"({"tracks": []})", "/fields/duration", "above 0"},
        BrokenCase{"TrackTwice", R"({"duration": 1, "tracks": [{"name": "A"}, {"name": "A"}]})",
                   "/fields/tracks/1/name", "declared twice"},
        BrokenCase{
            "SignalAfterTheEnd",
            R"({"duration": 1, "tracks": [{"name": "A", "signals": [{"time": 1.5, "name": "Late"}]}]})",
            "/fields/tracks/0/signals/0/time", "outside the timeline"},
        BrokenCase{
            "EmptyRange",
            R"({"duration": 1, "tracks": [{"name": "A", "activations": [{"start": 0.5, "end": 0.5}]}]})",
            "/fields/tracks/0/activations/0/end", "end after it starts"},
        BrokenCase{"UnknownAfterStop", R"({"duration": 1, "tracks": [{"name": "A", "afterStop": "vanish"}]})",
                   "/fields/tracks/0/afterStop", "unknown value 'vanish'"}),
    [](const ::testing::TestParamInfo<BrokenCase>& param) { return std::string(param.param.name); });

}  // namespace
}  // namespace engine::testing
