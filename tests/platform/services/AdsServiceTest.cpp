// The advertising stand-in: event orders, the pump clock, misuse, and steering it at run time.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/AdsService.h"

namespace engine {
namespace {

// One stand-in, initialized, whose events land in `events` as "<format> <event>" in the order they came.
class AdsServiceTest : public ::testing::Test {
  protected:
    // Callbacks and observer go in before Initialize, and one Pump delivers its completion. The
    // records made so far are then cleared, so a transcript holds only what the test does, while
    // initResults keeps the one answer from here.
    void SetUp() override {
        for (AdFormat format : {AdFormat::Interstitial, AdFormat::Rewarded, AdFormat::AppOpen})
            Listen(format);
        ads.SetObserver([this](const ServiceRecord& r) { records.push_back(ToString(r)); });
        ads.Initialize([this](const AdsInitResult& r) { initResults.push_back(r.succeeded); });
        Pump();
        records.clear();
    }

    // Each handler holds its own copy of the name, because the handlers outlive this call. Errors
    // add their code, as in "rewarded failed to load 4".
    void Listen(AdFormat format) {
        const std::string name(AdFormatName(format));
        AdCallbacks callbacks;
        callbacks.onLoaded = [this, name] { events.push_back(name + " loaded"); };
        callbacks.onFailedToLoad = [this, name](const AdError& e) {
            events.push_back(name + " failed to load " + std::to_string(e.code));
        };
        callbacks.onOpened = [this, name] { events.push_back(name + " opened"); };
        callbacks.onRewardEarned = [this, name] { events.push_back(name + " reward"); };
        callbacks.onClosed = [this, name] { events.push_back(name + " closed"); };
        callbacks.onFailedToShow = [this, name](const AdError& e) {
            events.push_back(name + " failed to show " + std::to_string(e.code));
        };
        // Replaces the format's whole set of callbacks. A test that installs its own therefore
        // stops that format from writing to events.
        ads.SetCallbacks(format, std::move(callbacks));
    }

    // One frame later on the unscaled clock.
    void Pump(double dt = 1.0 / 60.0) { ads.Pump(ads.Now() + dt); }
    void PumpFrames(int frames) {
        for (int i = 0; i < frames; ++i)
            Pump();
    }
    // Moves the clock by exactly the configured delay, so one Pump brings the outcome, whether the
    // load succeeds or fails. The delay is read from the current configuration, so options must be
    // set before this call.
    void LoadNow(AdFormat format) {
        ads.Load(format);
        Pump(ads.Config().For(format).loadDelay);
    }

