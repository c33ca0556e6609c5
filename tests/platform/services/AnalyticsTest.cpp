// Analytics: one valid JSON line per event, the default file location, and failures that never throw.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/Log.h"
#include "platform/services/Analytics.h"

namespace engine {
namespace {

// "2025-01-31T12:00:00.000Z": digits where the pattern has 'd', the other characters as they stand.
bool IsUtcMillis(const std::string& text) {
    // The pattern has 24 characters. Comparing the sizes first keeps pattern[i] in range for each
    // index of the text.
    const std::string pattern = "dddd-dd-ddTdd:dd:dd.dddZ";
    if (text.size() != pattern.size()) return false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const bool digit = text[i] >= '0' && text[i] <= '9';
        // At a 'd' a non-digit fails; elsewhere a differing character fails. A space in place of
        // the 'T' is caught at index 10. Only the shape is checked, so a month of 99 would pass.
        if (pattern[i] == 'd' ? !digit : text[i] != pattern[i]) return false;
    }
    return true;
}

// Gives each test its own path under the temporary directory, deleted before and after the test.
// SetUp leaves the directory uncreated, so a test that needs it to exist creates it itself.
class AnalyticsTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = std::filesystem::path(::testing::TempDir()) /
              ("analytics-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        // A run that ended before TearDown may have left a file behind. As events are appended,
        // its old lines would upset the line counts.
        std::filesystem::remove_all(dir);
    }
    void TearDown() override { std::filesystem::remove_all(dir); }

    // Splits at newlines, so a raw newline inside an event would show up as an extra line. A file
    // that cannot be opened gives an empty list.
    std::vector<std::string> ReadLines(const std::filesystem::path& file) const {
        std::ifstream in(file);
        std::vector<std::string> lines;
        for (std::string line; std::getline(in, line);)
            lines.push_back(line);
        return lines;
    }

    std::filesystem::path dir;
};

TEST_F(AnalyticsTest, EachEventIsOneJsonLineAppendedInADirectoryMadeOnDemand) {
    // None of the directories exist yet, not even `dir`, so the first event has to create all
    // three levels.
    const auto file = dir / "nested" / "deeper" / "analytics.jsonl";
    {
        Analytics analytics(file);
        EXPECT_TRUE(analytics.LogEvent("Lv1Done", {{"Level", 2}}));
        EXPECT_TRUE(analytics.LogEvent("Settings", {{"volume", 0.75f}, {"language", "es"}, {"quality", 3}}));
    }
    // The first Analytics is already destroyed here. Had the second one truncated the file, one
    // line would be left instead of three.
    Analytics later(file);  // a second run appends
    EXPECT_TRUE(later.LogEvent("Started"));

    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 3u);
    std::vector<nlohmann::json> events;
    for (const std::string& line : lines) {
        // accept reports bad JSON without throwing, and the assertion ends the test before parse
        // could throw on the same line.
        ASSERT_TRUE(nlohmann::json::accept(line)) << line;
        events.push_back(nlohmann::json::parse(line));
    }
    EXPECT_EQ(events[0]["event"], "Lv1Done");
    // The type is checked apart from the value because the JSON library compares numbers across
    // types: 2.0 would also equal 2.
    EXPECT_TRUE(events[0]["params"]["Level"].is_number_integer());
    EXPECT_EQ(events[0]["params"]["Level"], 2);
    EXPECT_TRUE(events[1]["params"]["volume"].is_number_float());
    EXPECT_DOUBLE_EQ(events[1]["params"]["volume"].get<double>(), 0.75);
    EXPECT_EQ(events[1]["params"]["language"], "es");
    // An event logged without parameters still carries an empty object. A missing key would read
    // as null here and fail the comparison.
    EXPECT_EQ(events[2]["params"], nlohmann::json::object());
    for (const nlohmann::json& e : events) {
        EXPECT_TRUE(IsUtcMillis(e["time"].get<std::string>())) << e.dump();
    }
}

