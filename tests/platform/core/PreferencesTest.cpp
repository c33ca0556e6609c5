// The preference store on disk: typed values, atomic saves, corrupt files set aside, unreadable ones kept.

#include "platform/core/Preferences.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>

#include "platform/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Exercises Preferences against a real folder: a test puts bytes or a saved store at one path,
// opens a store on that path, and checks the values read back, the messages logged and the files
// left behind. Reopening with a second store is what proves a value went through the disk, since
// setters change memory and Save does the writing. The shared LogCapture gathers messages for the
// whole test, so tests that count messages over several cases clear it before each one.
class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        // The test's own name is part of the path, so two different tests never work in the same
        // folder. Anything left by an aborted run is removed before the folder is made.
        dir = fs::temp_directory_path() /
              ("uvx-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.json";
    }
    void TearDown() override { fs::remove_all(dir); }
    // The temporary stream is destroyed at the end of the statement, which flushes and closes the
    // file, so a store built on the next line sees the complete text.
    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    // Copies the raw characters, whitespace included, so a comparison is exact. A file that cannot
    // be opened gives an empty string.
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir, file;
    LogCapture log;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossASaveAndAReload) {
    {
        // The inner scope ends this store before the next one opens, so whatever q returns can
        // only have come from the file.
        Preferences p(file);
        p.SetInt("dias", 3);
        p.SetFloat("volumen", 0.25f);
        p.SetString("idioma", "Spanish");
        p.SetInt("borrar", 1);
        p.DeleteKey("borrar");
        ASSERT_TRUE(p.Save());
    }
    Preferences q(file);
    EXPECT_EQ(q.GetInt("dias"), 3);
    EXPECT_FLOAT_EQ(q.GetFloat("volumen"), 0.25f);
    EXPECT_EQ(q.GetString("idioma"), "Spanish");
    EXPECT_FALSE(q.HasKey("borrar"));
    // missing keys and keys of another type read as the default
    EXPECT_EQ(q.GetInt("nada"), 0);
    EXPECT_EQ(q.GetString("nada"), "");
    EXPECT_EQ(q.GetInt("idioma"), 0);
    EXPECT_EQ(q.GetInt("nada", 7), 7);
    EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());
}

TEST_F(PreferencesTest, NothingReachesTheDiskBeforeSave) {
    Preferences p(file);
    p.SetInt("dias", 1);
    EXPECT_FALSE(fs::exists(file));
}

TEST_F(PreferencesTest, ACorruptFileIsSetAsideWithAWarningAndPlayStartsFromDefaults) {
    // The cases fail at different depths: two do not parse at all, one is a list where an object
    // is needed, one has a list for its entries, and 1e400 is beyond the range of a double.
    for (const char* bad :
         {"{not json", "[1, 2]", R"({"format": 1, "entries": [1]})", "", "{\"entries\": 1e400}"}) {
        SCOPED_TRACE(bad);
        log.Clear();
        // Emptying the folder frees the name ending in corrupt-1 for each round. Otherwise the
        // second bad file would be set aside as corrupt-2 and the check below would read the first
        // one.
        for (const auto& e : fs::directory_iterator(dir))
            fs::remove(e.path());
        Write(file, bad);
        Preferences p(file);
        EXPECT_FALSE(p.HasKey("a"));
        EXPECT_EQ(log.Count(LogLevel::Warning, "could not be read"), 1);
        EXPECT_FALSE(fs::exists(file));
        EXPECT_EQ(Read(dir / "prefs.json.corrupt-1"), bad) << "the bad file is kept as it was";
        p.SetInt("a", 1);
        ASSERT_TRUE(p.Save());
        EXPECT_EQ(Preferences(file).GetInt("a"), 1);
    }
}

