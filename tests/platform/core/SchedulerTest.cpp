// Timed calls and sequences on the frame clock.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Reflect.h"
#include "platform/core/Sequence.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Runs timed calls and sequences on a simulated clock and compares the frames in which they ran
// with the frames expected. Ticker's methods append label, method and frame count to the shared
// list below, so one comparison checks which calls ran, when and in what order. The list outlives
// a single test: SetUp empties it, and tests with several phases clear it again between them.
// Sequences report through locals passed by reference instead. Nothing falls due until Step
// advances the world, so each test schedules first, steps, then checks.
std::vector<std::string> calls;

class Ticker : public Component {
  public:
    std::string label = "t";
    void Ping() { calls.push_back(label + ".ping@" + std::to_string(world().time().frameCount)); }
    void Pong() { calls.push_back(label + ".pong@" + std::to_string(world().time().frameCount)); }
};

void Declare() {
    // SetUp comes through here before every test. The string names given here are the ones Invoke
    // and CancelInvoke use.
    UVX_ONCE({
        DeclareComponent<Ticker>("Ticker")
            .Field("label", &Ticker::label)
            .Op("Ping", &Ticker::Ping)
            .Op("Pong", &Ticker::Pong);
    });
}

class SchedulerTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Declare();
        calls.clear();
        tw.frameTime = 0.1f;  // round numbers: frame N ends at t = N / 10
        a = tw->CreateObject("A").AddComponent<Ticker>();
        // Both components would otherwise record the default "t", and the lists could not show
        // whose call ran.
        a->label = "a";
        b = tw->CreateObject("B").AddComponent<Ticker>();
        b->label = "b";
    }
    // Each test has its own world, so frame counts start at 0 and the first Step is frame 1. The
    // two pointers below refer to components in it.
    testing::TestWorld tw;
    Ticker* a = nullptr;
    Ticker* b = nullptr;
};

TEST_F(SchedulerTest, TimedCallsRunInTheFrameTheirDelayEnds) {
    struct Case {
        float delay;
        long long frame;  // the frame the call runs in
    };
    // Frame 1 ends at 0.1 and frame 2 at 0.2, so 0.15 must wait for frame 2, while a delay of
    // exactly 0.1 still runs in frame 1.
    for (Case c : {Case{0.f, 1}, Case{0.05f, 1}, Case{0.1f, 1}, Case{0.15f, 2}, Case{0.3f, 3}}) {
        SCOPED_TRACE("delay " + std::to_string(c.delay));
        calls.clear();
        // The world carries on from case to case. The second case starts at frame 5, so its call
        // is expected at frame 6.
        long long start = tw->time().frameCount;
        a->Invoke("Ping", c.delay);
        // Five frames go past the longest delay, so a call that ran twice would show up in the
        // size check.
        tw.Step(5);
        ASSERT_EQ(calls.size(), 1u);
        EXPECT_EQ(calls[0], "a.ping@" + std::to_string(start + c.frame));
    }
}

TEST_F(SchedulerTest, CancelByNameTouchesOnlyThatNameOnThatComponent) {
    a->Invoke("Ping", 0.2f);
    a->Invoke("Pong", 0.2f);
    b->Invoke("Ping", 0.2f);
    a->CancelInvoke("Ping");
    EXPECT_FALSE(a->IsInvoking("Ping"));
    EXPECT_TRUE(a->IsInvoking("Pong"));
    tw.Step(3);
    EXPECT_EQ(calls, (std::vector<std::string>{"a.pong@2", "b.ping@2"}));

    calls.clear();
    // Three frames have passed, so a delay of 0.1 now ends in frame 4.
    a->Invoke("Ping", 0.1f);
    a->Invoke("Pong", 0.1f);
    b->Invoke("Pong", 0.1f);
    a->CancelInvoke();  // all of a's, none of b's
    tw.Step(2);
    EXPECT_EQ(calls, (std::vector<std::string>{"b.pong@4"}));
}

