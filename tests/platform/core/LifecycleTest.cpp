// The lifecycle of components and the order of one frame.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/Reflect.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Steps a world frame by frame and checks which component callbacks ran, and in what order.
// Recorder writes its label and the callback's name into this shared journal, and the phase hooks,
// timed call and sequence of the frame test write there too. Tests clear the journal once setup is
// done, so that a comparison covers only the calls that follow. Many of them also set a fixed step
// of one second, which keeps fixed updates out of the expected lists.
std::vector<std::string> journal;
std::string nextLabel = "r";  // creation callbacks run inside AddComponent, before a label could be set

// Each callback only appends a line, so the journal shows exactly what was called.
class Recorder : public Component {
  public:
    // Read while the component is constructed, so the create and enable entries already carry the
    // label.
    std::string label = nextLabel;
    void OnCreate() override { journal.push_back(label + ".create"); }
    void OnEnable() override { journal.push_back(label + ".enable"); }
    void OnStart() override { journal.push_back(label + ".start"); }
    void OnFixedUpdate() override { journal.push_back(label + ".fixed"); }
    void OnUpdate() override { journal.push_back(label + ".update"); }
    void OnLateUpdate() override { journal.push_back(label + ".late"); }
    void OnDisable() override { journal.push_back(label + ".disable"); }
    void OnDestroy() override { journal.push_back(label + ".destroy"); }
};

// Adds no behaviour of its own; it differs from Recorder only in the execution order given to it
// in Declare.
class Early : public Recorder {};

// A lower order runs earlier, so -100 puts Early ahead of a plain Recorder, which has no order set
// here.
void Declare() {
    UVX_ONCE({
        DeclareComponent<Recorder>("Recorder").Field("label", &Recorder::label);
        DeclareComponent<Early>("Early").Base<Recorder>().Order(-100);
    });
}

// Passes the label through nextLabel, then puts back "r" so that a component added later without
// this helper does not inherit it.
Recorder& AddRecorder(Object& o, std::string label) {
    nextLabel = std::move(label);
    auto* r = o.AddComponent<Recorder>();
    nextLabel = "r";
    return *r;
}

class LifecycleTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Declare();
        // The journal is global and would otherwise still hold the previous test's entries.
        journal.clear();
    }
    testing::TestWorld tw;
};

TEST_F(LifecycleTest, CreateAndEnableRunAtOnceStartRunsBeforeTheFirstUpdate) {
    Object& o = tw->CreateObject("A");
    AddRecorder(o, "a");
    // No frame has run yet: both callbacks happened inside AddComponent.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable"}));
    tw->SetFixedDeltaTime(1.f);  // no fixed step this frame
    tw.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable", "a.start", "a.update", "a.late"}));
}

TEST_F(LifecycleTest, AnInactiveObjectIsCreatedOnlyWhenFirstActivated) {
    Object& o = tw->CreateObject("A");
    // Deactivated before the component is added; otherwise create and enable would run at once.
    o.SetActive(false);
    AddRecorder(o, "a");
    tw.Step();
    EXPECT_TRUE(journal.empty());
    o.SetActive(true);
    // Activation runs both callbacks inside SetActive, without waiting for a frame.
    EXPECT_EQ(journal, (std::vector<std::string>{"a.create", "a.enable"}));
}

TEST_F(LifecycleTest, ADisabledComponentIsCreatedButStartsOnlyOnceEnabled) {
    Object& o = tw->CreateObject("A");
    o.SetActive(false);
    Recorder& r = AddRecorder(o, "a");
    // Disabled while the object is still inactive, so activation later brings create alone,
    // without enable or start.
    r.SetEnabled(false);
    o.SetActive(true);
    tw.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.create"}));
    journal.clear();
    r.SetEnabled(true);
    tw->SetFixedDeltaTime(1.f);
    tw.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"a.enable", "a.start", "a.update", "a.late"}));
    journal.clear();
    r.SetEnabled(false);
    r.SetEnabled(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"a.disable", "a.enable"}));  // no second create or start
}

TEST_F(LifecycleTest, DeactivatingAParentDisablesTheWholeSubtree) {
    Object& parent = tw->CreateObject("P");
    Object& child = tw->CreateObject("C", &parent);
    AddRecorder(parent, "p");
    AddRecorder(child, "c");
    journal.clear();
    parent.SetActive(false);
    // The parent comes before its child, both here and when enabling again.
    EXPECT_EQ(journal, (std::vector<std::string>{"p.disable", "c.disable"}));
    EXPECT_FALSE(child.activeInHierarchy());
    // The child's own flag is untouched, which is why reactivating the parent is enough to bring
    // it back.
    EXPECT_TRUE(child.activeSelf());
    journal.clear();
    parent.SetActive(true);
    EXPECT_EQ(journal, (std::vector<std::string>{"p.enable", "c.enable"}));
}