TEST_F(PreferencesTest, ASecondCorruptFileDoesNotOverwriteTheFirstOneSetAside) {
    Write(file, "{bad one");
    Preferences first(file);
    // The first store has already moved its file away, so this creates a new prefs.json. The
    // second store then finds corrupt-1 taken and goes on to corrupt-2.
    Write(file, "{bad two");
    Preferences second(file);
    EXPECT_EQ(Read(dir / "prefs.json.corrupt-1"), "{bad one");
    EXPECT_EQ(Read(dir / "prefs.json.corrupt-2"), "{bad two");
}

TEST_F(PreferencesTest, ASaveCutOffHalfWayLeavesThePreviousFileWhole) {
    Preferences p(file);
    p.SetInt("dias", 2);
    ASSERT_TRUE(p.Save());
    // A crash mid-save leaves only a partial temporary file beside the real one.
    Write(fs::path(file.string() + ".tmp"), R"({"format": 1, "entries": {"dias": {"int": )");
    Preferences after(file);
    EXPECT_EQ(after.GetInt("dias"), 2);
    EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());
    EXPECT_FALSE(fs::exists(file.string() + ".tmp")) << "the stale temporary file is cleaned up";
    after.SetInt("dias", 3);
    ASSERT_TRUE(after.Save());
    EXPECT_EQ(Preferences(file).GetInt("dias"), 3);
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndChangesNothingOnDisk) {
    Preferences p(file);
    p.SetInt("dias", 2);
    ASSERT_TRUE(p.Save());
    // A folder at that path blocks the write even when the tests run as root, which permission
    // bits would not.
    fs::create_directory(fs::path(file.string() + ".tmp"));  // the temporary file cannot be written
    p.SetInt("dias", 9);
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences:"));
    // The store in memory holds 9 by now, while a fresh one still reads the 2 of the last good
    // save.
    EXPECT_EQ(Preferences(file).GetInt("dias"), 2);
}

TEST_F(PreferencesTest, AnEntryThatCannotBeReadCostsThatEntryAlone) {
    // The numbers sit just past what their type holds. 4294967310 is 2^32 + 14 and would turn into
    // 14 if cut to 32 bits, -2147483649 is one below the smallest 32-bit int, and 1e39 fits a
    // double but not a float, whose maximum is about 3.4e38.
    const char* badEntries[] = {
        R"({"colour": 1})",
        R"({"int": 1.5})",
        R"({"int": 4294967310})",
        R"({"int": -2147483649})",
        R"({"float": 1e39})",
        R"({"float": "0.5"})",
        R"({"string": 3})",
        R"({"int": 1, "float": 2})",
        R"("plain")",
        "null",
        "{}",
    };
    for (const char* bad : badEntries) {
        SCOPED_TRACE(bad);
        log.Clear();
        // The bad entry stands between two good ones, so a reader that gave up at the first fault
        // would lose "name".
        Write(file, std::string(R"({"format": 1, "entries": {"good": {"int": 3}, "bad": )") + bad +
                        R"(, "name": {"string": "Ana"}}})");
        Preferences p(file);
        EXPECT_EQ(p.GetInt("good"), 3);
        EXPECT_EQ(p.GetString("name"), "Ana");
        EXPECT_FALSE(p.HasKey("bad"));
        EXPECT_EQ(log.Count(LogLevel::Warning, "entry 'bad'"), 1);
        EXPECT_TRUE(fs::exists(file)) << "the file is not set aside for one entry";
        EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt-1"));
    }
}

TEST_F(PreferencesTest, ANonFiniteFloatIsNeverStoredSoTheSavedFileLoadsWhole) {
    Preferences p(file);
    p.SetFloat("sensibilidad", 0.5f);
    p.SetInt("dias", 4);
    // JSON has no notation for infinity or NaN, so such a value has to be refused when it is set,
    // before a save can meet it. The loop tries both overwriting a key that exists and creating
    // one that does not.
    for (float v : {std::numeric_limits<float>::infinity(), -std::numeric_limits<float>::infinity(),
                    std::numeric_limits<float>::quiet_NaN()}) {
        p.SetFloat("sensibilidad", v);
        p.SetFloat("nueva", v);
    }
    EXPECT_FLOAT_EQ(p.GetFloat("sensibilidad"), 0.5f) << "the old value stays";
    EXPECT_FALSE(p.HasKey("nueva"));
    // One warning for each of the three refused values. Those for "nueva" name their own key and
    // do not match this fragment.
    EXPECT_EQ(log.Count(LogLevel::Warning, "sensibilidad cannot hold"), 3);
    ASSERT_TRUE(p.Save());
    log.Clear();
    Preferences q(file);
    EXPECT_FLOAT_EQ(q.GetFloat("sensibilidad"), 0.5f);
    EXPECT_EQ(q.GetInt("dias"), 4);
    EXPECT_TRUE(log.Lines(LogLevel::Warning).empty());
}

