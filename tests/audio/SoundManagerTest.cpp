// The sound manager: music switching with its cool-down and locks, the positioned-sound gate, and the reset
// when the game scene loads.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "apps/setup/FrameSetup.h"
#include "audio/ButtonSound.h"
#include "audio/SoundManager.h"
#include "audio/itemStatus.h"
#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Scene.h"
#include "platform/core/World.h"
#include "platform/ui/Button.h"
#include "tests/audio/AudioProbe.h"
#include "tests/support/TestWorld.h"

namespace umbravox {
namespace {

using engine::testing::TestWorld;

// The singleton spans worlds, so each test runs one world at a time.
class SoundManagerTest : public ::testing::Test {
  protected:
    // Declares the types only. The audio system itself arrives later, when AudioProbe::Attach
    // installs it into a world.
    void SetUp() override { FrameSetup().With(GameTypes::Audio).DeclareTypes(); }
    // A manager created at t = 0 and started: the gate is open, the cool-down runs until 8 s.
    void Start() {
        tw.frameTime = 0.1f;  // round clock: frame N ends at N / 10 s
        probe.Attach(tw);
        manager = tw->CreateObject("Sound").AddComponent<SoundManager>();
        tw.Step();
    }
    // Steps until the scaled clock reads `t` seconds.
    void RunUntil(double t) {
        // The small tolerance keeps rounding in the summed clock from costing an extra frame: with
        // a target of 8.2, a clock at 8.1999999 already counts as there.
        while (tw->time().time + 1e-6 < t)
            tw.Step();
    }

