/*
 * Simulates an advertising service on a queue of timed steps. Requests such as Initialize, Load
 * and Show check or change state and schedule a step; Pump later runs the due steps, which report
 * to the observer and call the game's handlers. A request therefore never calls a game handler
 * itself, and its outcome arrives in a later Pump. Each format has a slot that goes from Empty
 * through Loading, Loaded and Showing back to Empty, and loading works only once initialization
 * has succeeded. Outcomes and delays come from the configuration.
 */
#include "platform/services/AdsService.h"

#include <algorithm>
#include <exception>

#include "platform/core/Log.h"

namespace engine {

std::string_view AdFormatName(AdFormat format) {
    switch (format) {
        case AdFormat::Interstitial:
            return "interstitial";
        case AdFormat::Rewarded:
            return "rewarded";
        case AdFormat::AppOpen:
            return "app-open";
    }
    // Reached only by a value outside the enumerators, so that the function still returns a name.
    return "interstitial";
}

namespace {

// Code 3 with message "No fill" after "failed to load" reads "failed to load: 3 No fill".
std::string Describe(std::string_view event, const AdError& error) {
    return std::string(event) + ": " + std::to_string(error.code) + " " + error.message;
}

std::string_view OnOff(bool on) {
    return on ? "true" : "false";
}

}  // namespace

AdsService::AdsService(AdsConfig config) : config_(std::move(config)) {}

// [SECTION] Behaviour

void AdsService::SetConfig(const AdsConfig& config) {
    // Steps already queued keep their due times, but Run reads the configuration when a step runs,
    // so a load in progress can still change between fill and no fill.
    config_ = config;
    Report("request", std::nullopt, "config set");
}

// SetOption lives in AdsConfig.cpp beside the JSON reader it shares its key table with.

// [SECTION] Privacy flags

void AdsService::SetAgeRestricted(bool on) {
    privacy_.ageRestricted = on;
    Report("request", std::nullopt, "privacy ageRestricted=" + std::string(OnOff(on)));
}

void AdsService::SetConsentGiven(bool given) {
    privacy_.consentGiven = given;
    Report("request", std::nullopt, "privacy consentGiven=" + std::string(OnOff(given)));
}

void AdsService::SetDoNotSell(bool on) {
    privacy_.doNotSell = on;
    Report("request", std::nullopt, "privacy doNotSell=" + std::string(OnOff(on)));
}

// [SECTION] Lifetime

void AdsService::Initialize(std::function<void(const AdsInitResult&)> completion) {
    Report("request", std::nullopt, "initialize");
    // Stored before the early return below, so a caller who arrives while initialization is
    // running is answered with the others.
    if (completion) initCompletions_.push_back(std::move(completion));
    if (initState_ == InitState::Initializing) return;  // the running one answers every caller
    // A failed initialization may be started again. One that is already Ready stays Ready, and the
    // new caller gets the answer with no delay.
    if (initState_ != InitState::Ready) initState_ = InitState::Initializing;
    // InitDone makes no use of the format, but Run looks up a slot for every step, so a valid one
    // has to be passed.
    Schedule(initState_ == InitState::Ready ? 0.0 : config_.initializeDelay, Step::InitDone,
             AdFormat::Interstitial);
}

// [SECTION] Ads

void AdsService::SetCallbacks(AdFormat format, AdCallbacks callbacks) {
    // Replaces the whole set of handlers. Steps already queued call whichever handlers are in
    // place when they run.
    SlotOf(format).callbacks = std::move(callbacks);
}

void AdsService::Load(AdFormat format) {
    Slot& slot = SlotOf(format);
    if (slot.state != AdState::Empty) {
        // Indexed by the numeric value of AdState, so the texts must follow the order of its
        // enumerators. The first is blank because Empty never gets here. An ignored load calls no
        // handler.
        static constexpr std::array<std::string_view, 4> kWhy{"", "already loading", "already loaded",
                                                              "ad on screen"};
        Report("request", format, "load ignored: " + std::string(kWhy[static_cast<std::size_t>(slot.state)]));
        return;
    }
    Report("request", format, "load");
    StartLoad(format);
}

// Shared by Load and the retry step. Before initialization has succeeded the slot stays Empty and
// the failure is delivered by the next Pump.
void AdsService::StartLoad(AdFormat format) {
    Slot& slot = SlotOf(format);
    if (initState_ != InitState::Ready) {
        Schedule(0.0, Step::FailToLoad, format, AdError{ad_error::kNotInitialized, "Not initialized"});
        return;
    }
    slot.state = AdState::Loading;
    Schedule(config_.For(format).loadDelay, Step::LoadDone, format);
}

bool AdsService::IsLoaded(AdFormat format) const {
    return SlotOf(format).state == AdState::Loaded;
}

bool AdsService::IsShowing(AdFormat format) const {
    return SlotOf(format).state == AdState::Showing;
}

void AdsService::Show(AdFormat format, std::string_view placement) {
    Slot& slot = SlotOf(format);
    std::string where(placement);
    // Recorded before the checks, so the observer also sees shows that are then refused.
    if (observer_) observer_(ServiceRecord{"show", std::string(AdFormatName(format)), where, ""});

    // Only one ad may be on screen across all formats. This test comes before the others, so a
    // loaded ad refused here remains loaded and can be shown later.
    const bool anyShowing =
        std::any_of(slots_.begin(), slots_.end(), [](const Slot& s) { return s.state == AdState::Showing; });
    if (anyShowing) {
        Schedule(0.0, Step::FailToShow, format,
                 AdError{ad_error::kAlreadyShowing, "An ad is already showing"}, where);
        return;
    }
    if (slot.state != AdState::Loaded) {
        Schedule(0.0, Step::FailToShow, format, AdError{ad_error::kNotLoaded, "No ad loaded"}, where);
        return;
    }
    const AdFormatBehaviour& behaviour = config_.For(format);
    if (behaviour.showFails) {
        slot.state = AdState::Empty;  // a failed show spends the ad, as the game reloads after it
        Schedule(0.0, Step::FailToShow, format, behaviour.showError, where);
        return;
    }
    // Set now, not when Opened runs, so that a second Show before the next Pump is already
    // refused.
    slot.state = AdState::Showing;
    Schedule(0.0, Step::Opened, format, {}, where);
}

void AdsService::SetRetryOnFailedLoad(AdFormat format, bool on) {
    // Turning this off also stops a retry that is already queued, because the RetryLoad step
    // checks the flag again.
    SlotOf(format).retry = on;
    Report("request", format, "retry on failed load=" + std::string(OnOff(on)));
}

// [SECTION] Frame

void AdsService::Pump(double unscaledNow) {
    // The service's clock never runs backwards, even if the caller passes an earlier time.
    now_ = std::max(now_, unscaledNow);
    ++pumps_;

    std::vector<Pending> due;
    auto isDue = [this](const Pending& p) { return p.due <= now_ && p.pump < pumps_; };
    std::copy_if(pending_.begin(), pending_.end(), std::back_inserter(due), isDue);
    // Due steps leave the queue before any of them runs. Handlers may call Load or Show, which
    // append to pending_ and would invalidate a loop over it. Whatever they schedule waits for the
    // next Pump, even with a delay of 0.
    std::erase_if(pending_, isDue);
    // After a long frame, a step due at 3 s still runs before one due at 5 s; equal times keep the
    // order of scheduling.
    std::sort(due.begin(), due.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (const Pending& p : due)
        Run(p);
}

void AdsService::Schedule(double delay, Step step, AdFormat format, AdError error, std::string placement) {
    // The delay counts from the time of the latest Pump. If that was 10.0, a delay of 1.5 is due
    // at 11.5 and runs in the first Pump at or after it. Negative delays count as 0.
    pending_.push_back(Pending{now_ + std::max(0.0, delay), nextSeq_++, pumps_, step, format,
                               std::move(error), std::move(placement)});
}

// Carries out one step. Where a step expects a certain slot state it checks it first and does
// nothing if the slot has moved on.
void AdsService::Run(const Pending& p) {
    Slot& slot = SlotOf(p.format);
    const AdFormatBehaviour& behaviour = config_.For(p.format);
    switch (p.step) {
        case Step::InitDone: {
            // When the service was already Ready the state is left alone, so a later change to
            // initializeSucceeds cannot undo it.
            if (initState_ == InitState::Initializing) {
                initState_ = config_.initializeSucceeds ? InitState::Ready : InitState::Failed;
            }
            const AdsInitResult result{initState_ == InitState::Ready,
                                       initState_ == InitState::Ready ? "" : config_.initializeError};
            Report("event", std::nullopt,
                   result.succeeded ? "initialized" : "initialize failed: " + result.message);
            // The list is emptied before any completion runs, so one that calls Initialize again
            // joins a fresh list and does not disturb this loop.
            auto completions = std::move(initCompletions_);
            initCompletions_.clear();
            for (const auto& completion : completions)
                Call("initialization", completion, result);
            break;
        }
        case Step::LoadDone:
            if (slot.state != AdState::Loading) break;
            if (behaviour.fill) {
                // Set before the handler runs, so onLoaded may call Show at once.
                slot.state = AdState::Loaded;
                ReportEvent(p.format, "", "loaded");
                Call("loaded", slot.callbacks.onLoaded);
            } else {
                slot.state = AdState::Empty;
                ReportEvent(p.format, "", Describe("failed to load", behaviour.loadError));
                // If the handler below starts its own load, the retry is dropped should it find
                // the slot no longer Empty.
                if (slot.retry) Schedule(behaviour.retryDelay, Step::RetryLoad, p.format);
                Call("failed to load", slot.callbacks.onFailedToLoad, behaviour.loadError);
            }
            break;
        case Step::FailToLoad:
            // The slot is still as StartLoad left it, and no automatic retry follows this kind of
            // failure.
            ReportEvent(p.format, "", Describe("failed to load", p.error));
            Call("failed to load", slot.callbacks.onFailedToLoad, p.error);
            break;
        case Step::RetryLoad:
            if (slot.state != AdState::Empty || !slot.retry) break;
            Report("request", p.format, "load retry");
            StartLoad(p.format);
            break;
        case Step::Opened:
            if (slot.state != AdState::Showing) break;
            ReportEvent(p.format, p.placement, "opened");
            // The open time counts from the Pump that reports the ad opened, not from the call to
            // Show.
            Schedule(behaviour.openDuration, Step::Closed, p.format, {}, p.placement);
            Call("opened", slot.callbacks.onOpened);
            break;
        case Step::Closed: {
            if (slot.state != AdState::Showing) break;
            slot.state = AdState::Empty;  // before the handlers, so onClosed may load the next one
            // The reward comes before the closed event, and only for the rewarded format. With
            // grantReward off the ad closes without one.
            if (p.format == AdFormat::Rewarded && behaviour.grantReward) {
                ReportEvent(p.format, p.placement, "reward");
                Call("reward", slot.callbacks.onRewardEarned);
            }
            ReportEvent(p.format, p.placement, "closed");
            Call("closed", slot.callbacks.onClosed);
            break;
        }
        case Step::FailToShow:
            // The error was fixed when Show was called. Any change to the slot was made there too,
            // so none is needed here.
            ReportEvent(p.format, p.placement, Describe("failed to show", p.error));
            Call("failed to show", slot.callbacks.onFailedToShow, p.error);
            break;
    }
}

// Without a format the record's name is empty, which marks a request or event of the service as a
// whole.
void AdsService::Report(std::string what, std::optional<AdFormat> format, std::string detail) {
    if (!observer_) return;
    observer_(ServiceRecord{std::move(what), format ? std::string(AdFormatName(*format)) : std::string(), "",
                            std::move(detail)});
}

void AdsService::ReportEvent(AdFormat format, const std::string& placement, std::string detail) {
    if (!observer_) return;
    observer_(ServiceRecord{"event", std::string(AdFormatName(format)), placement, std::move(detail)});
}

// The handler is taken by value, so it stays alive even if it calls SetCallbacks and replaces
// itself while running. An unset handler is skipped. A standard exception is logged and goes no
// further, so the remaining steps of the same Pump still run.
template <class Handler, class... Args>
void AdsService::Call(std::string_view event, Handler handler, Args... args) {
    if (!handler) return;
    try {
        handler(args...);
    } catch (const std::exception& e) {
        Log::Error("ads: the " + std::string(event) + " handler failed: " + e.what());
    }
}

}  // namespace engine