TEST_F(PreferencesTest, AFileTooLargeOrNotAFileIsReportedAsSuchKeptAndNeverReplaced) {
    // Too large to be preferences, or not a file at all: neither is set aside, and no save replaces it.
    const std::string large = R"({"format": 1, "entries": {"dias": {"int": 1}}, "pad": ")" +
                              std::string(Preferences::kMaxFileBytes, 'x') + "\"}";
    struct Case {
        const char* what;
        std::function<void()> make;
        const char* said;
    };
    const Case cases[] = {
        {"too large", [&] { Write(file, large); }, "a preference file may have"},
        {"a folder", [&] { fs::create_directory(file); }, "is not a regular file"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.Clear();
        fs::remove_all(file);
        c.make();
        Preferences p(file);
        EXPECT_FALSE(p.HasKey("dias"));
        EXPECT_EQ(log.Count(LogLevel::Warning, c.said), 1);
        EXPECT_EQ(log.Count(LogLevel::Warning, "left as it is"), 1);
        EXPECT_FALSE(log.Contains("moved to"));
        p.SetInt("dias", 9);
        // The value is accepted in memory, but saving would replace something the store never
        // managed to read, so Save has to fail.
        EXPECT_FALSE(p.Save());
        EXPECT_TRUE(log.Contains(LogLevel::Error, "not replaced"));
        EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt-1"));
        if (fs::is_regular_file(file)) {
            EXPECT_EQ(Read(file), large) << "kept as it was";
        }
    }
}

TEST_F(PreferencesTest, PermissionsAreReportedAsWhatTheyAre) {
    if (::geteuid() == 0) GTEST_SKIP() << "root reads and renames whatever the permissions say";
    {
        SCOPED_TRACE("an unreadable file");
        Write(file, R"({"format": 1, "entries": {"dias": {"int": 1}}})");
        // The content is valid, so the failure must be reported as one of opening the file, not as
        // corruption, and the file must stay in place.
        fs::permissions(file, fs::perms::none);
        Preferences p(file);
        EXPECT_EQ(log.Count(LogLevel::Warning, "cannot be opened (Permission denied)"), 1);
        EXPECT_FALSE(log.Contains("could not be read ("));
        EXPECT_FALSE(fs::exists(dir / "prefs.json.corrupt-1"));
        EXPECT_FALSE(p.Save());
        fs::permissions(file, fs::perms::owner_read | fs::perms::owner_write);
        EXPECT_EQ(Preferences(file).GetInt("dias"), 1) << "the file was kept";
    }
    {
        SCOPED_TRACE("a bad file in a read-only folder");
        log.Clear();
        Write(file, "{not json");
        // Read and execute rights on the folder still let the file be opened, but renaming an
        // entry needs write permission on the folder itself. The file is therefore found to be bad
        // and cannot be moved.
        fs::permissions(dir, fs::perms::owner_read | fs::perms::owner_exec);
        Preferences p(file);
        // Write access has to come back before TearDown, which could not delete the folder's
        // contents without it.
        fs::permissions(dir, fs::perms::owner_all);
        EXPECT_FALSE(log.Contains("moved to"));
        EXPECT_EQ(log.Count(LogLevel::Warning, "could not be moved aside"), 1);
        EXPECT_EQ(Read(file), "{not json");
    }
}

}  // namespace
}  // namespace engine
