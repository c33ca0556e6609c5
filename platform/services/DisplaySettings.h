#pragma once
// Display settings: resolution, full screen, vertical sync, target frame rate and screen sleep.
//
// - Who calls it: the game's display setup (a fixed frame rate, a screen that never sleeps) and its graphics
//   menu (resolution list, full screen, vsync); the frame loop reads TargetFrameRate.
// - Setters check their value once: a bad one logs a warning, changes nothing and returns false.
// - Headless, the settings are only stored; the "display" offers the list given to SetAvailableResolutions
//   (a few common sizes by default) and starts at 1920 x 1080, full screen, vsync 1.
// - Every accepted change is reported to the observer as a ServiceRecord of format "display"
//   ("resolution 1280 x 720 windowed", "vsync 0", "frame rate 60", "sleep never").

#include <span>
#include <string>
#include <vector>

#include "platform/services/ServiceRecord.h"

namespace engine {

struct Resolution {
    int width = 0;   // pixels [1, kMaxDisplaySide]
    int height = 0;  // pixels [1, kMaxDisplaySide]

    friend bool operator==(const Resolution&, const Resolution&) = default;
};

class DisplaySettings {
  public:
    static constexpr int kMaxDisplaySide = 16384;  // pixels
    static constexpr int kDefaultFrameRate = -1;   // the platform's own rate
    static constexpr int kMaxVsyncCount = 4;       // wait for at most every 4th blank
    static constexpr int kNeverSleep = -1;         // the screen never dims
    static constexpr int kSystemSleep = -2;        // the device's own timeout

    DisplaySettings();

    [[nodiscard]] Resolution CurrentResolution() const { return resolution_; }
    [[nodiscard]] bool FullScreen() const { return fullScreen_; }
    // Both sides in [1, kMaxDisplaySide]. The size need not be in AvailableResolutions (windowed sizes).
    bool SetResolution(Resolution resolution, bool fullScreen);
    void SetFullScreen(bool fullScreen);

    [[nodiscard]] int VsyncCount() const { return vsyncCount_; }
    bool SetVsyncCount(int count);  // 0 = off, 1..kMaxVsyncCount = present on every n-th blank

    [[nodiscard]] int TargetFrameRate() const { return targetFrameRate_; }
    bool SetTargetFrameRate(int framesPerSecond);  // > 0, or kDefaultFrameRate

    [[nodiscard]] int SleepTimeout() const { return sleepTimeout_; }
    bool SetSleepTimeout(int seconds);  // > 0 s, kNeverSleep or kSystemSleep

    // Sizes the display offers, smallest first, no duplicates.
    [[nodiscard]] std::span<const Resolution> AvailableResolutions() const { return available_; }
    // Headless: what the display offers. Invalid entries are dropped with a warning; returns false then.
    bool SetAvailableResolutions(std::vector<Resolution> resolutions);

    void SetObserver(ServiceObserver observer) { observer_ = std::move(observer); }

  private:
    void Report(std::string detail) const;

    ServiceObserver observer_;
    Resolution resolution_{1920, 1080};        // = 1920 x 1080
    bool fullScreen_ = true;                   // = true
    int vsyncCount_ = 1;                       // = 1
    int targetFrameRate_ = kDefaultFrameRate;  // = -1
    int sleepTimeout_ = kSystemSleep;          // = -2
    std::vector<Resolution> available_;
};

}  // namespace engine
