// Keyed creation and loads: later-frame completion, release, failures, completions dropped with their
// requester, and resources by path.

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/loading/AssetLoader.h"
#include "tests/platform/loading/support/LoadProbe.h"

namespace engine {
namespace {

using test::LoadProbe;
using test::TestTimeline;

// Gives each test a fresh world and its loader. Asynchronous requests complete during a later
// Step, so the tests make a request, step the world and then look at the operation; the resource
// calls answer without a Step.
class AssetLoaderTest : public ::testing::Test {
  protected:
    AssetLoaderTest() : loader(*tw->GetSystem<AssetLoader>()) {}

    // Must stay declared before loader: members are initialised in order of declaration, and the
    // constructor takes the reference out of this world.
    test::LoadingWorld tw;
    AssetLoader& loader;
};

TEST_F(AssetLoaderTest, AKeyedCreationCompletesOnTheNextFrameWithTheCopyInPlace) {
    Object& crowd = tw->CreateObject("Crowd");
    Object* made = nullptr;
    auto op = loader.InstantiateAsync("Walker", Vec3{2.f, 0.f, 3.f}, Quat{1.f, 0.f, 0.f, 0.f}, &crowd);
    // Attaching the callback after the request loses nothing, since the operation cannot complete
    // before the next Step.
    op->OnCompleted([&made](InstanceOperation& done) { made = done.result(); });
    EXPECT_FALSE(op->isDone());
    EXPECT_EQ(tw->Find("Crowd/Walker"), nullptr) << "never inside the request";

    tw.Step();
    ASSERT_TRUE(op->succeeded()) << op->error();
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made, op->result());
    EXPECT_EQ(made->parent(), &crowd);
    EXPECT_EQ(made->Position(), Vec3(2.f, 0.f, 3.f));
    EXPECT_NE(made->FindChild("Head"), nullptr) << "the whole template tree is copied";
    EXPECT_TRUE(made->activeInHierarchy());
    // A single event shows that the template's components were created once for this copy.
    EXPECT_EQ(LoadProbe::events, std::vector<std::string>{"walker created"});
    EXPECT_EQ(loader.LiveInstances(), 1);

    EXPECT_TRUE(loader.ReleaseInstance(made));
    tw.Step();
    // The operation gives null once its object is gone, so a caller that keeps the operation does
    // not get a stale pointer.
    EXPECT_EQ(op->result(), nullptr);
    EXPECT_EQ(tw->Find("Crowd/Walker"), nullptr);
    EXPECT_EQ(loader.LiveInstances(), 0);
}

TEST_F(AssetLoaderTest, ReleasingAnObjectItDidNotMakeIsRefused) {
    Object& scenery = tw->CreateObject("Scenery");
    // A foreign object and a null pointer are both refused with false and one warning each, and
    // the object stays in the world.
    EXPECT_FALSE(loader.ReleaseInstance(&scenery));
    EXPECT_FALSE(loader.ReleaseInstance(nullptr));
    tw.Step();
    EXPECT_EQ(tw->Find("Scenery"), &scenery);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "AssetLoader: "), 2);
}

TEST_F(AssetLoaderTest, AFailedCreationSaysWhyAndMakesNothing) {
    Object& parent = tw->CreateObject("Parent");
    auto unknown = loader.InstantiateAsync("NoSuchTemplate");
    auto orphan = loader.InstantiateAsync("Walker", &parent);
    // The parent goes between the request and its completion. The loader has to notice this when
    // it completes, and it fails the operation.
    tw->DestroyImmediate(&parent);
    tw.Step();
    EXPECT_FALSE(unknown->succeeded());
    EXPECT_NE(unknown->error().find("NoSuchTemplate"), std::string::npos) << unknown->error();
    EXPECT_FALSE(orphan->succeeded());
    EXPECT_NE(orphan->error().find("parent is gone"), std::string::npos) << orphan->error();
    EXPECT_TRUE(LoadProbe::events.empty());
    // The copy is not placed at the root in place of the lost parent.
    EXPECT_EQ(tw->Find("Walker"), nullptr);
}