TEST_F(LifecycleTest, AFrameRunsItsPhasesInOrder) {
    Object& o = tw->CreateObject("A");
    AddRecorder(o, "a");
    Object& e = tw->CreateObject("E");
    e.AddComponent<Early>()->label = "early";
    auto* r = o.GetComponent<Recorder>();
    // The lambda captures nothing on purpose: the closure dies with this statement while the
    // coroutine lives on, so a capture would dangle.
    r->StartSequence([]() -> Sequence {
        for (;;) {
            co_await NextFrame();
            journal.push_back("sequence");
            co_await EndOfFrame();
            journal.push_back("end-of-frame");
        }
    }());
    for (Phase p : {Phase::FrameStart, Phase::Input, Phase::Physics, Phase::PhysicsEvents, Phase::Navigation,
                    Phase::Animation, Phase::Visibility, Phase::FrameEnd}) {
        static const char* names[] = {"frame-start", "input",     "physics",    "physics-events",
                                      "navigation",  "animation", "visibility", "frame-end"};
        // Indexed by the phase's value, so the names must stand in the enum's order. The hook can
        // keep the pointer because it refers to a string literal.
        const char* name = names[static_cast<int>(p)];
        tw->AddHook(p, [name] { journal.push_back(name); });
    }
    tw.frameTime = 0.02f;  // exactly one fixed step
    tw.Step();             // starts run this frame
    journal.clear();
    // With a delay of zero the call is due in the next step, where it runs after the updates and
    // before the sequence resumes.
    r->InvokeCall("timed", 0.f, [] { journal.push_back("timed"); });
    tw.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"frame-start", "input", "early.fixed", "a.fixed", "physics",
                                                 "physics-events", "early.update", "a.update", "timed",
                                                 "sequence", "navigation", "animation", "early.late",
                                                 "a.late", "visibility", "end-of-frame", "frame-end"}));
}

TEST_F(LifecycleTest, ExecutionOrderRunsBeforeCreationOrder) {
    Object& o = tw->CreateObject("A");
    AddRecorder(o, "first");
    AddRecorder(o, "second");
    // Created last yet expected first; the two plain recorders share an order and so keep the
    // order of their creation.
    o.AddComponent<Early>()->label = "early";
    tw->SetFixedDeltaTime(1.f);
    tw.Step();
    journal.clear();
    tw.Step();
    EXPECT_EQ(journal, (std::vector<std::string>{"early.update", "first.update", "second.update",
                                                 "early.late", "first.late", "second.late"}));
}

TEST_F(LifecycleTest, FixedStepsFollowScaledTime) {
    struct Case {
        float frame;
        float scale;
        int steps;
    };
    // A frame of 0.05 s holds two whole steps of 0.02 s, and the remaining 0.01 s is not enough
    // for a third. At scale 0 no scaled time passes, so there are no steps however long the frame.
    for (Case c : {Case{0.02f, 1.f, 1}, Case{0.05f, 1.f, 2}, Case{0.1f, 0.f, 0}, Case{1.f, 1.f, 16}}) {
        // A new world per case, so that time left over from one case cannot add a step to the
        // next.
        testing::TestWorld w;
        journal.clear();
        AddRecorder(w->CreateObject("A"), "a");
        w->SetTimeScale(c.scale);
        w.frameTime = c.frame;
        w.Step();
        int fixed = static_cast<int>(std::count(journal.begin(), journal.end(), "a.fixed"));
        // 1 s of frame is cut to 0.333 s: 16 steps of 0.02 s.
        EXPECT_EQ(fixed, c.steps) << "frame " << c.frame << " scale " << c.scale;
    }
}

TEST_F(LifecycleTest, TimeScaleZeroFreezesScaledTimeButFramesStillRun) {
    Object& o = tw->CreateObject("A");
    AddRecorder(o, "a");
    tw->SetTimeScale(0.f);
    tw.Step(3);
    EXPECT_EQ(tw->time().time, 0.0);
    EXPECT_EQ(tw->time().deltaTime, 0.f);
    EXPECT_GT(tw->time().unscaledTime, 0.0);
    EXPECT_EQ(tw->time().frameCount, 3);
    // Updates still run once per frame, with a deltaTime of zero.
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.update"), 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.late"), 3);
    EXPECT_EQ(std::count(journal.begin(), journal.end(), "a.fixed"), 0);
}

TEST_F(LifecycleTest, AComponentCreatedDuringUpdateStartsAndUpdatesFromTheNextFrame) {
    Object& o = tw->CreateObject("A");
    auto* spawner = o.AddComponent<Recorder>();
    spawner->label = "spawner";
    Object* spawned = nullptr;
    // Runs in the middle of the first frame, after the spawner's update. The references it
    // captures stay valid because the step happens inside this test.
    spawner->InvokeCall("spawn", 0.f, [&] {
        spawned = &tw->CreateObject("B");
        AddRecorder(*spawned, "b");
    });
    tw->SetFixedDeltaTime(1.f);
    tw.Step();
    ASSERT_NE(spawned, nullptr);
    journal.clear();
    tw.Step();
    // Pending starts run before the first update of the frame, so b.start comes ahead even of the
    // older spawner's update.
    EXPECT_EQ(journal,
              (std::vector<std::string>{"b.start", "spawner.update", "b.update", "spawner.late", "b.late"}));
}

}  // namespace
}  // namespace engine
