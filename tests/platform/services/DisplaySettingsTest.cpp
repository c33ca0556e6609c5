// Display settings: setters take valid values only; the offered resolutions are kept sorted and unique.

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/Log.h"
#include "platform/services/DisplaySettings.h"

namespace engine {
namespace {

// Runs three setters through the same steps. The lambdas capture nothing, so they convert to the
// plain function pointers in Case.
TEST(DisplaySettingsTest, SettersKeepValidValuesAndRefuseTheRestWithAWarning) {
    struct Case {
        const char* what;
        bool (*set)(DisplaySettings&, int);
        int (*get)(const DisplaySettings&);
        std::vector<int> valid;
        std::vector<int> invalid;
    };
    const Case cases[] = {
        {"target frame rate",
         [](DisplaySettings& d, int v) { return d.SetTargetFrameRate(v); },
         [](const DisplaySettings& d) { return d.TargetFrameRate(); },
         {60, 1, 240, DisplaySettings::kDefaultFrameRate},
         {0, -2, -60}},
        {"vsync count",
         [](DisplaySettings& d, int v) { return d.SetVsyncCount(v); },
         [](const DisplaySettings& d) { return d.VsyncCount(); },
         {0, 1, 4},
         {-1, 5}},
        {"sleep timeout",
         [](DisplaySettings& d, int v) { return d.SetSleepTimeout(v); },
         [](const DisplaySettings& d) { return d.SleepTimeout(); },
         {30, 1, DisplaySettings::kNeverSleep, DisplaySettings::kSystemSleep},
         {0, -3}},
    };
    for (const Case& c : cases) {
        DisplaySettings display;
        for (int v : c.valid) {
            EXPECT_TRUE(c.set(display, v)) << c.what << " " << v;
            EXPECT_EQ(c.get(display), v) << c.what;
        }
        // The last valid value in the list is the one that must survive the refusals, for example
        // 4 for the vsync count.
        const int kept = c.get(display);
        for (int v : c.invalid) {
            // A fresh capture for each value makes the count of 1 below apply to that single
            // refusal.
            LogCapture log;
            EXPECT_FALSE(c.set(display, v)) << c.what << " " << v;
            EXPECT_EQ(c.get(display), kept) << c.what << ": a refused value changes nothing";
            EXPECT_EQ(log.Count(LogLevel::Warning, "display:"), 1) << c.what << " " << v;
        }
    }
}

TEST(DisplaySettingsTest, ResolutionAndFullScreenChangeTogetherWhenTheSizeIsValid) {
    DisplaySettings display;
    EXPECT_TRUE(display.SetResolution({1280, 720}, false));
    EXPECT_EQ(display.CurrentResolution(), (Resolution{1280, 720}));
    EXPECT_FALSE(display.FullScreen());
    EXPECT_TRUE(display.SetResolution({1333, 777}, true)) << "any size, not only the offered ones";

    LogCapture log;
    // Covers a zero width, a negative height and a width that is too large. Each call also passes
    // false for full screen, so the final check that it is still true shows that a refused size
    // leaves the mode alone too.
    for (Resolution bad : {Resolution{0, 720}, Resolution{1280, -1}, Resolution{20000, 1080}}) {
        EXPECT_FALSE(display.SetResolution(bad, false));
    }
    EXPECT_EQ(display.CurrentResolution(), (Resolution{1333, 777}));
    EXPECT_TRUE(display.FullScreen());
}

TEST(DisplaySettingsTest, OfferedResolutionsAreSortedUniqueAndValid) {
    DisplaySettings display;
    ASSERT_FALSE(display.AvailableResolutions().empty());
    LogCapture log;
    // False reports that an entry was refused, yet the valid ones are still taken. Of the five
    // given, 0 x 0 is dropped and the second 1920 x 1080 is merged, which leaves three. They are
    // ordered by width, then height, so 800 x 480 comes before 800 x 600.
    EXPECT_FALSE(
        display.SetAvailableResolutions({{1920, 1080}, {800, 600}, {0, 0}, {1920, 1080}, {800, 480}}));
    const std::vector<Resolution> offered(display.AvailableResolutions().begin(),
                                          display.AvailableResolutions().end());
    EXPECT_EQ(offered, (std::vector<Resolution>{{800, 480}, {800, 600}, {1920, 1080}}));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "0 x 0"));
}

}  // namespace
}  // namespace engine