TEST_F(AssetLoaderTest, ACompletionWhoseRequesterIsGoneIsDroppedAndMakesNothing) {
    struct Case {
        const char* what;
        // Returning the common base type lets one loop check all three kinds of request.
        std::function<std::shared_ptr<AsyncOperation>(AssetLoader&, Component*)> request;
    };
    const Case cases[] = {
        {"instance", [](AssetLoader& l, Component* r) { return l.InstantiateAsync("Walker", nullptr, r); }},
        {"template", [](AssetLoader& l, Component* r) { return l.LoadTemplateAsync("Walker", r); }},
        {"asset",
         [](AssetLoader& l, Component* r) { return l.LoadAssetAsync<TestTimeline>("timelines/Intro", r); }},
    };
    for (const Case& c : cases) {
        test::LoadingWorld own;
        Object& manager = own->CreateObject("AgentManager");
        Component* requester = manager.AddComponent<LoadProbe>();
        auto& ownLoader = *own->GetSystem<AssetLoader>();
        auto op = c.request(ownLoader, requester);
        own->DestroyImmediate(&manager);  // as if destroyed in the frame of the request
        own.Step();
        // A dropped operation still counts as done, so code waiting for isDone does not wait
        // forever; only succeeded tells that nothing came of it.
        EXPECT_TRUE(op->isDone()) << c.what;
        EXPECT_TRUE(op->dropped()) << c.what;
        EXPECT_FALSE(op->succeeded()) << c.what;
        EXPECT_EQ(own->Find("Walker"), nullptr) << c.what;
        // Each case asks for one of the two keys at most, so a sum of 0 covers them all: a dropped
        // load leaves no count behind.
        EXPECT_EQ(ownLoader.LoadCount("Walker") + ownLoader.LoadCount("timelines/Intro"), 0) << c.what;
    }
}

TEST_F(AssetLoaderTest, TemplatesAndAssetsLoadByKeyAndAreGivenBack) {
    auto intro = loader.LoadAssetAsync<TestTimeline>("timelines/Intro");
    // A second request for the same key, made before the first completes, is an operation of its
    // own but yields the same asset.
    auto again = loader.LoadAssetAsync<TestTimeline>("timelines/Intro");
    auto walker = loader.LoadTemplateAsync("Walker");
    TestTimeline* seen = nullptr;
    intro->OnCompleted([&seen](AssetOperation<TestTimeline>& done) { seen = done.result(); });
    tw.Step();
    ASSERT_TRUE(intro->succeeded()) << intro->error();
    ASSERT_NE(seen, nullptr);
    EXPECT_FLOAT_EQ(seen->duration, 12.5f);
    EXPECT_EQ(again->result(), seen) << "one shared asset per key";
    ASSERT_TRUE(walker->succeeded()) << walker->error();
    EXPECT_EQ(walker->result().Path(), "Walker");
    Object* copy = tw->Instantiate(walker->result());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->name(), "Walker");

    EXPECT_EQ(loader.LoadCount("timelines/Intro"), 2);
    // Each operation can give back only its own load. The count goes from 2 to 1 and stays there
    // on the second call, because the remaining load belongs to the other operation.
    loader.Release(*intro);
    loader.Release(*intro);  // twice: a warning, no change
    EXPECT_EQ(loader.LoadCount("timelines/Intro"), 1);
    EXPECT_EQ(intro->result(), seen) << "the asset itself stays";
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "released already"), 1);

    // An unknown key is not refused at the request; the operation fails during the Step, with the
    // key in its error and a null result.
    auto missing = loader.LoadAssetAsync<TestTimeline>("timelines/Outro");
    tw.Step();
    EXPECT_FALSE(missing->succeeded());
    EXPECT_NE(missing->error().find("timelines/Outro"), std::string::npos) << missing->error();
    EXPECT_EQ(missing->result(), nullptr);
}

TEST_F(AssetLoaderTest, ResourcesLoadAtOnceByPathOrWarnAndGiveNothing) {
    // No Step is needed: these calls return the template or asset directly instead of an
    // operation.
    const TemplateRef walker = loader.LoadResourceTemplate("Walker");
    EXPECT_TRUE(walker);
    TestTimeline* intro = loader.LoadResource<TestTimeline>("timelines/Intro");
    ASSERT_NE(intro, nullptr);
    EXPECT_FLOAT_EQ(intro->duration, 12.5f);

    // A missing template gives a reference that tests false and a missing asset gives null, so
    // callers have to check before use. Each miss logs one warning.
    EXPECT_FALSE(loader.LoadResourceTemplate("defaultMenuSelect"));
    EXPECT_EQ(loader.LoadResource<TestTimeline>("timelines/Outro"), nullptr);
    EXPECT_EQ(tw.log().Count(LogLevel::Warning, "Resources: "), 2);
    EXPECT_TRUE(tw.log().Contains(LogLevel::Warning, "defaultMenuSelect"));
}

}  // namespace
}  // namespace engine
