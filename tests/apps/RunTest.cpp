// Whole runs of the program on a small fixture: exit status, transcripts, reproducibility.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "apps/umbravox/App.h"
#include "platform/core/Log.h"
#include "platform/core/Reflect.h"
#include "tests/apps/ProgramRun.h"

namespace umbravox::app {
namespace {

namespace fs = std::filesystem;

// The component the scripts drive. Its fields cover text, a whole number, a float and a reference,
// and its operations take none, one or two arguments, so that each kind of conversion and refusal
// can be provoked. In the default scene two objects carry it, Panel and Lamp, which is why a call
// on `*` is ambiguous there.
class ScriptProbe : public engine::Component {
  public:
    std::string label;
    int count = 0;
    float speed = 1.f;
    // In the fixture Panel's partner is Lamp's probe, while Lamp's own is empty. The tests need
    // both: one to read through a reference, the other to fail on it.
    engine::Ref<ScriptProbe> partner;
    void SetLabel(std::string text) { label = std::move(text); }
    void Bump() { ++count; }
    // Goes through the engine's log, so it turns up in the transcript as a log.warning line and
    // can be found by expect-log.
    void Shout() { engine::Log::Warning("ScriptProbe: " + label); }
    // Needs a partner, so the scripts call it on Panel and not on Lamp.
    void PokePartner() { partner->count += 10; }
    void SetBoth(std::string text, int n) {
        label = std::move(text);
        count = n;
    }
};

// Gives each test a directory of its own for script, preferences and transcript, and runs the
// program on them through Run. Each Run overwrites `errors` and `transcript`, so a test that
// compares two runs must copy the first result before the second.
class RunTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The program runs in this same process, so a component declared here is known when it
        // reads the fixture. The static makes the declaration happen once, even if the suite is
        // set up again when tests are repeated.
        static bool declared = [] {
            engine::DeclareComponent<ScriptProbe>("ScriptProbe")
                .Field("label", &ScriptProbe::label)
                .Field("count", &ScriptProbe::count)
                .Field("speed", &ScriptProbe::speed)
                .Field("partner", &ScriptProbe::partner)
                .Op("SetLabel", &ScriptProbe::SetLabel)
                .Op("Bump", &ScriptProbe::Bump)
                .Op("Shout", &ScriptProbe::Shout)
                .Op("PokePartner", &ScriptProbe::PokePartner)
                .Info()
                .ops.push_back(engine::OpWithParams<ScriptProbe>(
                    "SetBoth", {engine::ArgKind::String, engine::ArgKind::Int},
                    [](ScriptProbe& p, const engine::Value::List& a) {
                        // The arguments come in the order of the kinds listed above: text first,
                        // then the whole number.
                        p.SetBoth(a[0].As<std::string>(), a[1].As<int>());
                    }));
            return true;
        }();
        (void)declared;
    }
    void SetUp() override {
        // The test's name is part of the path, so different tests do not write over each other's
        // files.
        dir = fs::temp_directory_path() /
              ("uvx-run-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // Clears what an interrupted earlier run may have left, above all its stored preferences.
        fs::remove_all(dir);
        fs::create_directories(dir);
    }
    void TearDown() override { fs::remove_all(dir); }

    // Runs `umbravox run` on the fixture with `script`; the transcript lands in `transcript`.
    int Run(const std::string& script, std::vector<std::string> extra = {}) {
        fs::path scriptFile = dir / "script.txt";
        // The stream is a temporary, closed at the end of this statement, so the script is wholly
        // on disk before the program opens it.
        std::ofstream(scriptFile) << script;
        // Preferences and transcript stay inside the test's directory. The directory is emptied
        // per test, not per Run, so several runs in one test share the same prefs.json. The seed
        // is fixed and appears in the transcript's first line.
        std::vector<std::string> args = {"run",
                                         "--data",
                                         UVX_TEST_FIXTURES_DIR "/apps",
                                         "--script",
                                         scriptFile.string(),
                                         "--prefs",
                                         (dir / "prefs.json").string(),
                                         "--transcript",
                                         (dir / "t.txt").string(),
                                         "--quiet",
                                         "--seed",
                                         "7"};
        // Options of a single test, such as another scene, follow the common ones.
        args.insert(args.end(), extra.begin(), extra.end());
        // Here `testing` is umbravox::app::testing; GoogleTest's own namespace has to be written
        // `::testing` in this file.
        testing::ProgramRun run = testing::RunProgram(args, (dir / "t.txt").string());
        errors = run.errors;
        transcript = run.transcript;
        return run.status;
    }

    fs::path dir;
    std::string transcript;
    std::string errors;
};

TEST_F(RunTest, EveryCommandLandsAndTheTranscriptReadsAsTheStory) {
    // Each command leaves something that a later line checks. PokePartner on Panel adds 10 to
    // Lamp's count of 0, which is then read twice: directly on Lamp, and through Panel's partner.
    // The commands between two waits all run in the same frame.
    int status = Run(R"(wait 0.05
call Panel ScriptProbe SetLabel "new text"
call Panel ScriptProbe Shout
print Panel ScriptProbe partner.label
call Panel ScriptProbe PokePartner
pref Dificil 2
frames 2
timescale 0
expect Lamp ScriptProbe count == 10
expect Panel ScriptProbe partner.count >= 10
expect Panel/Knob . position == (1, 2, 3)
expect Lamp . layer == 4
expect-log "ScriptProbe: new text"
expect-no-log "nothing like this"
expect-event pref Dificil
expect-pref Dificil == 2
)");
    EXPECT_EQ(status, 0) << errors << transcript;
    // Compared as a whole, so an added, missing or reordered line fails. At 60 frames a second,
    // wait 0.05 takes 3 frames, hence f=3, and two more frames give f=5 at 5/60 = 0.083 s. An
    // effect is written right after the script line that caused it.
    EXPECT_EQ(transcript,
              "t=0.000 f=0 run start seed=7 scene=Small fps=60\n"
              "t=0.000 f=0 scene requested Small\n"
              "t=0.000 f=0 scene loaded Small\n"
              "t=0.000 f=0 script 1: wait 0.05\n"
              "t=0.050 f=3 script 2: call Panel ScriptProbe SetLabel \"new text\"\n"
              "t=0.050 f=3 script 3: call Panel ScriptProbe Shout\n"
              "t=0.050 f=3 log.warning ScriptProbe: new text\n"
              "t=0.050 f=3 script 4: print Panel ScriptProbe partner.label\n"
              "t=0.050 f=3 print Panel ScriptProbe partner.label = lamp\n"
              "t=0.050 f=3 script 5: call Panel ScriptProbe PokePartner\n"
              "t=0.050 f=3 script 6: pref Dificil 2\n"
              "t=0.050 f=3 pref set Dificil 2\n"
              "t=0.050 f=3 script 7: frames 2\n"
              "t=0.083 f=5 script 8: timescale 0\n"
              "t=0.083 f=5 timescale 0\n"
              "t=0.083 f=5 script 9: expect Lamp ScriptProbe count == 10\n"
              "t=0.083 f=5 script 10: expect Panel ScriptProbe partner.count >= 10\n"
              "t=0.083 f=5 script 11: expect Panel/Knob . position == (1, 2, 3)\n"
              "t=0.083 f=5 script 12: expect Lamp . layer == 4\n"
              "t=0.083 f=5 script 13: expect-log \"ScriptProbe: new text\"\n"
              "t=0.083 f=5 script 14: expect-no-log \"nothing like this\"\n"
              "t=0.083 f=5 script 15: expect-event pref Dificil\n"
              "t=0.083 f=5 script 16: expect-pref Dificil == 2\n"
              "t=0.083 f=5 run end\n");
}

// The bot's steps stop the run when they fail: what follows depends on where they should have led.
TEST_F(RunTest, BotStepsWaitForStateAndStopTheRunWhenTheyFail) {
    // The first wait is met, since Panel's label is hello from the start. The second names an
    // object that never appears: this counts as a state not reached in time, so it gives 1 and not
    // the 2 of a line that cannot run.
    EXPECT_EQ(
        Run("wait-until Panel ScriptProbe label == hello 1\nwait-until Nowhere ScriptProbe count == 1 0.1\n"
            "wait 0.2\n"),
        1);
    EXPECT_NE(errors.find("script.txt:2: waited 0.1 s for Nowhere ScriptProbe count == 1, found"),
              std::string::npos)
        << errors;
    EXPECT_NE(transcript.find("script stopped before line 3 of script.txt"), std::string::npos) << transcript;
    // A script line is written to the transcript when it is reached, so its absence shows that the
    // run stopped before it.
    EXPECT_EQ(transcript.find("script 3: wait 0.2"), std::string::npos) << "the run went on: " << transcript;

    struct Case {
        const char* line;
        const char* fault;
    };
    // The fixture scene has neither a Player nor a main camera, and no lamps are being watched, so
    // each step fails for want of something in the scene. That again gives 1.
    const Case cases[] = {
        {"walkto 0,0,5", "walkto 0,0,5: there is no Player in the loaded scenes"},
        {"click-on Nowhere", "click-on Nowhere: no object 'Nowhere'"},
        {"swipe Nowhere 10 0", "swipe Nowhere: no object 'Nowhere'"},
        {"face 0,0,5", "face 0,0,5: there is no main camera to look through"},
        {"click-lights", "click-lights: nothing is watched (watch-lights first)"},
    };
    // A harmless second line follows each step, only to show that it is not reached.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        EXPECT_EQ(Run(std::string(c.line) + "\nwait 0.1\n"), 1);
        EXPECT_NE(errors.find(std::string("script.txt:1: ") + c.fault), std::string::npos) << errors;
        EXPECT_EQ(transcript.find("script 2: wait 0.1"), std::string::npos) << transcript;
    }
}

