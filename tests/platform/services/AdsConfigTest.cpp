// The advertising stand-in's configuration file: what it sets, and errors that name the file and the key.

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "platform/services/AdsService.h"

namespace engine {
namespace {

// Parsing turns JSON text into either a whole configuration or one error string, and these tests
// check both outcomes. Keys at the top level set all formats, and an object named after a format
// overrides them for that format alone. Errors start with the file name and the dotted path of the
// offending key. The last test goes through real files, where the full path takes the place of the
// short name.
TEST(AdsConfigTest, SharedKeysApplyToEveryFormatAndAFormatsOwnObjectWins) {
    // The format object comes first in the text on purpose: the order in the file must not matter.
    const AdsConfigResult result = ParseAdsConfig(R"({
        "rewarded": { "fill": true, "grantReward": false, "loadError": { "code": 9 } },
        "fill": false,
        "loadDelay": 1.5,
        "openDuration": 2,
        "initialize": { "succeeds": false, "delay": 0.5, "error": "offline" },
        "appOpen": { "showFails": true, "showError": { "code": 12, "message": "busy" } }
    })",
                                                  "ads.json");
    // Stops the test here on failure, since the next line dereferences the optional configuration.
    ASSERT_TRUE(result.config) << result.error;
    const AdsConfig& c = *result.config;
    EXPECT_FALSE(c.For(AdFormat::Interstitial).fill);
    EXPECT_FALSE(c.For(AdFormat::AppOpen).fill);
    EXPECT_TRUE(c.For(AdFormat::Rewarded).fill);
    EXPECT_FALSE(c.For(AdFormat::Rewarded).grantReward);
    // The text gives only the code, so the message keeps its default.
    EXPECT_EQ(c.For(AdFormat::Rewarded).loadError, (AdError{9, "No fill"}))
        << "an error is set field by field";
    // The rewarded format is included: overriding some of its keys must not cost it the shared
    // delays.
    for (const AdFormatBehaviour& b : c.formats) {
        EXPECT_DOUBLE_EQ(b.loadDelay, 1.5);
        EXPECT_DOUBLE_EQ(b.openDuration, 2.0);
    }
    EXPECT_TRUE(c.For(AdFormat::AppOpen).showFails);
    EXPECT_EQ(c.For(AdFormat::AppOpen).showError, (AdError{12, "busy"}));
    EXPECT_FALSE(c.initializeSucceeds);
    EXPECT_DOUBLE_EQ(c.initializeDelay, 0.5);
    EXPECT_EQ(c.initializeError, "offline");
}

TEST(AdsConfigTest, AnEmptyObjectGivesTheDefaults) {
    const AdsConfigResult result = ParseAdsConfig("{}", "ads.json");
    ASSERT_TRUE(result.config);
    // Compares the whole configuration, so an empty object must change nothing at all.
    EXPECT_EQ(*result.config, AdsConfig{});
}

TEST(AdsConfigTest, ErrorsNameTheFileAndTheKey) {
    struct Case {
        const char* json;
        const char* error;
    };
    // Nested keys are joined with dots, as in interstitial.loadError.code. The integer cases cover
    // a fraction and 2^64 - 1, which is whole but too large for an int. Misspelt keys are errors,
    // not ignored, and a wrong top level or broken JSON has no key to name.
    const Case cases[] = {
        {R"({"rewarded": {"fill": 1}})", "ads.json: rewarded.fill: expected true or false"},
        {R"({"loadDelay": -1})", "ads.json: loadDelay: expected a number of seconds >= 0"},
        {R"({"interstitial": {"openDuration": "2"}})",
         "ads.json: interstitial.openDuration: expected a number"},
        {R"({"interstitial": {"loadError": {"code": 1.5}}})",
         "ads.json: interstitial.loadError.code: expected an integer"},
        {R"({"interstitial": {"loadError": {"code": 18446744073709551615}}})",
         "ads.json: interstitial.loadError.code: expected an integer"},
        {R"({"appOpen": {"showError": "busy"}})", "ads.json: appOpen.showError: expected an object"},
        {R"({"initialize": {"succeeds": true, "retries": 3}})", "ads.json: initialize.retries: unknown key"},
        {R"({"initialize": true})", "ads.json: initialize: expected an object"},
        {R"({"rewarded": {"fil": false}})", "ads.json: rewarded.fil: unknown key"},
        {R"({"banner": {"fill": false}})", "ads.json: banner: unknown key"},
        {R"([1, 2])", "ads.json: expected an object at the top level"},
        {R"({"fill": false,)", "ads.json: not valid JSON"},
    };
    for (const Case& c : cases) {
        const AdsConfigResult result = ParseAdsConfig(c.json, "ads.json");
        EXPECT_FALSE(result.config) << c.json;
        // rfind with position 0 tests for a prefix, so a message may go on after the part listed.
        // "expected a number" also matches "expected a number of seconds >= 0".
        EXPECT_EQ(result.error.rfind(c.error, 0), 0u) << c.json << " gave: " << result.error;
    }
}

TEST(AdsConfigTest, LoadingAFileNamesItsPath) {
    const auto dir = std::filesystem::path(::testing::TempDir()) / "ads-config-test";
    std::filesystem::create_directories(dir);
    const auto file = dir / "ads.json";
    // The unnamed stream is destroyed at the end of the statement, which flushes and closes the
    // file before it is loaded.
    std::ofstream(file) << R"({ "rewarded": { "grantReward": false } })";

    const AdsConfigResult good = LoadAdsConfig(file);
    ASSERT_TRUE(good.config) << good.error;
    EXPECT_FALSE(good.config->For(AdFormat::Rewarded).grantReward);

    // Opening the file again truncates it, so the earlier text is gone.
    std::ofstream(file) << R"({ "rewarded": { "grantReward": "no" } })";
    EXPECT_EQ(LoadAdsConfig(file).error, file.string() + ": rewarded.grantReward: expected true or false");
    // A file that can't be read comes back as an error in the result, like a parse error.
    EXPECT_EQ(LoadAdsConfig(dir / "missing.json").error,
              (dir / "missing.json").string() + ": cannot be read");
    std::filesystem::remove_all(dir);
}

}  // namespace
}  // namespace engine
