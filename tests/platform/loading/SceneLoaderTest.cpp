// Asynchronous scene loads: later-frame completion, the scene-loaded event, single loads that keep
// persistent objects, failures that change nothing, unloads, and completions dropped with their requester.

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/Scene.h"
#include "platform/loading/SceneLoader.h"
#include "tests/platform/loading/support/LoadProbe.h"

namespace engine {
namespace {

using test::LoadProbe;

// Drives asynchronous loads, reloads and unloads one world step at a time and checks what changed
// after each. A request returns a shared operation at once, later steps carry it out, and the
// tests read the outcome from that operation and from the world's scenes and objects. Two records
// show the order of things: `loaded`, which the scene-loaded event fills, and the probes' static
// event list. Setup loads write to the probes' list too, so tests that compare it clear it first.
class SceneLoaderTest : public ::testing::Test {
  protected:
    // Members are initialised in the order they are declared, so `tw` is already built when
    // `loader` is bound to the system inside it. The listener stays for the whole test and notes
    // entries such as "Menu single" or "Level1 additive".
    SceneLoaderTest() : loader(*tw->GetSystem<SceneLoader>()) {
        loader.OnSceneLoaded([this](Scene& scene, LoadSceneMode mode) {
            loaded.push_back(scene.name() + (mode == LoadSceneMode::Single ? " single" : " additive"));
        });
    }

    // Loads through the loader and steps until it completes (a bound, not a timing check).
    std::shared_ptr<SceneOperation> LoadNow(const char* name, LoadSceneMode mode) {
        auto op = loader.LoadSceneAsync(name, mode);
        // Five steps exceed the two that a single load over existing scenes needs here, so a load
        // that hangs fails the check below instead of looping forever. A failed load counts as
        // done as well, so callers test succeeded() themselves.
        for (int i = 0; i < 5 && !op->isDone(); ++i)
            tw.Step();
        // EXPECT rather than ASSERT, because ASSERT can only be used in functions that return
        // void.
        EXPECT_TRUE(op->isDone()) << name;
        return op;
    }