TEST_F(RunTest, CallPassesEveryArgumentTheOperationTakes) {
    // The quotes make "two words" a single argument; the 12 is turned into an int. Reading back
    // both fields shows that neither argument was lost or swapped.
    EXPECT_EQ(Run(R"(call Panel ScriptProbe SetBoth "two words" 12
expect Panel ScriptProbe label == "two words"
expect Panel ScriptProbe count == 12
)"),
              0)
        << errors;
}

TEST_F(RunTest, AFailedExpectationGivesOneAndNamesTheLineExpectedAndFound) {
    int status =
        Run("wait 0.1\nexpect Panel ScriptProbe label == goodbye\nexpect Lamp . layer == 4\n"
            "expect Lamp ScriptProbe partner.name == Panel\n");
    EXPECT_EQ(status, 1);
    EXPECT_NE(errors.find("script.txt:2: expected Panel ScriptProbe label == goodbye, found hello"),
              std::string::npos)
        << errors;
    EXPECT_NE(errors.find(
                  "script.txt:4: expected Lamp ScriptProbe partner.name == Panel, found 'partner' is empty"),
              std::string::npos)
        << "an empty reference on the way is a failed expectation, not a crash: " << errors;
    EXPECT_NE(transcript.find("expect failed"), std::string::npos);
    EXPECT_NE(transcript.find("run end with failed expectations"), std::string::npos) << "the run went on";
}

