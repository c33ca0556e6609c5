/*
 * Ties the platform services of a run together and gathers what they report into one log. The
 * constructor gives every service the same observer, which leads to Record; that stores the record
 * and passes it to the listeners. Pump drives the services that answer later, and SetOption turns
 * text keys into switches on the individual services.
 */
#include "platform/services/Services.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"
#include "platform/core/TextParse.h"

namespace engine {

Services::Services(ServicesOptions options)
    : ads(std::move(options.ads)),
      analytics(options.analyticsFile.empty() ? DefaultAnalyticsPath() : std::move(options.analyticsFile)),
      browser(options.headless),
      downloads(options.downloads) {
    const ServiceObserver record = [this](const ServiceRecord& r) { Record(r); };
    ads.SetObserver(record);
    review.SetObserver(record);
    analytics.SetObserver(record);
    browser.SetObserver(record);
    application.SetObserver(record);
    downloads.SetObserver(record);
    display.SetObserver(record);
}

Services::~Services() {
    // The members are destroyed after this body; none of them may report into a half-destroyed system.
    const ServiceObserver none;
    ads.SetObserver(none);
    review.SetObserver(none);
    analytics.SetObserver(none);
    browser.SetObserver(none);
    application.SetObserver(none);
    downloads.SetObserver(none);
    display.SetObserver(none);
}

void Services::Pump(double unscaledNow) {
    ads.Pump(unscaledNow);
    downloads.Pump();
    browser.Pump();
}

int Services::OnRecord(ServiceObserver listener) {
    // Ids start at 1 and are not reused after a removal, so an old id cannot remove a newer
    // listener.
    const int id = ++lastListenerId_;
    listeners_.emplace_back(id, std::move(listener));
    return id;
}

void Services::RemoveRecordListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void Services::Record(const ServiceRecord& record) {
    // Stored before the listeners run, so a listener that reads Records() already finds this
    // entry.
    records_.push_back(record);
    // By index, on copies: a listener may add or remove listeners.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        const ServiceObserver listener = listeners_[i].second;
        // A listener that throws a standard exception is logged and the rest still hear the
        // record; the exception does not reach the service that reported.
        try {
            listener(record);
        } catch (const std::exception& e) {
            Log::Error(std::string("services: a record listener failed: ") + e.what());
        }
    }
}

bool Services::SetOption(std::string_view key, std::string_view value) {
    // The prefix is cut off, so "ads.rewarded.grantReward" arrives as "rewarded.grantReward". The
    // ads service decides the result, and the config record below is not made here.
    if (key.starts_with("ads.")) return ads.SetOption(key.substr(4), value);
    bool on = false;
    const bool isSwitch = ParseBool(value, on);
    if (key == "review.willShow" && isSwitch) {
        review.SetWillShow(on);
    } else if (key == "review.requestFails" && isSwitch) {
        review.SetRequestFails(on);
    } else if (key == "review.launchFails" && isSwitch) {
        review.SetLaunchFails(on);
    } else if (key == "browser.headless" && isSwitch) {
        browser.SetHeadless(on);
    } else if (key == "download.offline" && isSwitch) {
        downloads.SetOffline(on);
    } else {
        // A known key gets here only when its value did not parse as a switch, so the warning can
        // tell a bad value from a misspelt key.
        const bool known = key == "review.willShow" || key == "review.requestFails" ||
                           key == "review.launchFails" || key == "browser.headless" ||
                           key == "download.offline";
        Log::Warning("services: option " + std::string(key) + ": " +
                     (known ? "expected true or false" : "unknown key"));
        return false;
    }
    // Made after the switch is set; ToString gives, for example, "request config
    // download.offline=true".
    Record(ServiceRecord{"request", "", "", "config " + std::string(key) + "=" + std::string(value)});
    return true;
}

}  // namespace engine
