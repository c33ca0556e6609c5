#pragma once
// Advertising stand-in: interstitial, rewarded and app-open ads whose every outcome is set by configuration.
//
// - Who calls it: the game's advertising manager (privacy flags, Initialize, Load, Show, callbacks) and the
//   frame loop (Pump, once per frame, with the unscaled clock). Scripts and tests steer it with SetOption or
//   SetConfig so that every path of the game (no fill, failed show, reward refused) can be driven.
// - Every event and the initialization completion are delivered inside Pump, on the main thread, never inside
//   the call that caused them; a handler may call Load or Show again. Whatever a Pump schedules is delivered
//   on a later Pump, so one Pump never loops.
// - Per format an ad goes empty -> loading -> loaded -> showing -> empty. Show consumes the loaded ad: after
//   it closes the game loads the next one itself (or the retry switch reloads after a failed load).
// - Event orders. Load: loaded, or failed to load. Show of a loaded ad: opened, then openDuration later
//   (reward earned, when a rewarded ad grants it) and closed; or failed to show when the behaviour says so.
//   Show without a loaded ad, or while another ad is on screen, raises failed to show.
// - Loads before a successful initialization fail with ad_error::kNotInitialized.
// - Every call and every event is reported to the observer as a ServiceRecord (what = request, show, event).
// - Main thread only. Handlers that throw are logged as errors and play goes on.

#include <array>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/services/ServiceRecord.h"

namespace engine {

enum class AdFormat { Interstitial, Rewarded, AppOpen };
inline constexpr int kAdFormatCount = 3;

[[nodiscard]] std::string_view AdFormatName(AdFormat format);  // "interstitial", "rewarded", "app-open"

struct AdError {
    int code = 0;
    std::string message;

    friend bool operator==(const AdError&, const AdError&) = default;
};

// Codes the stand-in raises by itself; the configured failures carry the codes set in AdFormatBehaviour.
namespace ad_error {
inline constexpr int kNotInitialized = 1;  // Load before Initialize succeeded
inline constexpr int kNotLoaded = 2;       // Show with no loaded ad of that format
inline constexpr int kAlreadyShowing = 3;  // Show while an ad is on screen
}  // namespace ad_error

// How one format behaves. JSON keys are the field names.
struct AdFormatBehaviour {
    bool fill = true;                        // = true  // loads succeed
    double loadDelay = 0.5;                  // = 0.5   // s of unscaled time from Load to its answer [>= 0]
    AdError loadError{4, "No fill"};         //         // raised by a load when fill is false
    bool showFails = false;                  // = false // Show of a loaded ad raises failed to show
    AdError showError{5, "Failed to show"};  //         // raised when showFails is set
    double openDuration = 0.0;  // = 0     // s an opened ad stays open; 0 = closes on the next Pump
    bool grantReward = true;    // = true  // rewarded: watched to the end; false: closed early
    double retryDelay = 5.0;    // = 5     // s before the retry switch loads again [>= 0]

    friend bool operator==(const AdFormatBehaviour&, const AdFormatBehaviour&) = default;
};

// The whole stand-in. Values are read when they matter: the load delay at Load, fill when the load answers,
// grantReward when the ad closes; so a change made while an ad is loading or open applies to it.
struct AdsConfig {
    bool initializeSucceeds = true;                           // = true
    double initializeDelay = 0.0;                             // = 0 // s from Initialize to its completion
    std::string initializeError = "Initialization failed";    //     // message of a failed initialization
    std::array<AdFormatBehaviour, kAdFormatCount> formats{};  //     // indexed by AdFormat

    [[nodiscard]] AdFormatBehaviour& For(AdFormat format) {
        return formats[static_cast<std::size_t>(format)];
    }
    [[nodiscard]] const AdFormatBehaviour& For(AdFormat format) const {
        return formats[static_cast<std::size_t>(format)];
    }

    friend bool operator==(const AdsConfig&, const AdsConfig&) = default;
};

// Loading a configuration: either a config, or an error naming the source and the key ("ads.json:
// rewarded.fill: expected true or false").
struct AdsConfigResult {
    std::optional<AdsConfig> config;  // empty on error
    std::string error;                // empty on success
};

// The JSON file: an object whose keys are AdFormatBehaviour fields (they apply to every format), "initialize"
// ({"succeeds", "delay", "error"}) and "interstitial", "rewarded", "appOpen" (objects of AdFormatBehaviour
// fields for that format, applied after the shared ones). Errors are {"code", "message"}. Unknown keys are
// errors.
[[nodiscard]] AdsConfigResult LoadAdsConfig(const std::filesystem::path& file);
[[nodiscard]] AdsConfigResult ParseAdsConfig(std::string_view jsonText, std::string_view sourceName);

struct AdsPrivacy {
    bool ageRestricted = false;  // = false // child-directed treatment (the player said they are under 13)
    bool consentGiven = false;   // = false // consent to personalised ads
    bool doNotSell = false;      // = false // the player opted out of the sale of their data

