// Destruction at the end of the frame, weak handles, and the missing-reference rule.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/EventList.h"
#include "platform/core/Reflect.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

// Checks when destroyed objects really go away, what handles to them read afterwards, and what
// happens when a component follows an empty handle. Watcher writes its disable and destroy
// callbacks into this shared list, and follows target or buddy without checking them first.
// Following an empty handle throws, and the caller of the callback or operation turns that into a
// logged error naming the component, the function and the field. Such errors are announced with
// ExpectError before the step or call that causes them.
std::vector<std::string> events;

class Watcher : public Component {
  public:
    Ref<Object> target;
    Ref<Watcher> buddy;
    bool throwInUpdate = false;
    int updates = 0;
    void OnUpdate() override {
        // Counted before the throw, so a broken watcher still shows how many frames reached it.
        ++updates;
        if (throwInUpdate) (void)target->name();  // throws when target is empty
    }
    void OnDisable() override { events.push_back(object().name() + ".disable"); }
    void OnDestroy() override { events.push_back(object().name() + ".destroy"); }
    // Leaves buddy unchecked, so an unassigned one throws out of the operation.
    void Poke() { buddy->updates += 100; }
};

void Declare() {
    UVX_ONCE({
        DeclareComponent<Watcher>("Watcher")
            .Field("target", &Watcher::target)
            .Field("buddy", &Watcher::buddy)
            .Op("Poke", &Watcher::Poke);
    });
}

class LifetimeTest : public ::testing::Test {
  protected:
    void SetUp() override {
        Declare();
        events.clear();
    }
    testing::TestWorld tw;
};

TEST_F(LifetimeTest, DestroyTakesEffectAtTheEndOfTheFrameAndHandlesThenReadEmpty) {
    Object& parent = tw->CreateObject("P");
    Object& child = tw->CreateObject("C", &parent);
    auto* w = parent.AddComponent<Watcher>();
    child.AddComponent<Watcher>();
    Ref<Object> toParent(&parent), toChild(&child);
    Ref<Watcher> toWatcher(w);
    tw.Step();

    // Destroys from the middle of a frame, so the checks inside the hook see the object while it
    // is marked but still alive.
    tw->AddHook(Phase::Animation, [&] {
        static bool once = false;
        if (once) return;
        once = true;
        tw->Destroy(&parent);
        EXPECT_TRUE(toParent) << "still there for the rest of the frame";
        EXPECT_TRUE(toParent->isBeingDestroyed());
    });
    tw.Step();
    EXPECT_FALSE(toParent);
    EXPECT_FALSE(toChild) << "children go with their parent";
    EXPECT_FALSE(toWatcher);
    EXPECT_EQ(toWatcher.TryGet(), nullptr);
    // Disabling goes from parent to child, destroying from child to parent.
    EXPECT_EQ(events, (std::vector<std::string>{"P.disable", "C.disable", "C.destroy", "P.destroy"}));
    EXPECT_EQ(tw->Find("P"), nullptr);
}

TEST_F(LifetimeTest, DelayedDestroyWaitsForScaledTime) {
    Object& o = tw->CreateObject("O");
    Ref<Object> h(&o);
    tw->Destroy(&o, 0.5f);
    // 0.4 s falls short of the 0.5 s delay; the next 0.2 s brings the total to 0.6 s and passes
    // it.
    tw.StepSeconds(0.4f);
    EXPECT_TRUE(h);
    tw.StepSeconds(0.2f);
    EXPECT_FALSE(h);
}

TEST_F(LifetimeTest, AMissingReferenceIsLoggedAtTheDispatchBoundaryAndPlayGoesOn) {
    Object& a = tw->CreateObject("A");
    auto* broken = a.AddComponent<Watcher>();
    broken->throwInUpdate = true;
    auto* healthy = tw->CreateObject("B").AddComponent<Watcher>();
    tw.ExpectError("Missing reference in Watcher.OnUpdate: field 'target' is not assigned");
    tw.Step(3);
    EXPECT_EQ(healthy->updates, 3) << "the others keep running";
    EXPECT_EQ(broken->updates, 3) << "and so does the broken one, frame after frame";
    // One error per frame: the throw neither disables the component nor silences later reports.
    EXPECT_EQ(tw.log().Count(LogLevel::Error, "Missing reference in Watcher.OnUpdate"), 3);
}

TEST_F(LifetimeTest, AReferenceToADestroyedObjectSaysSo) {
    auto* w = tw->CreateObject("A").AddComponent<Watcher>();
    Object& victim = tw->CreateObject("V");
    w->target = &victim;
    w->throwInUpdate = true;
    tw->Destroy(&victim);
    tw.Step();  // victim is still alive during this frame
    // Worded differently from a field that was never assigned, so the log tells the two cases
    // apart.
    tw.ExpectError("field 'target' points to a destroyed object");
    tw.Step();
    EXPECT_TRUE(
        tw.log().Contains(LogLevel::Error, "Missing reference in Watcher.OnUpdate: field 'target' points"));
}

TEST_F(LifetimeTest, AnOperationCalledFromDataOnAMissingFieldIsLoggedNotCrashed) {
    tw.LoadSceneText(R"({"objects": [{"name": "A", "components": [{"type": "Watcher"}]}]})");
    tw.ExpectError("field 'buddy' is not assigned");
    auto* w = tw->Find("A")->GetComponent<Watcher>();
    // Builds by hand the call an event list in data would describe, with the operation looked up
    // by name on the component's type.
    EventList list;
    EventCall poke;
    poke.target = Ref<Object>(&w->object());
    poke.component = &w->type();
    poke.op = w->type().FindOp("Poke");
    list.Add(poke);
    // Returns normally although Poke throws; the error ends up in the log.
    list.Invoke();
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "Missing reference in Watcher.Poke"));
}

TEST_F(LifetimeTest, ObjectsCreatedOrDestroyedWhileTheFrameWalksAreSafe) {
    Object& spawner = tw->CreateObject("S");
    spawner.AddComponent<Watcher>();
    std::vector<Ref<Object>> spawned;
    tw->AddHook(Phase::Input, [&] {
        spawned.emplace_back(&tw->CreateObject("N" + std::to_string(spawned.size())));
        spawned.back()->AddComponent<Watcher>();
        // From the third frame on, each new object comes with the destruction of the one created
        // two frames before. After six frames N0 to N3 are gone, and N4 and N5 remain.
        if (spawned.size() > 2) tw->Destroy(spawned[spawned.size() - 3].TryGet());
    });
    tw.Step(6);
    int alive = 0;
    for (auto& r : spawned)
        alive += r ? 1 : 0;
    EXPECT_EQ(alive, 2);
}

}  // namespace
}  // namespace engine