    // Members are destroyed in reverse order, so the listener's target is still there while the
    // world is torn down.
    std::vector<std::string> loaded;  // first: outlives the world
    test::LoadingWorld tw;
    SceneLoader& loader;
};

TEST_F(SceneLoaderTest, AnAdditiveLoadCompletesOnTheNextFrameAndRaisesTheSceneLoadedEventFirst) {
    LoadNow("Menu", LoadSceneMode::Single);
    std::vector<std::string> order;
    // Added after Menu has loaded, so `order` sees only the Level1 event while `loaded` has both.
    // The completion writes to the same list, which lets one comparison settle which of the two
    // runs first.
    loader.OnSceneLoaded([&order](Scene&, LoadSceneMode) { order.push_back("event"); });

    auto op = loader.LoadSceneAsync("Level1", LoadSceneMode::Additive);
    op->OnCompleted(
        [&order](SceneOperation& done) { order.push_back(done.succeeded() ? "completed" : "failed"); });
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(op->progress(), 0.f);
    EXPECT_EQ(tw->FindScene("Level1"), nullptr) << "never inside the request";

    tw.Step();
    ASSERT_TRUE(op->isDone());
    EXPECT_TRUE(op->succeeded()) << op->error();
    EXPECT_EQ(op->progress(), 1.f);
    ASSERT_NE(op->scene(), nullptr);
    EXPECT_EQ(op->scene()->name(), "Level1");
    // The lookup goes from the root to its child, so it shows that the scene's contents were built
    // and not merely an empty scene of that name.
    EXPECT_NE(tw->Find("Level1Root/SpawnPoint"), nullptr);
    EXPECT_EQ(tw->ActiveScene()->name(), "Menu") << "an additive load leaves the active scene";
    EXPECT_NE(tw->FindScene("Menu"), nullptr);
    EXPECT_EQ(order, (std::vector<std::string>{"event", "completed"}));

    bool late = false;
    op->OnCompleted([&late](SceneOperation&) { late = true; });
    EXPECT_TRUE(late) << "a callback added after completion runs at once";
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu single", "Level1 additive"}));
}

// The completion runs inside the first step and makes its request there. That step must end with
// `first` done and `second` still waiting; the next step finishes it. A loader that took up new
// requests in the same pass could run a whole chain of loads in one frame.
TEST_F(SceneLoaderTest, ARequestMadeByACompletionWaitsForAnotherFrame) {
    std::shared_ptr<SceneOperation> second;
    auto first = loader.LoadSceneAsync("Menu", LoadSceneMode::Single);
    first->OnCompleted(
        [&](SceneOperation&) { second = loader.LoadSceneAsync("Level1", LoadSceneMode::Additive); });
    tw.Step();
    ASSERT_TRUE(first->isDone());
    // `second` is assigned only inside the callback, so this check also proves that the callback
    // ran.
    ASSERT_NE(second, nullptr);
    EXPECT_FALSE(second->isDone());
    tw.Step();
    EXPECT_TRUE(second->succeeded());
}

// Over existing scenes a single load takes two steps: the first removes what is replaced, the
// second brings in the new scene. Two scenes are present beforehand, so both the active one and an
// additive one have to go.
TEST_F(SceneLoaderTest, ASingleLoadReplacesEveryOtherSceneButKeepsPersistentObjects) {
    LoadNow("Menu", LoadSceneMode::Single);
    LoadNow("Level1", LoadSceneMode::Additive);
    Object& keeper = tw->CreateObject("LevelLoader");
    keeper.SetPersistent(true);
    // The Menu load has already noted its probe's creation; clearing leaves only what the single
    // load causes.
    LoadProbe::events.clear();

    auto op = loader.LoadSceneAsync("Game", LoadSceneMode::Single);
    tw.Step();
    EXPECT_FALSE(op->isDone()) << "the replaced scenes go first";
    EXPECT_EQ(LoadProbe::events, std::vector<std::string>{"menu destroyed"});
    tw.Step();
    ASSERT_TRUE(op->succeeded()) << op->error();

    EXPECT_EQ(tw->FindScene("Menu"), nullptr);
    EXPECT_EQ(tw->FindScene("Level1"), nullptr);
    EXPECT_EQ(tw->ActiveScene()->name(), "Game");
    // Comparing addresses shows that the object itself survived, not a copy with the same name.
    EXPECT_EQ(tw->Find("LevelLoader"), &keeper);
    EXPECT_TRUE(keeper.activeInHierarchy());
    // With the order reversed, the new probe would find the instance taken and note "game created
    // while menu holds the instance" instead.
    EXPECT_EQ(LoadProbe::events, (std::vector<std::string>{"menu destroyed", "game created"}))
        << "the new scene's manager finds the old one's instance empty";
    EXPECT_EQ(loaded.back(), "Game single");
}

TEST_F(SceneLoaderTest, AFailedLoadReportsWhyAndChangesNothing) {
    LoadNow("Menu", LoadSceneMode::Single);
    struct Case {
        const char* scene;
        LoadSceneMode mode;
        const char* error;  // a fragment of the error text
    };
    // Single loads are the telling ones: had the old scenes been dropped before the new file
    // proved good, Menu would be gone. The fragments name the file or the component type, so the
    // message must lead to the cause.
    const Case cases[] = {
        {"Missing", LoadSceneMode::Single, "scenes/Missing.json"},
        {"Broken", LoadSceneMode::Single, "scenes/Broken.json"},
        {"UnknownType", LoadSceneMode::Additive, "NoSuchComponent"},
        {"BrokenKeeper", LoadSceneMode::Single, "scenes/BrokenKeeper.json"},  // its persistent part goes too
        {"../outside", LoadSceneMode::Additive, "outside"},
        {"", LoadSceneMode::Single, "no scene to load"},
    };
    for (const Case& c : cases) {
        // Cleared for each case, so that a warning left by an earlier one cannot satisfy the check
        // below.
        tw.log().Clear();
        auto op = LoadNow(c.scene, c.mode);
        EXPECT_FALSE(op->succeeded()) << c.scene;
        EXPECT_NE(op->error().find(c.error), std::string::npos) << c.scene << ": " << op->error();
        EXPECT_EQ(op->scene(), nullptr);
        EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, c.error)) << c.scene;
    }
    // One more step, so that a removal or arrival still queued would show before the scenes are
    // counted.
    tw.Step();
    ASSERT_EQ(tw->scenes().size(), 1u) << "Menu, nothing more";
    EXPECT_NE(tw->FindScene("Menu"), nullptr) << "a failed single load unloads nothing";
    EXPECT_NE(tw->Find("MenuRoot"), nullptr);
    EXPECT_EQ(tw->Find("Stray"), nullptr);
    // Failed loads raise no scene-loaded event, so the setup's entry stands alone.
    EXPECT_EQ(loaded, std::vector<std::string>{"Menu single"});
}