TEST_F(AnalyticsTest, TextsThatAreNotJsonSafeStillGiveAValidLine) {
    const auto file = dir / "analytics.jsonl";
    Analytics analytics(file);
    // C3 A9 is valid UTF-8, while the bytes FF and FE never occur in UTF-8. NaN has no JSON form
    // and is expected back as null.
    EXPECT_TRUE(analytics.LogEvent("Odd \"name\"\n", {{"bytes", std::string("caf\xC3\xA9 \xFF\xFE")},
                                                      {"nan", std::numeric_limits<double>::quiet_NaN()}}));
    const std::vector<std::string> lines = ReadLines(file);
    ASSERT_EQ(lines.size(), 1u) << "a newline in a text must not split the line";
    ASSERT_TRUE(nlohmann::json::accept(lines[0])) << lines[0];
    const auto event = nlohmann::json::parse(lines[0]);
    EXPECT_EQ(event["event"], "Odd \"name\"\n");
    EXPECT_TRUE(event["params"]["nan"].is_null());
}

TEST_F(AnalyticsTest, AFailedWriteWarnsOnceAndNeverThrows) {
    std::filesystem::create_directories(dir);
    // A regular file stands where the parent directory should be, so the log's path cannot be
    // created, whatever the user's permissions. The temporary stream closes at the end of the
    // statement.
    std::ofstream(dir / "blocker") << "a file where a directory should be";
    LogCapture log;
    Analytics analytics(dir / "blocker" / "analytics.jsonl");
    EXPECT_FALSE(analytics.LogEvent("Lv1Done", {{"Level", 3}}));
    EXPECT_FALSE(analytics.LogEvent("Lv1Done", {{"Level", 4}}));
    EXPECT_EQ(log.Count(LogLevel::Warning, "analytics:"), 1);
    EXPECT_EQ(analytics.EventsWritten(), 0);
}

TEST_F(AnalyticsTest, AnEventWithoutANameIsDropped) {
    LogCapture log;
    Analytics analytics(dir / "analytics.jsonl");
    EXPECT_FALSE(analytics.LogEvent(""));
    EXPECT_TRUE(log.Contains(LogLevel::Warning, "without a name"));
    EXPECT_FALSE(std::filesystem::exists(dir / "analytics.jsonl"));
}

// Restores an environment variable when it goes.
class ScopedEnv {
  public:
    // The old value is copied into a string before the variable changes, since setenv may
    // invalidate what getenv returned. A null `value` unsets the variable. Only the pointer to the
    // name is kept, so the name must outlive this object.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) {
            setenv(name, value, 1);
        } else {
            unsetenv(name);
        }
    }
    ~ScopedEnv() {
        if (old_) {
            setenv(name_, old_->c_str(), 1);
        } else {
            unsetenv(name_);
        }
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

  private:
    const char* name_;
    // Empty when the variable was unset before, which the destructor treats differently from a
    // variable set to an empty string.
    std::optional<std::string> old_;
};

TEST(AnalyticsPathTest, TheFileLivesInTheUsersDataDirectory) {
    struct Case {
        const char* xdgDataHome;  // nullptr: unset
        const char* expected;
    };
    const Case cases[] = {
        {"/data/xdg", "/data/xdg/umbravox/analytics.jsonl"},
        {nullptr, "/home/player/.local/share/umbravox/analytics.jsonl"},
        {"", "/home/player/.local/share/umbravox/analytics.jsonl"},
        {"relative/dir", "/home/player/.local/share/umbravox/analytics.jsonl"},  // XDG ignores relative paths
    };
    ScopedEnv home("HOME", "/home/player");
    for (const Case& c : cases) {
        // Restored at the end of each pass, so one case cannot leak into the next, while HOME
        // stays fixed for the whole loop.
        ScopedEnv xdg("XDG_DATA_HOME", c.xdgDataHome);
        EXPECT_EQ(DefaultAnalyticsPath(), std::filesystem::path(c.expected))
            << (c.xdgDataHome ? c.xdgDataHome : "unset");
    }
}

}  // namespace
}  // namespace engine
