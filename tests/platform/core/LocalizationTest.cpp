// Localized lookups: by language name or code, at call time, one warning per missing key.

#include "platform/core/Localization.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/DataError.h"
#include "platform/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Looks up texts in a small English and Spanish table, then loads broken table files from a
// temporary folder. Spanish lacks one key that English has, which gives the missing-key test its
// case. The log capture beside the table counts the warnings, and the broken files are loaded into
// a separate Localization each time.
class LocalizationTest : public ::testing::Test {
  protected:
    void SetUp() override {
        loc.AddLanguage("English", "en", {{"Hint/Door", "The door is locked"}, {"Day", "Day"}});
        loc.AddLanguage("Spanish", "es", {{"Hint/Door", "La puerta está cerrada"}});
    }
    Localization loc;
    LogCapture log;
};

TEST_F(LocalizationTest, LookupsFollowTheCurrentLanguage) {
    ASSERT_TRUE(loc.SetLanguage("English"));
    EXPECT_EQ(loc.Get("Hint/Door"), "The door is locked");
    ASSERT_TRUE(loc.SetLanguage("es"));
    EXPECT_EQ(loc.CurrentLanguage(), "Spanish");
    EXPECT_EQ(loc.Get("Hint/Door"), "La puerta está cerrada");
    // An unknown language is refused and the current one stays in use.
    EXPECT_FALSE(loc.SetLanguage("Klingon"));
    EXPECT_EQ(loc.CurrentLanguage(), "Spanish");
}

TEST_F(LocalizationTest, AMissingKeyYieldsTheKeyAndWarnsOncePerLanguage) {
    ASSERT_TRUE(loc.SetLanguage("Spanish"));
    // The English text equals the key, so the result alone would not show where it came from; the
    // warning shows that Spanish had no entry.
    EXPECT_EQ(loc.Get("Day"), "Day");
    EXPECT_EQ(loc.Get("Day"), "Day");
    EXPECT_EQ(log.Count(LogLevel::Warning, "Day"), 1);
    ASSERT_TRUE(loc.SetLanguage("English"));
    EXPECT_EQ(loc.Get("Nope"), "Nope");
    // One for Day in Spanish and one for Nope in English.
    EXPECT_EQ(log.Count(LogLevel::Warning), 2);
}

TEST_F(LocalizationTest, ABrokenTableNamesItsFile) {
    struct Case {
        const char* text;
        const char* fragment;
    };
    // A slash inside a key is written ~1 in a JSON pointer, so that Hint/A is not read as two
    // steps. The last text breaks off inside a string.
    const Case cases[] = {
        {R"({"language": "Spanish", "entries": {"A": 3}})",
         "localization/es.json: at /entries/A: expected a text"},
        {R"({"language": "Spanish", "entries": {"Hint/A": 3}})", "at /entries/Hint~1A: expected a text"},
        {R"({"language": "Spanish", "entries": {"A": "a"}, "size": 1e400})",
         "localization/es.json: not valid JSON"},
        {R"({"language": "Spanish", "entries": {"A": "a)", "localization/es.json: not valid JSON"},
    };
    fs::path dir = fs::temp_directory_path() / "uvx-loc-test";
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        fs::remove_all(dir);
        fs::create_directories(dir);
        // A sound table beside the broken one, so the error has to name the right file of the two.
        std::ofstream(dir / "en.json") << R"({"language": "English", "code": "en", "entries": {"A": "a"}})";
        std::ofstream(dir / "es.json") << c.text;
        Localization fresh;
        try {
            fresh.LoadFolder(dir);
            ADD_FAILURE() << "loaded a broken table";
        } catch (const DataError& e) {
            EXPECT_NE(std::string(e.what()).find(c.fragment), std::string::npos) << e.what();
        }
    }
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
