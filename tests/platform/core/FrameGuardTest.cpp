// The frame's guards: no re-entry, hooks that change their own list, cascades of destruction, hierarchies
// deeper than the call stack, and many objects going at once.

#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "platform/core/Reflect.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

std::vector<std::string> destroyed;
std::function<void(Component&)> onDestroy;  // what a Mortal does as it goes, when set

class Mortal : public Component {
  public:
    int enables = 0;
    int disables = 0;
    std::function<void()> onUpdate;
    void OnEnable() override { ++enables; }
    void OnDisable() override { ++disables; }
    void OnUpdate() override {
        if (onUpdate) onUpdate();
    }
    void OnDestroy() override {
        destroyed.push_back(object().name());
        if (onDestroy) onDestroy(*this);
    }
};

class FrameGuardTest : public ::testing::Test {
  protected:
    void SetUp() override {
        UVX_ONCE(DeclareComponent<Mortal>("FrameGuardMortal"));
        destroyed.clear();
        onDestroy = nullptr;
    }
    void TearDown() override { onDestroy = nullptr; }
    testing::TestWorld tw;
};

TEST_F(FrameGuardTest, AStepFromInsideAFrameIsRefusedAndTheOuterFrameCompletes) {
    struct Case {
        const char* from;
        std::function<void(testing::TestWorld&, std::function<void()>)> install;
    };
    const Case cases[] = {
        {"a hook", [](testing::TestWorld& w, std::function<void()> fn) { w->AddHook(Phase::Animation, fn); }},
        {"a component",
         [](testing::TestWorld& w, std::function<void()> fn) {
             w->CreateObject("Stepper").AddComponent<Mortal>()->onUpdate = fn;
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from);
        testing::TestWorld w;
        tw.ExpectError("Step was called from inside a frame");  // the log is the process's, so both hear it
        int endOfFrame = 0;
        w->AddHook(Phase::FrameEnd, [&] { ++endOfFrame; });
        c.install(w, [&] { w->Step(1.f / 60.f); });
        w.ExpectError("Step was called from inside a frame");
        w.Step(2);
        EXPECT_EQ(w->time().frameCount, 2);
        EXPECT_EQ(endOfFrame, 2);
        EXPECT_FALSE(w->inFrame());
        EXPECT_EQ(w.log().Count(LogLevel::Error, "Step was called from inside a frame"), 2);
    }
}

TEST_F(FrameGuardTest, AHookOrListenerThatRemovesItselfOrAnotherMakesNoOtherMissAFrame) {
    std::vector<std::string> ran;
    int a = 0, b = 0, c = 0;
    a = tw->AddHook(Phase::Input, [&] {
        ran.push_back("a");
        tw->RemoveHook(a);  // itself
    });
    b = tw->AddHook(Phase::Input, [&] {
        ran.push_back("b");
        tw->RemoveHook(c);  // one not yet run this frame
        tw->AddHook(Phase::Input, [&] { ran.push_back("late"); });
    });
    c = tw->AddHook(Phase::Input, [&] { ran.push_back("c"); });
    tw->AddHook(Phase::Input, [&] {
        ran.push_back("d");
        tw->RemoveHook(b);
    });
    tw.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"a", "b", "d"})) << "a hook added during the walk waits a frame";
    ran.clear();
    tw.Step();
    EXPECT_EQ(ran, (std::vector<std::string>{"d", "late"}));

    std::vector<std::string> heard;
    int first = 0;
    first = tw->OnObjectDeactivated([&](Object&) {
        heard.push_back("first");
        tw->RemoveListener(first);
    });
    tw->OnObjectDeactivated([&](Object&) { heard.push_back("second"); });
    Object& o = tw->CreateObject("O");
    o.SetActive(false);
    o.SetActive(true);
    o.SetActive(false);
    EXPECT_EQ(heard, (std::vector<std::string>{"first", "second", "second"}));
}

