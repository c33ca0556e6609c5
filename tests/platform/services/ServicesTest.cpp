// The services as a World system: one FrameStart pump delivers every answer, every service is recorded, the
// ads' behaviour comes from services/ads.json and from run-time switches; the review prompt.

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

#include "platform/services/ServicesModule.h"
#include "tests/platform/services/support/LoopbackHttpServer.h"
#include "tests/platform/services/support/TestImages.h"
#include "tests/support/TestWorld.h"

namespace engine {
namespace {

TEST(ReviewPromptTest, EachRequestIsRecordedWithThePlatformsAnswer) {
    ReviewPrompt review;
    std::vector<std::string> records;
    review.SetObserver([&records](const ServiceRecord& r) { records.push_back(ToString(r)); });
    EXPECT_FALSE(review.WasShown());
    EXPECT_TRUE(review.RequestReview());
    review.SetWillShow(false);
    EXPECT_FALSE(review.RequestReview());
    EXPECT_FALSE(review.WasShown()) << "it tells about the last request";
    EXPECT_EQ(review.RequestCount(), 2);
    EXPECT_EQ(records, (std::vector<std::string>{"request review shown", "request review not shown"}));
}

TEST(ReviewPromptTest, TheTwoStepFlowFailsAtTheStepItsSwitchNamesAndALaunchNeedsAFreshRequest) {
    struct Case {
        const char* name;
        bool requestFails, launchFails, willShow;
        bool requested, launched, shown;
        std::vector<std::string> records;
    };
    const Case cases[] = {
        {"shown",
         false,
         false,
         true,
         true,
         true,
         true,
         {"request review flow requested", "request review shown"}},
        {"the platform declines",
         false,
         false,
         false,
         true,
         true,
         false,
         {"request review flow requested", "request review not shown"}},
        {"the request fails",
         true,
         false,
         true,
         false,
         false,
         false,
         {"request review flow request failed: Review information unavailable",
          "request review launch failed: No review information"}},
        {"the launch fails",
         false,
         true,
         true,
         true,
         false,
         false,
         {"request review flow requested", "request review launch failed: Review flow could not start"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ReviewPrompt review;
        std::vector<std::string> records;
        review.SetObserver([&records](const ServiceRecord& r) { records.push_back(ToString(r)); });
        review.SetRequestFails(c.requestFails);
        review.SetLaunchFails(c.launchFails);
        review.SetWillShow(c.willShow);
        EXPECT_EQ(review.RequestReviewFlow().succeeded, c.requested);
        const ReviewResult launch = review.LaunchReviewFlow();
        EXPECT_EQ(launch.succeeded, c.launched);
        EXPECT_EQ(launch.error.empty(), c.launched);
        EXPECT_EQ(review.WasShown(), c.shown);
        EXPECT_EQ(records, c.records);
        EXPECT_FALSE(review.LaunchReviewFlow().succeeded) << "the information is used up by one launch";
    }
}

// A data folder of its own (for services/ads.json) and the analytics file beside it, both removed afterwards.
class ServicesWorldTest : public ::testing::Test {
  protected:
    ServicesWorldTest() {
        root = std::filesystem::path(::testing::TempDir()) /
               ("services-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(root);
        std::filesystem::create_directories(root / "services");
    }
    ~ServicesWorldTest() override { std::filesystem::remove_all(root); }

    void WriteAdsConfig(const std::string& json) const {
        std::ofstream(root / "services" / "ads.json") << json;
    }

    Services& Install() {
        tw = std::make_unique<testing::TestWorld>(root);
        ServicesOptions options;
        options.analyticsFile = root / "analytics.jsonl";
        options.downloads.useEnvironmentProxy = false;  // loopback traffic must not go through a proxy
        Services& services = InstallServices(tw->world(), options);
        services.OnRecord([this](const ServiceRecord& r) { records.push_back(ToString(r)); });
        return services;
    }

    std::filesystem::path root;
    std::unique_ptr<testing::TestWorld> tw;
    std::vector<std::string> records;
};

TEST_F(ServicesWorldTest, TheAdsRunOnTheUnscaledClockOfTheFrameLoopSoAPausedGameStillSeesThemClose) {
    WriteAdsConfig(R"({"rewarded": {"loadDelay": 1.0, "openDuration": 2.0}})");
    Services& services = Install();
    ASSERT_EQ(tw->world().GetSystem<Services>(), &services);
    EXPECT_EQ(&InstallServices(tw->world()), &services) << "installing twice keeps the first";

    std::vector<std::string> events;
    AdCallbacks callbacks;
    callbacks.onOpened = [&] {
        events.push_back("opened");
        tw->world().SetTimeScale(0.f);  // what the game does while an ad is on screen
    };
    callbacks.onRewardEarned = [&] { events.push_back("reward"); };
    callbacks.onClosed = [&] {
        events.push_back("closed");
        tw->world().SetTimeScale(1.f);
    };
    services.ads.SetCallbacks(AdFormat::Rewarded, callbacks);
    services.ads.Initialize({});
    tw->Step();
    services.ads.Load(AdFormat::Rewarded);
    tw->StepSeconds(0.5f);
    EXPECT_FALSE(services.ads.IsLoaded(AdFormat::Rewarded)) << "the file's 1 s load delay applies";
    tw->StepSeconds(0.6f);
    ASSERT_TRUE(services.ads.IsLoaded(AdFormat::Rewarded));

    services.ads.Show(AdFormat::Rewarded, "QM7 Reward");
    tw->Step(2);
    EXPECT_EQ(events, std::vector<std::string>{"opened"});
    EXPECT_EQ(tw->world().time().timeScale, 0.f);
    tw->StepSeconds(2.1f);
    EXPECT_EQ(events, (std::vector<std::string>{"opened", "reward", "closed"}));
    EXPECT_EQ(tw->world().time().timeScale, 1.f);
}

TEST_F(ServicesWorldTest, ABrokenAdsFileIsAnErrorNamingItAndTheBuiltInBehaviourIsKept) {
    WriteAdsConfig(R"({"rewarded": {"fill": "sometimes"}})");
    tw = std::make_unique<testing::TestWorld>(root);
    tw->ExpectError("ads.json: rewarded.fill: expected true or false");
    Services& services = InstallServices(tw->world());
    EXPECT_TRUE(services.ads.Config().For(AdFormat::Rewarded).fill);
    EXPECT_TRUE(tw->log().Contains(LogLevel::Error, (root / "services" / "ads.json").string()));
}

TEST_F(ServicesWorldTest, EveryServiceIsRecordedInOrder) {
    Services& services = Install();
    services.ads.SetAgeRestricted(true);
    services.review.RequestReview();
    EXPECT_TRUE(services.browser.OpenUrl("https://example.com/store"));
    EXPECT_FALSE(services.browser.OpenUrl("file:///etc/passwd"));
    EXPECT_EQ(services.browser.RunningLaunchers(), 0) << "headless by default: nothing is started";
    services.analytics.LogEvent("Lv1Done", {{"Level", 2}});
    services.display.SetTargetFrameRate(60);
    services.display.SetSleepTimeout(DisplaySettings::kNeverSleep);
    services.display.SetResolution({1280, 720}, false);
    services.application.RequestQuit();
    EXPECT_TRUE(services.application.QuitRequested());

    ASSERT_EQ(records.size(), 9u);
    EXPECT_EQ(records[0], "request privacy ageRestricted=true");
    EXPECT_EQ(records[1], "request review shown");
    EXPECT_EQ(records[2], "request browser open https://example.com/store");
    EXPECT_EQ(records[3].rfind("request browser refused: ", 0), 0u) << records[3];
    EXPECT_EQ(records[4], R"(request analytics Lv1Done {"Level":2})");
    EXPECT_EQ(records[5], "request display frame rate 60");
    EXPECT_EQ(records[6], "request display sleep never");
    EXPECT_EQ(records[7], "request display resolution 1280 x 720 windowed");
    EXPECT_EQ(records[8], "request application quit");
    EXPECT_EQ(services.Records().size(), records.size()) << "kept as well as handed to listeners";

    std::ifstream in(root / "analytics.jsonl");
    std::string line;
    ASSERT_TRUE(std::getline(in, line));
    EXPECT_NE(line.find(R"("event":"Lv1Done","params":{"Level":2})"), std::string::npos) << line;
}

TEST_F(ServicesWorldTest, ScriptSwitchesReachEachServiceAndUnknownOnesAreRefusedByName) {
    Services& services = Install();
    struct Case {
        const char* key;
        const char* value;
        bool accepted;
    };
    const Case cases[] = {
        {"ads.rewarded.grantReward", "false", true}, {"review.willShow", "false", true},
        {"browser.headless", "true", true},          {"review.willShow", "maybe", false},
        {"review.requestFails", "true", true},       {"review.launchFails", "maybe", false},
        {"ads.rewarded.sparkle", "1", false},        {"weather.rain", "true", false},
    };
    for (const Case& c : cases) {
        LogCapture log;
        EXPECT_EQ(services.SetOption(c.key, c.value), c.accepted) << c.key;
        if (!c.accepted) {
            EXPECT_EQ(log.Count(LogLevel::Warning), 1) << c.key;
        }
    }
    EXPECT_FALSE(services.ads.Config().For(AdFormat::Rewarded).grantReward);
    EXPECT_FALSE(services.review.RequestReview());
    EXPECT_FALSE(services.review.RequestReviewFlow().succeeded);
    EXPECT_TRUE(services.browser.Headless());
}

TEST_F(ServicesWorldTest, APictureIsDeliveredOnTheMainThreadInsideAFrame) {
    Services& services = Install();
    test::LoopbackHttpServer server;
    server.Route("/egg.png", test::HttpReply().Type("image/png").Body(test::MakePng(3, 2)));

    const auto mainThread = std::this_thread::get_id();
    bool delivered = false;
    bool inFrame = false;
    bool onMainThread = false;
    DownloadHandle handle = services.downloads.Download(server.Url("/egg.png"), [&](const DownloadResult& r) {
        delivered = r.Succeeded();
        inFrame = tw->world().inFrame();
        onMainThread = std::this_thread::get_id() == mainThread;
    });
    const auto giveUp = std::chrono::steady_clock::now() + std::chrono::seconds(20);
    while (handle.Pending() && std::chrono::steady_clock::now() < giveUp) {
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
        tw->Step();
    }
    EXPECT_TRUE(delivered);
    EXPECT_TRUE(inFrame);
    EXPECT_TRUE(onMainThread);
    EXPECT_EQ(records, (std::vector<std::string>{"request download get " + server.Url("/egg.png"),
                                                 "event download done 3 x 2"}));
}

}  // namespace
}  // namespace engine