// Status 2 means that the script itself is at fault, 1 that the game did not do as expected. An
// empty reference falls on either side: read by print or set it gives 2 here, read by expect it
// gives 1 in the test above.
TEST_F(RunTest, LinesThatCannotRunGiveTwoAndNameTheLine) {
    struct Case {
        const char* script;
        const char* fault;
    };
    // Faults are matched as parts of the message. The number 4294967310 is 2^32 + 14, so cutting
    // it to 32 bits would quietly store 14; 1e39 is beyond a float's largest value, about 3.4e38.
    // The keyboard is closed in both keyboard cases, so the second also shows that the closing
    // word is checked before the keyboard's state.
    const Case cases[] = {
        {"wait 0.1\ncall Nobody ScriptProbe Bump\n", "script.txt:2: no object 'Nobody'"},
        {"call Panel Nothing Bump\n", "unknown component type 'Nothing'"},
        {"call Panel ScriptProbe Dance\n", "ScriptProbe has no operation 'Dance'"},
        {"call Panel ScriptProbe SetLabel\n", "SetLabel takes"},
        {"call Panel ScriptProbe SetLabel a b\n", "SetLabel takes string, given 2 arguments"},
        {"call Panel ScriptProbe Bump 3\n", "Bump takes no argument"},
        {"call Panel ScriptProbe SetBoth \"one\"\n", "SetBoth takes 2 arguments (string, int), given 1"},
        {"call Panel ScriptProbe SetBoth one two\n", "SetBoth takes a whole number, found 'two'"},
        {"call * ScriptProbe Bump\n", "2 objects carry a ScriptProbe"},
        {"set Panel ScriptProbe count lots\n", "ScriptProbe.count"},
        // a field never takes a number it cannot hold
        {"set Panel ScriptProbe count 4294967310\n", "ScriptProbe.count"},
        {"set Panel ScriptProbe speed inf\n", "ScriptProbe.speed"},
        {"set Panel ScriptProbe speed 1e39\n", "ScriptProbe.speed"},
        {"print Panel ScriptProbe colour\n", "ScriptProbe has no field 'colour'"},
        {"print Lamp ScriptProbe partner.label\n", "'partner' is empty, so it has no 'label'"},
        {"set Lamp ScriptProbe partner.label x\n", "'partner' is empty"},
        {"wait x\n", "script.txt:1: expected a number"},
        {"wait 0.1\nkeyboard velda\n", "script.txt:2: the on-screen keyboard is not open"},
        {"keyboard velda sideways\n", "closes with done, cancel or lose-focus, not 'sideways'"},
        // a screenshot's name becomes a file in its folder and may not climb out of it
        {"screenshot ../outside\n", "a screenshot name is letters"},
        {"screenshot shots/day\n", "a screenshot name is letters"},
        {"screenshot .hidden\n", "a screenshot name is letters"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.script);
        EXPECT_EQ(Run(c.script), 2);
        EXPECT_NE(errors.find(c.fault), std::string::npos) << errors;
    }
}

