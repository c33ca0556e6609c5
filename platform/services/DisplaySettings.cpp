/*
 * Stores display settings after checking them. A setter that can refuse a value tests it before
 * touching a field, so a refused call leaves the old state whole and the observer hears nothing.
 * Accepted values are stored first and then passed to Report, so an observer that reads the
 * settings back sees the new ones. The list of offered sizes is cleaned separately and is not
 * reported.
 */
#include "platform/services/DisplaySettings.h"

#include <algorithm>
#include <string>

#include "platform/core/Log.h"

namespace engine {

namespace {

bool IsValid(Resolution r) {
    return r.width >= 1 && r.height >= 1 && r.width <= DisplaySettings::kMaxDisplaySide &&
           r.height <= DisplaySettings::kMaxDisplaySide;
}

std::string Text(Resolution r) {
    return std::to_string(r.width) + " x " + std::to_string(r.height);
}

}  // namespace

// The default sizes take the same route as a list from outside, so available_ is sorted and free
// of duplicates from the start.
DisplaySettings::DisplaySettings() {
    SetAvailableResolutions({{1280, 720}, {1600, 900}, {1920, 1080}, {2560, 1440}});
}

bool DisplaySettings::SetResolution(Resolution resolution, bool fullScreen) {
    if (!IsValid(resolution)) {
        Log::Warning("display: resolution " + Text(resolution) + " is out of range");
        return false;
    }
    resolution_ = resolution;
    fullScreen_ = fullScreen;
    Report("resolution " + Text(resolution) + (fullScreen ? " full screen" : " windowed"));
    return true;
}

void DisplaySettings::SetFullScreen(bool fullScreen) {
    fullScreen_ = fullScreen;
    Report(fullScreen ? "full screen" : "windowed");
}

bool DisplaySettings::SetVsyncCount(int count) {
    if (count < 0 || count > kMaxVsyncCount) {
        Log::Warning("display: vsync count " + std::to_string(count) + " is not in 0..4");
        return false;
    }
    vsyncCount_ = count;
    Report("vsync " + std::to_string(count));
    return true;
}

bool DisplaySettings::SetTargetFrameRate(int framesPerSecond) {
    // Zero and negative rates are refused except the one marker: 60 and -1 pass, 0 and -2 do not.
    if (framesPerSecond <= 0 && framesPerSecond != kDefaultFrameRate) {
        Log::Warning("display: target frame rate " + std::to_string(framesPerSecond) +
                     " must be > 0 or -1 for the default");
        return false;
    }
    targetFrameRate_ = framesPerSecond;
    Report("frame rate " +
           (framesPerSecond == kDefaultFrameRate ? std::string("default") : std::to_string(framesPerSecond)));
    return true;
}

bool DisplaySettings::SetSleepTimeout(int seconds) {
    // Both markers are negative, so they must be let through by name; 0 and -3 are refused.
    if (seconds <= 0 && seconds != kNeverSleep && seconds != kSystemSleep) {
        Log::Warning("display: sleep timeout " + std::to_string(seconds) +
                     " must be > 0 s, -1 (never) or -2 (system setting)");
        return false;
    }
    sleepTimeout_ = seconds;
    Report(seconds == kNeverSleep    ? std::string("sleep never")
           : seconds == kSystemSleep ? std::string("sleep system")
                                     : "sleep " + std::to_string(seconds) + " s");
    return true;
}

void DisplaySettings::Report(std::string detail) const {
    if (observer_) observer_(ServiceRecord{"request", "display", "", std::move(detail)});
}

bool DisplaySettings::SetAvailableResolutions(std::vector<Resolution> resolutions) {
    // Moves the valid sizes to the front and returns where the bad ones begin. This may shuffle
    // the order, which the sort below restores.
    const auto bad = std::partition(resolutions.begin(), resolutions.end(), IsValid);
    const bool allValid = bad == resolutions.end();
    for (auto it = bad; it != resolutions.end(); ++it) {
        Log::Warning("display: offered resolution " + Text(*it) + " is out of range and was dropped");
    }
    resolutions.erase(bad, resolutions.end());
    // Orders by width, then height: 1280 x 720 comes before 1280 x 800, and both before 1600 x
    // 900.
    std::sort(resolutions.begin(), resolutions.end(), [](Resolution a, Resolution b) {
        return a.width != b.width ? a.width < b.width : a.height < b.height;
    });
    // std::unique drops only neighbours that are equal, so it has to follow the sort.
    resolutions.erase(std::unique(resolutions.begin(), resolutions.end()), resolutions.end());
    available_ = std::move(resolutions);
    return allValid;
}

}  // namespace engine
