// The preference store on disk: typed values, atomic saves, corrupt files set aside.

#include "platform/core/Preferences.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/Log.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

class PreferencesTest : public ::testing::Test {
  protected:
    void SetUp() override {
        dir = fs::temp_directory_path() /
              ("uvx-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        file = dir / "prefs.json";
    }
    void TearDown() override { fs::remove_all(dir); }
    static void Write(const fs::path& p, const std::string& text) { std::ofstream(p) << text; }
    static std::string Read(const fs::path& p) {
        std::ifstream in(p);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    fs::path dir, file;
    LogCapture log;
};

TEST_F(PreferencesTest, ValuesKeepTheirTypesAcrossASaveAndAReload) {
    {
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
    for (const char* bad : {"{not json", "[1, 2]", R"({"format": 1, "entries": {"a": {"colour": 1}}})", ""}) {
        SCOPED_TRACE(bad);
        log.Clear();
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
    after.SetInt("dias", 3);
    ASSERT_TRUE(after.Save());
    EXPECT_EQ(Preferences(file).GetInt("dias"), 3);
}

TEST_F(PreferencesTest, AFailedSaveIsReportedAndChangesNothingOnDisk) {
    Preferences p(file);
    p.SetInt("dias", 2);
    ASSERT_TRUE(p.Save());
    fs::create_directory(fs::path(file.string() + ".tmp"));  // the temporary file cannot be written
    p.SetInt("dias", 9);
    EXPECT_FALSE(p.Save());
    EXPECT_TRUE(log.Contains(LogLevel::Error, "Preferences:"));
    EXPECT_EQ(Preferences(file).GetInt("dias"), 2);
}

}  // namespace
}  // namespace engine
