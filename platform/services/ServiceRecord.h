#pragma once
// What a platform service was asked and what it answered, for the run's transcript and for tests.
//
// - The advertising stand-in and the review prompt report every call and every event as one record to the
//   observer their owner sets; the owner prints them (for example "ads " + ToString(record)).
// - Records are plain values; an observer runs on the main thread, inside the call or the Pump that made it.

#include <functional>
#include <string>

namespace engine {

struct ServiceRecord {
    std::string what;       // "request" (a call), "show" (an ad show call) or "event" (an answer)
    std::string format;     // "interstitial", "rewarded", "app-open"; empty for calls about the whole service
    std::string placement;  // the placement of a show and of the events that follow it; empty otherwise
    std::string detail;     // "load", "opened", "failed to load: 3 No fill", "privacy doNotSell=true", ...

    friend bool operator==(const ServiceRecord&, const ServiceRecord&) = default;
};

using ServiceObserver = std::function<void(const ServiceRecord&)>;

// One line: the non-empty fields in order, the placement quoted: `event rewarded "QM7 Reward" closed`.
[[nodiscard]] std::string ToString(const ServiceRecord& record);

}  // namespace engine