TEST_F(SchedulerTest, ARepeatingCallRunsAtMostOncePerFrame) {
    a->InvokeRepeating("Ping", 0.f, 0.01f);  // ten times per frame if it could
    tw.Step(3);
    // Missed repeats are not made up: an interval of 0.01 gives three calls in three frames, not
    // about thirty.
    EXPECT_EQ(calls, (std::vector<std::string>{"a.ping@1", "a.ping@2", "a.ping@3"}));
}

TEST_F(SchedulerTest, CallsDueInOneFrameRunByDueTimeThenBySchedulingOrder) {
    // Scheduled first but due at 0.08, this runs after a's Ping at 0.05. It runs before a's Pong,
    // which has the same due time but was scheduled later.
    b->Invoke("Ping", 0.08f);
    a->Invoke("Ping", 0.05f);
    a->Invoke("Pong", 0.08f);
    tw.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.ping@1", "b.ping@1", "a.pong@1"}));
}

TEST_F(SchedulerTest, TimeScaleZeroHoldsTimedCallsAndTimedWaits) {
    a->Invoke("Ping", 0.1f);
    bool waited = false;
    // The flag is a parameter, not a capture. The lambda object is a temporary that dies with this
    // statement, while the coroutine keeps its own copy of the reference.
    a->StartSequence([](bool& done) -> Sequence {
        co_await Wait(0.1f);
        done = true;
    }(waited));
    tw->SetTimeScale(0.f);
    tw.Step(5);
    EXPECT_TRUE(calls.empty());
    EXPECT_FALSE(waited);
    tw->SetTimeScale(1.f);
    // One frame of 0.1 at normal scale completes both waits, so none of the five held frames
    // counted towards them.
    tw.Step();
    EXPECT_EQ(calls.size(), 1u);
    EXPECT_TRUE(waited);
}

TEST_F(SchedulerTest, TimedCallsSurviveDisablingAndDeactivationButNotDestruction) {
    a->Invoke("Ping", 0.1f);
    a->SetEnabled(false);
    b->Invoke("Ping", 0.1f);
    b->object().SetActive(false);
    tw.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"a.ping@1", "b.ping@1"}));

    calls.clear();
    // Frame 1 is over, so this is due in frame 3, while the object goes at the end of frame 2.
    a->Invoke("Ping", 0.2f);
    tw->Destroy(&a->object());  // gone at the end of the next frame, before the call is due
    tw.Step(3);
    EXPECT_TRUE(calls.empty());
}

TEST_F(SchedulerTest, AZeroWaitYieldsExactlyOneFrame) {
    std::vector<long long> frames;
    a->StartSequence([](World& w, std::vector<long long>& out) -> Sequence {
        // Frame 0 is expected here because StartSequence runs the body at once, up to its first
        // wait.
        out.push_back(w.time().frameCount);
        co_await Wait(0.f);
        out.push_back(w.time().frameCount);
        co_await Wait(0.f);
        out.push_back(w.time().frameCount);
    }(tw.world(), frames));
    tw.Step(4);
    EXPECT_EQ(frames, (std::vector<long long>{0, 1, 2}));
}