TEST_F(RunTest, LabelsWindowsAndSoundsBecomeTranscriptLines) {
    // The first frame lets the scene's own label, Day 1, be noted before the script changes it. An
    // expect-event looks back over the run so far: the window shown in frame 2 is still found
    // after it was hidden in frame 3. PlayOneShot Nope is only required to leave the exit status
    // at 0.
    int status = Run(R"(frames 1
set HUD/Label Text text "Day 2"
set HUD/Window . active true
frames 1
set HUD/Window CanvasGroup alpha 0
call Speaker AudioSource Play
call Speaker AudioSource PlayOneShot Nope
frames 1
expect-event text "HUD/Label \"Day 2\""
expect-event show HUD/Window
expect-event hide HUD/Window
expect-event sound "source play beep at Speaker"
expect-event show HUD
)",
                     {"--scene", "Ui"});
    EXPECT_EQ(status, 0) << errors << transcript;
    EXPECT_NE(transcript.find("f=1 text HUD/Label \"Day 1\""), std::string::npos) << transcript;
    // The label was set while the run stood at frame 1, but the change is noted with the next
    // frame, so frame 2 is expected. The window's alpha, set at frame 2, likewise counts as hidden
    // in frame 3.
    EXPECT_NE(transcript.find("f=2 text HUD/Label \"Day 2\""), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("f=2 show HUD/Window"), std::string::npos) << transcript;
    EXPECT_NE(transcript.find("f=3 hide HUD/Window"), std::string::npos) << transcript;
}

TEST_F(RunTest, TwoRunsWithTheSameSeedAndScriptGiveTheSameTranscript) {
    const char* script = "wait 0.5\ncall Lamp ScriptProbe Bump\nwait 0.5\n";
    ASSERT_EQ(Run(script), 0) << errors;
    // Copied because the next Run replaces `transcript`. The comparison covers times and frame
    // numbers as well as events.
    std::string first = transcript;
    ASSERT_EQ(Run(script), 0) << errors;
    EXPECT_EQ(first, transcript);
}

TEST_F(RunTest, BadCommandLinesAndDataGiveTwo) {
    ::testing::internal::CaptureStdout();
    // Goes round Run to give the bare faulty option. Standard output is captured here because
    // RunProgram captures only standard error.
    EXPECT_EQ(testing::RunProgram({"run", "--fps", "0"}).status, 2);
    (void)::testing::internal::GetCapturedStdout();

    // This command line is well formed, but the data has no such scene; that gives 2 as well, and
    // the message must name the scene.
    EXPECT_EQ(Run("wait 0.1\n", {"--scene", "Nowhere"}), 2);
    EXPECT_NE(errors.find("Nowhere"), std::string::npos) << errors;
}

// `play` takes the options of `run`; a program built without the window says so instead of playing.
TEST_F(RunTest, PlayWithoutTheWindowLayerSaysSoWithThree) {
    // Calls RunProgram directly because Run always starts with the `run` command and adds a
    // script. Status 3 keeps a build without a window apart from the 1 and 2 of failed runs.
    testing::ProgramRun run = testing::RunProgram({"play", "--data", UVX_TEST_FIXTURES_DIR "/apps", "--seed",
                                                   "7", "--width", "640", "--height", "360", "--quiet"});
    EXPECT_EQ(run.status, 3);
    EXPECT_NE(run.errors.find("this build has no window"), std::string::npos) << run.errors;
}

TEST_F(RunTest, SecondsThatAreNotAFiniteLengthOfRunAreACommandLineError) {
    // One value for each way to be wrong: not a number, endless, finite but far too long,
    // negative, one second more than a day, and a word.
    for (const char* seconds : {"nan", "inf", "1e300", "-1", "86401", "soon"}) {
        SCOPED_TRACE(seconds);
        testing::ProgramRun run =
            testing::RunProgram({"run", "--data", UVX_TEST_FIXTURES_DIR "/apps", "--quiet", "--prefs",
                                 (dir / "prefs.json").string(), "--seconds", seconds});
        EXPECT_EQ(run.status, 2);
        EXPECT_NE(run.errors.find("--seconds"), std::string::npos) << run.errors;
        // The message has to repeat the value as it was typed, not only name the option.
        EXPECT_NE(run.errors.find(seconds), std::string::npos) << run.errors;
    }
    // The same command line with an acceptable length succeeds, so the refusals above come from
    // the value and not from another option.
    EXPECT_EQ(testing::RunProgram({"run", "--data", UVX_TEST_FIXTURES_DIR "/apps", "--quiet", "--prefs",
                                   (dir / "prefs.json").string(), "--seconds", "0.05"})
                  .status,
              0);
}

}  // namespace
}  // namespace umbravox::app