    friend bool operator==(const AdsPrivacy&, const AdsPrivacy&) = default;
};

struct AdsInitResult {
    bool succeeded = false;
    std::string message;  // empty on success
};

// Handlers of one format; any may be empty.
struct AdCallbacks {
    std::function<void()> onLoaded;
    std::function<void(const AdError&)> onFailedToLoad;
    std::function<void()> onOpened;
    std::function<void()> onRewardEarned;  // rewarded only; comes before onClosed
    std::function<void()> onClosed;
    std::function<void(const AdError&)> onFailedToShow;
};

class AdsService {
  public:
    explicit AdsService(AdsConfig config = {});
    AdsService(const AdsService&) =
        delete;  // on purpose: one stand-in per run, its handlers point into the game
    AdsService& operator=(const AdsService&) = delete;

    // [SECTION] Behaviour
    void SetConfig(const AdsConfig& config);
    [[nodiscard]] const AdsConfig& Config() const { return config_; }
    // The script-facing switch: a JSON key path and a JSON value, e.g. ("rewarded.grantReward", "false"),
    // ("fill", "false") for every format, ("interstitial.loadError.message", "Timeout"). A value that is not
    // JSON is taken as a string. Returns false and logs a warning naming the key when it does not apply.
    bool SetOption(std::string_view key, std::string_view value);

    // [SECTION] Privacy flags: recorded and reported, the stand-in's outcomes do not depend on them.
    void SetAgeRestricted(bool on);
    void SetConsentGiven(bool given);
    void SetDoNotSell(bool on);
    [[nodiscard]] const AdsPrivacy& Privacy() const { return privacy_; }

    // [SECTION] Lifetime
    // Completion runs in a Pump initializeDelay later. Calling again after success completes with success.
    void Initialize(std::function<void(const AdsInitResult&)> completion);
    [[nodiscard]] bool IsInitialized() const { return initState_ == InitState::Ready; }

    // [SECTION] Ads
    void SetCallbacks(AdFormat format, AdCallbacks callbacks);
    // Starts a load unless one is running, an ad is loaded or on screen (then only the request is recorded).
    void Load(AdFormat format);
    [[nodiscard]] bool IsLoaded(AdFormat format) const;
    [[nodiscard]] bool IsShowing(AdFormat format) const;
    void Show(AdFormat format, std::string_view placement);
    // After a failed load, load again retryDelay later (the SDK's automatic retry). Off by default.
    void SetRetryOnFailedLoad(AdFormat format, bool on);

    // [SECTION] Frame
    void SetObserver(ServiceObserver observer) { observer_ = std::move(observer); }
    // Delivers what is due at unscaledNow (s, never decreasing; an earlier value is treated as the last one).
    void Pump(double unscaledNow);
    [[nodiscard]] double Now() const { return now_; }

  private:
    enum class InitState { None, Initializing, Ready, Failed };
    enum class AdState { Empty, Loading, Loaded, Showing };
    enum class Step { InitDone, LoadDone, Opened, Closed, FailToLoad, FailToShow, RetryLoad };

    struct Slot {
        AdState state = AdState::Empty;
        AdCallbacks callbacks;
        bool retry = false;  // reload after a failed load
    };
    struct Pending {
        double due = 0.0;        // unscaled s
        std::uint64_t seq = 0;   // scheduling order, breaks ties of due
        std::uint64_t pump = 0;  // the Pump count when scheduled: runs on a later Pump only
        Step step = Step::InitDone;
        AdFormat format = AdFormat::Interstitial;
        AdError error;
        std::string placement;  // of the show an event belongs to
    };

    void Schedule(double delay, Step step, AdFormat format, AdError error = {}, std::string placement = {});
    void Run(const Pending& pending);
    void StartLoad(AdFormat format);
    void Report(std::string what, std::optional<AdFormat> format, std::string detail);
    void ReportEvent(AdFormat format, const std::string& placement, std::string detail);
    template <class Handler, class... Args>
    void Call(std::string_view event, Handler handler, Args... args);  // copies: a handler may replace itself
    Slot& SlotOf(AdFormat format) { return slots_[static_cast<std::size_t>(format)]; }
    const Slot& SlotOf(AdFormat format) const { return slots_[static_cast<std::size_t>(format)]; }

    AdsConfig config_;
    AdsPrivacy privacy_;
    InitState initState_ = InitState::None;
    std::vector<std::function<void(const AdsInitResult&)>> initCompletions_;
    std::array<Slot, kAdFormatCount> slots_{};
    std::vector<Pending> pending_;
    ServiceObserver observer_;
    double now_ = 0.0;         // unscaled s of the last Pump
    std::uint64_t pumps_ = 0;  // Pumps so far
    std::uint64_t nextSeq_ = 0;
};

}  // namespace engine