// Unloading is an operation too, requested first and carried out by the next step. `level` is kept
// because it first names the scene to unload and later serves as a stale reference to it.
TEST_F(SceneLoaderTest, ScenesUnloadByNameAndByTheirLoad) {
    LoadNow("Menu", LoadSceneMode::Single);
    auto level = LoadNow("Level1", LoadSceneMode::Additive);

    auto byLoad = loader.UnloadSceneAsync(*level);
    EXPECT_FALSE(byLoad->isDone());
    tw.Step();
    EXPECT_TRUE(byLoad->succeeded()) << byLoad->error();
    EXPECT_EQ(tw->FindScene("Level1"), nullptr);
    EXPECT_EQ(level->scene(), nullptr) << "the load's scene is gone";

    auto byName = loader.UnloadSceneAsync("Menu");
    tw.Step();
    EXPECT_TRUE(byName->succeeded()) << byName->error();
    EXPECT_EQ(tw->FindScene("Menu"), nullptr);

    struct Case {
        std::shared_ptr<SceneOperation> op;
        const char* error;
    };
    // A failed load has no scene for an unload to find. It runs before the table is built because
    // LoadNow steps the world.
    auto failed = LoadNow("Missing", LoadSceneMode::Additive);
    // The requests are made while the table is filled. Menu and Level1 are already gone by then,
    // so a name or a load that was good before must now be refused.
    const Case cases[] = {
        {loader.UnloadSceneAsync("Menu"), "is not loaded"},
        {loader.UnloadSceneAsync(*level), "is not loaded"},
        {loader.UnloadSceneAsync(*failed), "brought no scene"},
        {loader.UnloadSceneAsync("Persistent"), "persistent scene cannot be unloaded"},
    };
    tw->PersistentScene();
    // One step settles all four requests.
    tw.Step();
    for (const Case& c : cases) {
        EXPECT_TRUE(c.op->isDone());
        EXPECT_FALSE(c.op->succeeded());
        EXPECT_NE(c.op->error().find(c.error), std::string::npos) << c.op->error();
    }
}

TEST_F(SceneLoaderTest, ReloadingTheActiveSceneMakesItAnew) {
    auto first = LoadNow("Menu", LoadSceneMode::Single);
    // Kept for comparison only: the reload destroys this object, so the pointer must not be
    // followed afterwards.
    Object* before = tw->Find("MenuRoot");
    LoadProbe::events.clear();
    auto again = loader.ReloadActiveScene();
    tw.Step(2);
    ASSERT_TRUE(again->succeeded()) << again->error();
    EXPECT_NE(again->sceneHandle(), first->sceneHandle());
    EXPECT_NE(tw->Find("MenuRoot"), nullptr);
    EXPECT_NE(tw->Find("MenuRoot"), before);
    // The old probe has to be destroyed before the new one is created, or the second entry would
    // read "menu created while menu holds the instance".
    EXPECT_EQ(LoadProbe::events, (std::vector<std::string>{"menu destroyed", "menu created"}));
}

// Neither call goes through LoadSceneAsync and no step follows, so the event must come from the
// scene's arrival itself, with the mode that fits each route.
TEST_F(SceneLoaderTest, ScenesAddedWithoutTheLoaderRaiseTheEventToo) {
    tw.data().LoadScene("Menu");  // how a program may bring in its first scene
    tw.LoadSceneText(R"({"objects": []})", "Extra");
    EXPECT_EQ(loaded, (std::vector<std::string>{"Menu single", "Extra additive"}));
}

// The third argument ties the completion to a component. Once that component is gone its callback
// must not run, as it might reach into what was destroyed, but the load itself is not tied to it.
TEST_F(SceneLoaderTest, ACompletionWhoseRequesterIsGoneIsDroppedButTheSceneStillLoads) {
    LoadNow("Menu", LoadSceneMode::Single);
    Component* requester = tw->Find("MenuRoot")->GetComponent<LoadProbe>();
    int calls = 0;
    auto op = loader.LoadSceneAsync("Level1", LoadSceneMode::Additive, requester);
    op->OnCompleted([&calls](SceneOperation&) { ++calls; });
    // `requester` dangles from here on and is not used again.
    tw->DestroyImmediate(&requester->object());  // as if destroyed in the frame of the request
    tw.Step();
    EXPECT_TRUE(op->isDone());
    EXPECT_TRUE(op->dropped());
    EXPECT_EQ(calls, 0);
    EXPECT_NE(tw->FindScene("Level1"), nullptr);
}

TEST_F(SceneLoaderTest, AThrowingCompletionIsLoggedAndTheNextOneStillRuns) {
    tw.ExpectError("boom");
    auto op = loader.LoadSceneAsync("Menu", LoadSceneMode::Single);
    bool second = false;
    // The throwing callback is added first so that it runs first; the other way round, the test
    // would not show that later callbacks survive it.
    op->OnCompleted([](SceneOperation&) { throw std::runtime_error("boom"); });
    op->OnCompleted([&second](SceneOperation&) { second = true; });
    tw.Step();
    EXPECT_TRUE(second);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Error, "completion of 'Menu' failed: boom"));
}

// Here the scene file marks the object, with no SetPersistent call. The Game load must leave that
// very object in place, by address, while nothing named KeeperRoot remains.
TEST_F(SceneLoaderTest, AnObjectMarkedPersistentInASceneFileLivesOnAcrossSingleLoads) {
    LoadNow("Keeper", LoadSceneMode::Single);
    Object* keeper = tw->Find("Keeper");
    ASSERT_NE(keeper, nullptr);
    EXPECT_TRUE(keeper->activeInHierarchy());
    LoadNow("Game", LoadSceneMode::Single);
    EXPECT_EQ(tw->Find("Keeper"), keeper);
    EXPECT_EQ(tw->Find("KeeperRoot"), nullptr);
}

}  // namespace
}  // namespace engine