TEST_F(SchedulerTest, SequencesStopOnDeactivationAndDestructionButNotOnDisabling) {
    struct Case {
        const char* what;
        void (*act)(Ticker&, World&);
        bool keepsRunning;
    };
    const Case cases[] = {
        {"disabled", [](Ticker& t, World&) { t.SetEnabled(false); }, true},
        {"deactivated", [](Ticker& t, World&) { t.object().SetActive(false); }, false},
        {"parent deactivated",
         [](Ticker& t, World&) {
             if (Object* p = t.object().parent()) p->SetActive(false);
         },
         false},
        {"destroyed", [](Ticker& t, World& w) { w.Destroy(&t.object()); }, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Object& parent = tw->CreateObject("P");
        Ticker* t = tw->CreateObject("C", &parent).AddComponent<Ticker>();
        int ticks = 0;
        t->StartSequence(
            [](int& n) -> Sequence {
                for (;;) {
                    co_await NextFrame();
                    ++n;
                }
            }(ticks),
            "loop");
        tw.Step();
        ASSERT_EQ(ticks, 1);
        c.act(*t, tw.world());
        // With one tick already counted, a loop that keeps running reaches 1 + 3 = 4 and one that
        // stops at once stays at 1.
        tw.Step(3);
        // a destroyed object still runs out the frame it was destroyed in
        EXPECT_EQ(ticks, c.keepsRunning ? 4 : (std::string_view(c.what) == "destroyed" ? 2 : 1));
        // In the disabled case the loop is still running and refers to ticks, which goes out of
        // scope here, so the sequence must end first.
        tw->DestroyImmediate(&parent);
    }
}

TEST_F(SchedulerTest, ASequenceRunOnAnotherComponentBelongsToIt) {
    int ticks = 0;
    auto loop = [](int& n) -> Sequence {
        for (;;) {
            co_await NextFrame();
            ++n;
        }
    };
    // a starts it on b: stopping a's sequences leaves it; b going away ends it
    SequenceHandle h = b->StartSequence(loop(ticks), "loop");
    a->StopAllSequences();
    tw.Step();
    EXPECT_EQ(ticks, 1);
    EXPECT_TRUE(b->IsRunning(h));
    b->object().SetActive(false);
    tw.Step();
    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(b->IsRunning("loop"));
}

TEST_F(SchedulerTest, StopByNameOrHandleEndsOnlyThatSequence) {
    int x = 0, y = 0;
    auto loop = [](int& n) -> Sequence {
        for (;;) {
            co_await NextFrame();
            ++n;
        }
    };
    a->StartSequence(loop(x), "x");
    SequenceHandle hy = a->StartSequence(loop(y), "y");
    // The loop has already run to its first wait, before the increment, so stopping it now leaves
    // x at 0.
    a->StopSequence("x");
    tw.Step();
    EXPECT_EQ(x, 0);
    EXPECT_EQ(y, 1);
    a->StopSequence(hy);
    tw.Step();
    EXPECT_EQ(y, 1);
}

TEST_F(SchedulerTest, UntilWhileAndRealtimeWaits) {
    bool flag = false;
    std::vector<std::string> steps;
    tw->SetTimeScale(0.f);  // real-time waits still run
    a->StartSequence([](bool& f, std::vector<std::string>& out) -> Sequence {
        co_await WaitRealtime(0.25f);
        out.push_back("realtime");
        co_await Until([&f] { return f; });
        out.push_back("until");
        co_await While([&f] { return f; });
        out.push_back("while");
    }(flag, steps));
    // Two frames make 0.2 s of real time, short of 0.25; the third makes 0.3 and ends the wait.
    tw.Step(2);
    EXPECT_TRUE(steps.empty());
    tw.Step();
    EXPECT_EQ(steps, (std::vector<std::string>{"realtime"}));
    // The flag stays true for this frame, so the sequence passes Until and then holds at While,
    // adding a single step.
    flag = true;
    tw.Step();
    EXPECT_EQ(steps.size(), 2u);
    flag = false;
    tw.Step();
    EXPECT_EQ(steps.size(), 3u);
}

TEST_F(SchedulerTest, ACallbackThatThrowsIsLoggedAndTheNextStillRuns) {
    // This has to precede the Step, since an error nobody announced fails the test.
    tw.ExpectError("Ticker.boom failed: bad");
    a->InvokeCall("boom", 0.f, [] { throw std::runtime_error("bad"); });
    // Due at the same time but scheduled second, this call runs only if the exception does not end
    // the pass over due calls.
    b->Invoke("Ping", 0.f);
    tw.Step();
    EXPECT_EQ(calls, (std::vector<std::string>{"b.ping@1"}));
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Ticker.boom failed: bad"));
}

}  // namespace
}  // namespace engine