    TestWorld tw{TestWorld::FixturesDir() / "core"};
    AudioProbe probe;
    SoundManager* manager = nullptr;
};

enum class Act { ChaseOn, ChaseOff, SafeChase, SafeCalm, Final, Special, Reset, GameOverMusic, Resume };

// ChaseOn and ChaseOff go through CambioAudio, which obeys the cool-down and the locks; SafeChase
// and SafeCalm go through CambioSeguro, the forced switch. Keeping the two pairs apart lets a
// script show which route a lock blocks.
void Apply(SoundManager& m, Act act) {
    switch (act) {
        case Act::ChaseOn:
            m.CambioAudio(true);
            break;
        case Act::ChaseOff:
            m.CambioAudio(false);
            break;
        case Act::SafeChase:
            m.CambioSeguro(true);
            break;
        case Act::SafeCalm:
            m.CambioSeguro(false);
            break;
        case Act::Final:
            m.SigueFinal();
            break;
        case Act::Special:
            m.EspecialChase();
            break;
        case Act::Reset:
            m.ResetAudio();
            break;
        case Act::GameOverMusic:
            m.GameOver();
            break;
        case Act::Resume:
            m.SigueMusic();
            break;
    }
}

struct TimedAct {
    double at;  // s after creation
    Act act;
};

// The expected list holds accepted switches only, so a request that was dropped shows up as an
// entry that is not there.
struct MusicCase {
    const char* name;
    std::vector<TimedAct> script;
    std::vector<std::string> clips;  // every clip switch, in order
};

TEST_F(SoundManagerTest, MusicFollowsTheCoolDownAndTheLocks) {
    // The cool-down lasts 8 s from the switch that started it. In the repeated chase case the
    // first request, at 8.5, blocks calm until 16.5, so calm at 16.6 is heard; had the repeat at
    // 14.0 renewed it, the block would last until 22.0 and "Playing" would be missing. In the
    // forced case the calm switch at 2.0 blocks until 10.0, so 9.0 is dropped and 10.1 is heard.
    // That last request adds a second "Playing" although the calm clip is already on.
    const std::vector<MusicCase> cases = {
        {"a calm request in the first 8 s is dropped; after them it is heard",
         {{3.0, Act::ChaseOff}, {8.5, Act::ChaseOff}},
         {"Playing"}},
        {"chase starts at once, 3 s after the calm music came back",
         {{8.5, Act::ChaseOff}, {11.5, Act::ChaseOn}},
         {"Playing", "Chase"}},
        {"calm 3 s after the chase starts is dropped; 9 s after it is heard",
         {{8.5, Act::ChaseOn}, {11.5, Act::ChaseOff}, {17.5, Act::ChaseOff}},
         {"Chase", "Playing"}},
        {"a second chase request neither restarts the clip nor renews the cool-down",
         {{8.5, Act::ChaseOn}, {14.0, Act::ChaseOn}, {16.6, Act::ChaseOff}},
         {"Chase", "Playing"}},
        {"each accepted calm request opens a new 8 s window",
         {{8.5, Act::ChaseOff}, {9.0, Act::ChaseOn}, {12.0, Act::ChaseOff}, {17.1, Act::ChaseOff}},
         {"Playing", "Chase", "Playing"}},
        {"a forced switch ignores the cool-down and restarts it",
         {{1.0, Act::SafeChase}, {2.0, Act::SafeCalm}, {9.0, Act::ChaseOff}, {10.1, Act::ChaseOff}},
         {"Chase", "Playing", "Playing"}},
        {"after the final clip neither switch changes the music; scripted clips still play",
         {{8.5, Act::Final},
          {9.0, Act::ChaseOn},
          {9.5, Act::SafeChase},
          {20.0, Act::ChaseOff},
          {20.5, Act::GameOverMusic},
          {21.0, Act::Resume}},
         {"Final", "Chase", "Playing"}},
        {"a scripted chase blocks the automatic switch until reset; the forced one still switches",
         {{8.5, Act::Special},
          {9.0, Act::ChaseOn},
          {20.0, Act::ChaseOff},
          {20.5, Act::SafeCalm},
          {21.0, Act::Reset},
          {21.5, Act::ChaseOn}},
         {"Chase", "Playing", "Chase"}},
    };
    // A new world per case starts the clock at zero again and carries over no lock or cool-down.
    // The fixture's own world gets no manager in this test, so the one created here has no rival
    // for the singleton.
    for (const MusicCase& c : cases) {
        SCOPED_TRACE(c.name);
        TestWorld world{TestWorld::FixturesDir() / "core"};
        world.frameTime = 0.1f;
        AudioProbe music;
        music.Attach(world);
        auto* m = world->CreateObject("Sound").AddComponent<SoundManager>();
        for (const TimedAct& step : c.script) {
            // An act runs after the frame that reaches its time, and acts must be listed in rising
            // time order, as the clock cannot go back.
            while (world->time().time + 1e-6 < step.at)
                world.Step();
            Apply(*m, step.act);
        }
        EXPECT_EQ(music.Clips(), c.clips);
    }
}

TEST_F(SoundManagerTest, APauseHoldsTheCoolDown) {
    Start();
    manager->CambioAudio(true);  // chase at 0.1 s, cool-down to 8.1 s
    // Frames run at time scale 0 leave the scaled clock at 0.1 s. The calm request after them
    // therefore still falls inside the cool-down, however much unscaled time has gone by.
    tw->SetTimeScale(0.f);
    tw.StepSeconds(30.f);
    tw->SetTimeScale(1.f);
    manager->CambioAudio(false);
    EXPECT_TRUE(manager->suenaChase);
    // Just past the end at 8.1 s, the same request is accepted, which shows that the earlier
    // refusal came from the cool-down and not from a lock.
    RunUntil(8.2);
    manager->CambioAudio(false);
    EXPECT_FALSE(manager->suenaChase);
    EXPECT_EQ(probe.Clips(), (std::vector<std::string>{"Chase", "Playing"}));
}

TEST_F(SoundManagerTest, OneGateServesEveryPositionedRequestForTwentySeconds) {
    Start();
    engine::Object& door = tw->CreateObject("Door");
    engine::Object& vent = tw->CreateObject("Vent");
    struct Request {
        double at;
        const char* name;
        engine::Object* where;
        bool heard;
    };
    // The play at 1.0 s closes the gate until 21.0 s, so 20.5 is refused and 21.2 passes. Refused
    // requests do not extend the wait: if the one at 6.0 did, the gate would stay closed until
    // 26.0 and the last row would fail.
    const Request requests[] = {
        {1.0, "hide", &door, true},      // the gate opened before the first frame
        {6.0, "alertac", &vent, false},  // another name, another object: still closed
        {20.5, "hide", &door, false},
        {21.2, "alertac", &vent, true},  // 20 s after the first one
    };
    for (const Request& r : requests) {
        RunUntil(r.at);
        manager->SoundSonido3D(r.name, r.where);
        SCOPED_TRACE(std::string(r.name) + " at " + std::to_string(r.at));
        EXPECT_EQ(probe.Heard(r.name, r.where->name()), r.heard);
        // Without this, the third row would find the play from the first one, which has the same
        // name and object, and report it as heard.
        probe.ClearSounds();
    }
}

TEST_F(SoundManagerTest, UngatedSoundsAreHeardOnEveryCall) {
    Start();
    engine::Object& box = tw->CreateObject("Box");
    manager->SoundSonido3D("hide", &box);  // closes the gate
    probe.ClearSounds();
    for (int i = 0; i < 3; ++i) {
        // Both calls are made while the gate is closed, so three plays of each in three frames
        // show that neither passes through it.
        manager->SoundSonido3DRepeat("boxHit", &box);
        manager->SoundSonido("PuzzleOK");
        tw.Step();
    }
    EXPECT_EQ(probe.Count("boxHit"), 3);
    EXPECT_EQ(probe.Count("PuzzleOK"), 3);
}

TEST_F(SoundManagerTest, PositionedRequestsBeforeTheFirstFrameAreDropped) {
    TestWorld world{TestWorld::FixturesDir() / "core"};
    AudioProbe sounds;
    sounds.Attach(world);
    auto* early = world->CreateObject("Sound").AddComponent<SoundManager>();
    engine::Object& door = world->CreateObject("Door");
    // No Step runs between adding the manager and this request, so the gate flag puedoRepetir is
    // still false and nothing is played.
    early->SoundSonido3D("hide", &door);
    EXPECT_FALSE(early->puedoRepetir);
    EXPECT_EQ(sounds.Count("hide"), 0);
}

TEST_F(SoundManagerTest, TheGameSceneLoadClearsItemRecordsAndBringsBackTheCalmMusic) {
    TestWorld world{TestWorld::FixturesDir() / "core"};
    world.frameTime = 0.1f;
    AudioProbe music;
    music.Attach(world);
    world.data().LoadScene("SoundScene");
    world.Step();
    auto* m = SoundManager::Instance.Get();
    ASSERT_EQ(m->objetos.size(), 2u);
    // The records must start out as used; otherwise the checks after the game scene load would
    // pass without anything having been cleared. The size check before it also guards the index 0
    // read further down.
    for (const auto& status : m->objetos)
        ASSERT_TRUE(status->usado);

    world.data().LoadScene("Other");  // not the game scene: nothing happens
    world.StepSeconds(1.f);
    EXPECT_TRUE(m->objetos[0]->usado);
    EXPECT_TRUE(music.Clips().empty());

    world.data().LoadScene("ASalaLoader");
    // Checked before any Step, so the records have to be cleared during the load itself. The music
    // comes later: there is no clip 0.4 s after the load, and "Playing" by 0.6 s.
    for (const auto& status : m->objetos)
        EXPECT_FALSE(status->usado) << status->nombreItem;
    world.StepSeconds(0.4f);
    EXPECT_TRUE(music.Clips().empty());
    world.StepSeconds(0.2f);
    EXPECT_EQ(music.Clips(), (std::vector<std::string>{"Playing"}));
}

TEST_F(SoundManagerTest, ADisabledManagerDoesNotListenForSceneLoads) {
    TestWorld world{TestWorld::FixturesDir() / "core"};
    AudioProbe music;
    music.Attach(world);
    auto* m = world->CreateObject("Sound").AddComponent<SoundManager>();
    world.Step();
    m->SetEnabled(false);
    world.data().LoadScene("ASalaLoader");
    // One second is longer than the 0.6 s within which an enabled manager brings the calm music
    // back, so an empty list means the load was ignored.
    world.StepSeconds(1.f);
    EXPECT_TRUE(music.Clips().empty());
}

TEST_F(SoundManagerTest, ASecondManagerDestroysItsWholeObject) {
    Start();
    engine::Object& second = tw->CreateObject("SecondSound");
    engine::Object& child = tw->CreateObject("Child", &second);
    second.AddComponent<SoundManager>();
    // After this frame the first manager is still the singleton, and the second one's object can
    // no longer be found by name, so more than the duplicate component has gone.
    tw.Step();
    EXPECT_EQ(SoundManager::Instance.TryGet(), manager);
    EXPECT_EQ(tw->Find("SecondSound"), nullptr);
    (void)child;
}

TEST_F(SoundManagerTest, AMenuButtonPlaysItsClickFromHalfASecondAfterItsFirstFrame) {
    FrameSetup().With(EngineModule::Ui).Install(tw.world());
    probe.Attach(tw);
    engine::Object& button = tw->CreateObject("Play");
    auto* widget = button.AddComponent<engine::Button>();
    button.AddComponent<ButtonSound>()->esteClip = "click";
    tw.StepSeconds(0.4f);
    widget->Press();
    EXPECT_EQ(probe.Count("click"), 0);
    tw.StepSeconds(0.2f);
    widget->Press();
    widget->Press();
    // The two presses fall in the same frame and both count, so no gate or repeat limit applies to
    // clicks. A total of 2 also shows that the silent press at 0.4 s was not played late.
    EXPECT_EQ(probe.Count("click"), 2);
}

}  // namespace
}  // namespace umbravox