TEST_F(FrameGuardTest, ACascadeOfDestructionIsBoundedPerFrameAndFinishesLater) {
    // Each dying link spawns and destroys the next: a chain longer than one frame allows.
    struct Case {
        int links;
        bool oneFrame;
    };
    for (const Case& c : {Case{5, true}, Case{World::kMaxDestroyRounds + 10, false}}) {
        SCOPED_TRACE(c.links);
        testing::TestWorld w;
        destroyed.clear();
        int spawned = 0;
        onDestroy = [&](Component&) {
            if (spawned == c.links) return;
            Object& next = w->CreateObject("link" + std::to_string(++spawned));
            next.AddComponent<Mortal>();
            w->Destroy(&next);
        };
        Object& first = w->CreateObject("link0");
        first.AddComponent<Mortal>();
        w->Destroy(&first);
        w.Step();
        EXPECT_EQ(w.log().Contains(LogLevel::Warning, "destruction still cascading"), !c.oneFrame);
        EXPECT_EQ(destroyed.size(), c.oneFrame ? static_cast<std::size_t>(c.links) + 1
                                               : static_cast<std::size_t>(World::kMaxDestroyRounds));
        w.Step();
        EXPECT_EQ(destroyed.size(), static_cast<std::size_t>(c.links) + 1);
        EXPECT_EQ(w->Find("link" + std::to_string(c.links)), nullptr);
        onDestroy = nullptr;
    }
}

TEST_F(FrameGuardTest, AWorldGoneBeforeACascadeEndsStillTearsDownTheSceneItWasRemoving) {
    std::size_t diedInFrames = 0;
    {
        testing::TestWorld w;
        Scene& doomed = w->CreateScene("Doomed");
        onDestroy = [&](Component&) {
            Object& next = w->CreateObject("link", nullptr, &doomed);
            next.AddComponent<Mortal>();
            w->Destroy(&next);
        };
        w->CreateObject("first", nullptr, &doomed).AddComponent<Mortal>();
        w->AddHook(Phase::Input, [&] { w->UnloadScene(doomed); });
        w.Step();
        EXPECT_NE(w->FindScene("Doomed"), nullptr) << "the scene goes once its objects have";
        diedInFrames = destroyed.size();
        onDestroy = nullptr;
    }
    EXPECT_GT(destroyed.size(), diedInFrames) << "the objects the cascade left died with the world";
}

TEST_F(FrameGuardTest, AHierarchyDeeperThanTheCallStackActivatesAndDiesWithoutRecursion) {
    constexpr int kDepth = 100000;
    Object& root = tw->CreateObject("root");
    std::vector<Mortal*> chain{root.AddComponent<Mortal>()};
    Object* tip = &root;
    for (int i = 1; i < kDepth; ++i) {
        tip = &tw->CreateObject(i + 1 == kDepth ? "tip" : "n", tip);
        chain.push_back(tip->AddComponent<Mortal>());
    }
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(chain.back()->disables, 1);
    EXPECT_EQ(chain.back()->enables, 2);
    EXPECT_TRUE(tip->activeInHierarchy());

    tw->Destroy(&root);
    tw.Step();
    ASSERT_EQ(destroyed.size(), static_cast<std::size_t>(kDepth));
    EXPECT_EQ(destroyed.front(), "tip") << "children go before their parents";
    EXPECT_EQ(destroyed.back(), "root");
    EXPECT_EQ(tw->Find("root"), nullptr);
}

TEST_F(FrameGuardTest, ObjectsDestroyedTogetherEachDieOnceAndTheSurvivorsKeepTheirOrder) {
    std::vector<Object*> roots;
    for (int i = 0; i < 8; ++i) {
        roots.push_back(&tw->CreateObject("r" + std::to_string(i)));
        roots.back()->AddComponent<Mortal>();
    }
    Scene& scene = *roots[0]->scene();
    Object& child = tw->CreateObject("child", roots[1]);
    child.AddComponent<Mortal>();
    // A parent and its own child in one frame, plus every other root.
    tw->Destroy(&child);
    for (int i = 1; i < 8; i += 2)
        tw->Destroy(roots[static_cast<std::size_t>(i)]);
    tw.Step();
    std::sort(destroyed.begin(), destroyed.end());
    EXPECT_EQ(destroyed, (std::vector<std::string>{"child", "r1", "r3", "r5", "r7"}));
    std::vector<std::string> left;
    for (const auto& r : scene.Roots())
        left.push_back(r->name());
    EXPECT_EQ(left, (std::vector<std::string>{"r0", "r2", "r4", "r6"}));
}

}  // namespace
}  // namespace engine
