#pragma once
// The platform services of one run, in one place: advertising, review prompt, analytics, browser, quit,
// picture downloads and display settings. A World system: InstallServices adds it, game code reaches it with
// world.GetSystem<Services>().
//
// - The frame loop's FrameStart hook (added by InstallServices) calls Pump with the unscaled clock; that is
//   where every answer of every service is delivered, so the ads keep running while the time scale is 0.
// - Every call and answer of every service becomes one ServiceRecord: kept in Records() and handed to each
//   OnRecord listener (the program prints them to the transcript as "service " + ToString(record)).
//   ServiceRecord.format tells them apart: "interstitial", "rewarded", "app-open" and "" (the ads), "review",
//   "browser", "analytics", "download", "display", "application".
// - Headless (the default) the browser only records addresses; a desktop program turns it off.
// - SetOption is the one entry point for scripts and configuration at run time.
// - Main thread only, except what ImageDownloader does on its own worker.

#include <filesystem>
#include <functional>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/System.h"
#include "platform/services/AdsService.h"
#include "platform/services/Analytics.h"
#include "platform/services/Application.h"
#include "platform/services/DisplaySettings.h"
#include "platform/services/ImageDownloader.h"
#include "platform/services/ReviewPrompt.h"
#include "platform/services/ServiceRecord.h"
#include "platform/services/UrlOpener.h"

namespace engine {

struct ServicesOptions {
    bool headless = true;                 // = true // record browser addresses instead of opening them
    AdsConfig ads;                        //        // the advertising stand-in's behaviour
    std::filesystem::path analyticsFile;  //        // empty: DefaultAnalyticsPath()
    DownloadOptions downloads;            //        // time-out, caps
};

class Services : public System {
  public:
    explicit Services(ServicesOptions options = {});
    ~Services() override;
    Services(const Services&) = delete;  // on purpose: the services hold callbacks into the game
    Services& operator=(const Services&) = delete;

    // Delivers what is due: ad events, download results; reaps browser launchers. unscaledNow in s.
    void Pump(double unscaledNow);

    // [SECTION] Records
    [[nodiscard]] const std::vector<ServiceRecord>& Records() const { return records_; }
    int OnRecord(ServiceObserver listener);  // returns an id for RemoveRecordListener
    void RemoveRecordListener(int id);

    // [SECTION] Run-time switches, for scripts. Keys:
    //   "ads.<key>"          AdsService::SetOption (e.g. "ads.rewarded.grantReward" "false")
    //   "review.willShow"    true / false: the platform's answer to the next review request
    //   "review.requestFails", "review.launchFails"  true / false: the review flow's steps fail
    //   "browser.headless"   true / false
    //   "download.offline"   true / false: every new picture download fails as unreachable
    // Returns false with a warning naming the key when the key or the value does not apply.
    bool SetOption(std::string_view key, std::string_view value);

    AdsService ads;
    ReviewPrompt review;
    Analytics analytics;
    UrlOpener browser;
    Application application;
    ImageDownloader downloads;
    DisplaySettings display;

  private:
    void Record(const ServiceRecord& record);

    std::vector<ServiceRecord> records_;
    std::vector<std::pair<int, ServiceObserver>> listeners_;
    int lastListenerId_ = 0;
};

}  // namespace engine