    AdsService ads;
    std::vector<std::string> events;
    // What the observer saw, as transcript lines: requests as well as events.
    std::vector<std::string> records;
    std::vector<bool> initResults;
};

TEST_F(AdsServiceTest, InitializationCompletesOnThePumpAndEveryCallerIsAnswered) {
    EXPECT_TRUE(ads.IsInitialized());
    ASSERT_EQ(initResults, std::vector<bool>{true});

    // The service is already initialized, yet a second caller still gets its own answer, and only
    // from a Pump.
    ads.Initialize([this](const AdsInitResult& r) { initResults.push_back(r.succeeded); });
    EXPECT_EQ(initResults.size(), 1u) << "the completion must wait for a Pump";
    Pump();
    EXPECT_EQ(initResults, (std::vector<bool>{true, true}));
}

// One load-and-show round for one format, with at most one option changed from the defaults.
struct OrderCase {
    const char* name;
    AdFormat format;
    const char* option;  // a SetOption key and value applied before the load, or nullptr
    const char* value;
    std::vector<std::string> expected;  // callback order, from Load to well after Show
};
// CTest lists parameterised cases with their printed value: the case's name, not its bytes.
void PrintTo(const OrderCase& c, std::ostream* os) {
    *os << c.name;
}

// Joins the initialized fixture to a case parameter, so each case runs with a service of its own.
class AdsEventOrderTest : public AdsServiceTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(AdsEventOrderTest, EventsComeInTheDocumentedOrder) {
    const OrderCase& c = GetParam();
    if (c.option) {
        ASSERT_TRUE(ads.SetOption(c.option, c.value));
    }
    LoadNow(c.format);
    // Called even when the load failed, so such a case also records the failed show.
    ads.Show(c.format, "Placement");
    // More frames than a round needs at the default durations, so a stray extra event would be
    // caught too.
    PumpFrames(5);
    EXPECT_EQ(events, c.expected);
    EXPECT_FALSE(ads.IsLoaded(c.format)) << "a show, good or bad, leaves no ad loaded";
    EXPECT_FALSE(ads.IsShowing(c.format));
}

// With fill off, the load fails with 4 and the show then finds no ad and fails with 2. With
// showFails on, the load works and the show itself fails with 5. The lambda turns the case name
// into the test name, so names must be unique and made only of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Formats, AdsEventOrderTest,
    ::testing::Values(OrderCase{"GrantedReward",
                                AdFormat::Rewarded,
                                nullptr,
                                nullptr,
                                {"rewarded loaded", "rewarded opened", "rewarded reward", "rewarded closed"}},
                      OrderCase{"RefusedReward",
                                AdFormat::Rewarded,
                                "rewarded.grantReward",
                                "false",
                                {"rewarded loaded", "rewarded opened", "rewarded closed"}},
                      OrderCase{"FailedLoadThenShow",
                                AdFormat::Rewarded,
                                "fill",
                                "false",
                                {"rewarded failed to load 4", "rewarded failed to show 2"}},
                      OrderCase{"FailedShowOfALoadedAd",
                                AdFormat::Rewarded,
                                "rewarded.showFails",
                                "true",
                                {"rewarded loaded", "rewarded failed to show 5"}},
                      OrderCase{"InterstitialNeverRewards",
                                AdFormat::Interstitial,
                                nullptr,
                                nullptr,
                                {"interstitial loaded", "interstitial opened", "interstitial closed"}},
                      OrderCase{"AppOpen",
                                AdFormat::AppOpen,
                                nullptr,
                                nullptr,
                                {"app-open loaded", "app-open opened", "app-open closed"}}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdsServiceTest, ShowWithoutALoadedAdRaisesFailedToShowOnTheNextPump) {
    ads.Show(AdFormat::Interstitial, "Ghost");
    EXPECT_TRUE(events.empty()) << "events come from Pump, never from the call";
    Pump();
    EXPECT_EQ(events, std::vector<std::string>{"interstitial failed to show 2"});
}

TEST_F(AdsServiceTest, ShowWhileAnotherAdIsOpenFailsAndLeavesTheOtherAdLoaded) {
    // Ten seconds keeps the interstitial open across the few short frames below.
    ads.SetOption("openDuration", "10");
    LoadNow(AdFormat::Interstitial);
    LoadNow(AdFormat::Rewarded);
    // Drops the two "loaded" events, so only the outcome of the shows is compared.
    events.clear();
    ads.Show(AdFormat::Interstitial, "Ghost");
    Pump();
    ads.Show(AdFormat::Rewarded, "Reward");
    Pump();
    EXPECT_EQ(events, (std::vector<std::string>{"interstitial opened", "rewarded failed to show 3"}));
    // Unlike a show that fails through showFails, being refused because another ad is open does
    // not use up the loaded ad.
    EXPECT_TRUE(ads.IsLoaded(AdFormat::Rewarded));
}

TEST_F(AdsServiceTest, LoadsBeforeInitializationFail) {
    // The fixture's service is already initialized, so this test needs one that has never been.
    AdsService fresh;
    std::vector<int> codes;
    AdCallbacks callbacks;
    callbacks.onFailedToLoad = [&codes](const AdError& e) { codes.push_back(e.code); };
    fresh.SetCallbacks(AdFormat::Rewarded, callbacks);
    fresh.Load(AdFormat::Rewarded);
    fresh.Pump(1.0);
    EXPECT_EQ(codes, std::vector<int>{ad_error::kNotInitialized});

    AdsConfig failing;
    // Initialization will now finish and report failure. Loads after it must fail just as they did
    // before any attempt.
    failing.initializeSucceeds = false;
    fresh.SetConfig(failing);
    std::vector<bool> results;
    fresh.Initialize([&results](const AdsInitResult& r) { results.push_back(r.succeeded); });
    // Pump takes the absolute time on the service's clock, not a step, so the values here keep
    // rising.
    fresh.Pump(2.0);
    fresh.Load(AdFormat::Rewarded);
    fresh.Pump(3.0);
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_EQ(codes, (std::vector<int>{ad_error::kNotInitialized, ad_error::kNotInitialized}));
}

// Times are on the clock given to Pump; frame counts do not matter.
struct DelayCase {
    const char* name;
    const char* key;    // the delay being tested
    double delay;       // s
    const char* event;  // the event the delay leads to
};
void PrintTo(const DelayCase& c, std::ostream* os) {
    *os << c.name;
}

// Uses the same fixture, so each delay is timed on a service that is already initialized.
class AdsDelayTest : public AdsServiceTest, public ::testing::WithParamInterface<DelayCase> {};

TEST_P(AdsDelayTest, TheEventComesOnTheFirstPumpAtOrAfterTheDelay) {
    const DelayCase& c = GetParam();
    ASSERT_TRUE(ads.SetOption(c.key, std::to_string(c.delay)));
    // Puts the clock far from zero, so a delay measured from zero instead of from its starting
    // event would already be over.
    ads.Pump(100.0);
    // Closing can be timed only once an ad is open, so that case loads and shows first. The other
    // case times the load itself.
    const bool timingTheClose = std::string(c.event) == "rewarded closed";
    if (timingTheClose) {
        LoadNow(AdFormat::Rewarded);
        ads.Show(AdFormat::Rewarded, "Reward");
        Pump();  // opened
    } else {
        ads.Load(AdFormat::Rewarded);
    }
    // The delay counts from this moment: the Pump that opened the ad, or the clock at the call to
    // Load.
    const double start = ads.Now();
    // Removes the "loaded" and "opened" events of the preparation, so the emptiness checks below
    // see only the timed event.
    events.clear();

    // 30 steps of a fortieth make 0.75 of the delay; for 2 s that is 1.5 s in steps of 0.05 s.
    for (int i = 0; i < 30; ++i)
        Pump(c.delay / 40.0);  // three quarters of the delay, in many frames
    EXPECT_TRUE(events.empty());
    // One millisecond short must still give nothing, while the Pump at exactly start + delay must
    // deliver.
    ads.Pump(start + c.delay - 0.001);
    EXPECT_TRUE(events.empty());
    ads.Pump(start + c.delay);
    ASSERT_FALSE(events.empty());
    // Only the last event is compared, because a closing ad raises its reward in the same Pump,
    // just before "closed".
    EXPECT_EQ(events.back(), c.event);
}

INSTANTIATE_TEST_SUITE_P(
    Delays, AdsDelayTest,
    ::testing::Values(DelayCase{"LoadDelay", "rewarded.loadDelay", 2.0, "rewarded loaded"},
                      DelayCase{"OpenDuration", "rewarded.openDuration", 3.5, "rewarded closed"}),
    [](const auto& p) { return std::string(p.param.name); });

TEST_F(AdsServiceTest, ZeroDelaysStillWaitForTheNextPumpSoAPumpNeverLoops) {
    ads.SetOption("loadDelay", "0");
    AdCallbacks callbacks;
    int loads = 0;
    // Show is called from inside a handler, while Pump is still running. The show must wait for
    // the next Pump; if zero delays were handled at once, show, close and reload would chase each
    // other without end.
    callbacks.onLoaded = [&] {
        ++loads;
        ads.Show(AdFormat::Interstitial, "Ghost");
    };
    callbacks.onClosed = [&] { ads.Load(AdFormat::Interstitial); };  // what the game does after every ad
    ads.SetCallbacks(AdFormat::Interstitial, callbacks);

    ads.Load(AdFormat::Interstitial);
    EXPECT_FALSE(ads.IsLoaded(AdFormat::Interstitial));
    for (int frame = 1; frame <= 8; ++frame)
        Pump();
    // loaded, opened and closed take one Pump each: a load-show-reload round is three frames.
    EXPECT_EQ(loads, 3);
}

TEST_F(AdsServiceTest, BehaviourChangedWhileAnAdIsOpenAppliesToIt) {
    ads.SetOption("openDuration", "1");
    LoadNow(AdFormat::Rewarded);
    ads.Show(AdFormat::Rewarded, "Reward");
    Pump();
    // The ad is already open when the option changes. No reward follows, so the decision is made
    // at closing time and not when Show is called.
    ads.SetOption("rewarded.grantReward", "false");  // the player closes it early after all
    Pump(1.0);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded loaded", "rewarded opened", "rewarded closed"}));
}

TEST_F(AdsServiceTest, RetrySwitchReloadsAfterAFailedLoad) {
    ads.SetOption("rewarded.fill", "false");
    ads.SetOption("rewarded.retryDelay", "2");
    // Without this switch the test would need a second Load call; the one inside LoadNow is the
    // only one made here.
    ads.SetRetryOnFailedLoad(AdFormat::Rewarded, true);
    LoadNow(AdFormat::Rewarded);
    // Fill returns after the failure but before the retry, so the second attempt can succeed.
    ads.SetOption("rewarded.fill", "true");
    // With the default 0.5 s load delay, the failure comes 0.5 s after the load, the retry at 2.5
    // s and the ad at 3 s. The retry and its load need separate Pumps.
    Pump(2.0);  // the retry starts its load
    Pump(ads.Config().For(AdFormat::Rewarded).loadDelay);
    EXPECT_EQ(events, (std::vector<std::string>{"rewarded failed to load 4", "rewarded loaded"}));
    EXPECT_TRUE(ads.IsLoaded(AdFormat::Rewarded));
}

TEST_F(AdsServiceTest, TheObserverSeesEveryCallAndEventAsTranscriptLines) {
    ads.SetAgeRestricted(true);
    LoadNow(AdFormat::Rewarded);
    // An ad is already loaded, so this call raises no event, but the observer still gets a line
    // that says why it was ignored.
    ads.Load(AdFormat::Rewarded);
    ads.Show(AdFormat::Rewarded, "QM7 Reward");
    // The first frame opens the ad; the second brings the reward and the close together. Lines
    // from the show onwards carry the placement in quotes, while load lines have none.
    PumpFrames(2);
    EXPECT_EQ(records, (std::vector<std::string>{
                           "request privacy ageRestricted=true",
                           "request rewarded load",
                           "event rewarded loaded",
                           "request rewarded load ignored: already loaded",
                           "show rewarded \"QM7 Reward\"",
                           "event rewarded \"QM7 Reward\" opened",
                           "event rewarded \"QM7 Reward\" reward",
                           "event rewarded \"QM7 Reward\" closed",
                       }));
}

TEST_F(AdsServiceTest, PrivacyFlagsAreKeptAsSet) {
    ads.SetAgeRestricted(true);
    ads.SetConsentGiven(true);
    ads.SetDoNotSell(false);
    EXPECT_EQ(ads.Privacy(), (AdsPrivacy{true, true, false}));
    // A flag can be taken back as well as set.
    ads.SetAgeRestricted(false);
    EXPECT_FALSE(ads.Privacy().ageRestricted);
}

TEST_F(AdsServiceTest, AThrowingHandlerIsLoggedAndTheRestOfThePumpRuns) {
    LogCapture log;
    AdCallbacks throwing;
    throwing.onLoaded = [] { throw std::runtime_error("missing reference: hud"); };
    // Takes the place of the recording callbacks, so the interstitial leaves nothing in events.
    ads.SetCallbacks(AdFormat::Interstitial, throwing);
    // Requested before the rewarded ad, and both come due in the one Pump below. The exception
    // must reach the log without costing the rewarded ad its event.
    ads.Load(AdFormat::Interstitial);
    ads.Load(AdFormat::Rewarded);
    Pump(ads.Config().For(AdFormat::Rewarded).loadDelay);
    EXPECT_TRUE(log.Contains(LogLevel::Error, "missing reference: hud"));
    EXPECT_EQ(events, std::vector<std::string>{"rewarded loaded"});
}

// One key and value as text, and whether SetOption should take them.
struct OptionCase {
    const char* key;
    const char* value;
    bool accepted;
};

TEST_F(AdsServiceTest, SetOptionAppliesKnownKeysAndRefusesTheRestByName) {
    // The refused cases cover a negative delay, a word that is not a JSON boolean, an unknown
    // setting, an unknown format, a whole object in place of a single setting, and an empty key.
    const OptionCase cases[] = {
        {"rewarded.grantReward", "false", true},
        {"fill", "false", true},
        {"interstitial.loadError.message", "Timeout", true},  // a bare text is a string
        {"appOpen.loadError.code", "7", true},
        {"initialize.delay", "0.25", true},
        {"rewarded.loadDelay", "-1", false},
        {"rewarded.fill", "yes", false},
        {"rewarded.sparkle", "1", false},
        {"banner.fill", "true", false},
        {"rewarded", "{}", false},
        {"", "1", false},
    };
    for (const OptionCase& c : cases) {
        // A new capture for each case, so a warning from an earlier refusal can't satisfy this
        // one.
        LogCapture log;
        EXPECT_EQ(ads.SetOption(c.key, c.value), c.accepted) << c.key;
        if (!c.accepted) {
            EXPECT_TRUE(log.Contains(LogLevel::Warning, std::string("option ") + c.key)) << c.key;
        }
    }
    // The accepted options pile up on one service, so these checks see the result of the whole
    // table.
    const AdsConfig& config = ads.Config();
    EXPECT_FALSE(config.For(AdFormat::Rewarded).grantReward);
    EXPECT_TRUE(config.For(AdFormat::Interstitial).grantReward) << "a format key touches that format only";
    EXPECT_FALSE(config.For(AdFormat::Interstitial).fill);
    EXPECT_FALSE(config.For(AdFormat::AppOpen).fill) << "a bare key touches every format";
    EXPECT_EQ(config.For(AdFormat::Interstitial).loadError.message, "Timeout");
    EXPECT_EQ(config.For(AdFormat::AppOpen).loadError.code, 7);
    EXPECT_DOUBLE_EQ(config.initializeDelay, 0.25);
    // The default of 0.5 is still there after "-1" was turned down.
    EXPECT_DOUBLE_EQ(config.For(AdFormat::Rewarded).loadDelay, 0.5) << "a refused value changes nothing";
}

}  // namespace
}  // namespace engine
