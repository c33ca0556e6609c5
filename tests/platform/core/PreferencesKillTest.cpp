// A process killed at any moment of a save leaves a file that loads whole, with the values of one save.

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <random>
#include <string>
#include <thread>

#include "platform/core/Log.h"
#include "platform/core/Preferences.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

constexpr int kKeys = 12;

std::string Key(int k) {
    return "clave" + std::to_string(k);
}

// Saves without end: every save gives every key the save's number, so a torn file shows as keys that differ.
[[noreturn]] void SaveForever(const fs::path& file) {
    Preferences p(file);
    for (int n = p.GetInt(Key(0)) + 1;; ++n) {
        for (int k = 0; k < kKeys; ++k)
            p.SetInt(Key(k), n);
        p.SetString("texto", std::string(static_cast<std::size_t>(n % 4000), 'x'));
        (void)p.Save();
    }
}

TEST(PreferencesKillTest, AKilledSaveLeavesTheOldOrTheNewValuesAndNoTemporaryFile) {
    const fs::path dir = fs::temp_directory_path() / ("uvx-prefs-kill-" + std::to_string(::getpid()));
    fs::remove_all(dir);
    fs::create_directories(dir);
    const fs::path file = dir / "prefs.json";
    std::mt19937 random(20261225);
    int last = 0;
    for (int round = 0; round < 40; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            LogCapture quiet;
            SaveForever(file);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(2000 + random() % 20000));
        ASSERT_EQ(::kill(child, SIGKILL), 0);
        int status = 0;
        ASSERT_EQ(::waitpid(child, &status, 0), child);

        LogCapture log;
        Preferences p(file);
        EXPECT_TRUE(log.Lines(LogLevel::Warning).empty()) << "the file loads whole";
        const int n = p.GetInt(Key(0));
        for (int k = 1; k < kKeys; ++k)
            EXPECT_EQ(p.GetInt(Key(k)), n) << "every key from one save";
        EXPECT_EQ(p.GetString("texto").size(), static_cast<std::size_t>(n % 4000));
        EXPECT_GE(n, last) << "never an older save than one already loaded";
        last = n;
        EXPECT_FALSE(fs::exists(file.string() + ".tmp")) << "loading cleans up a cut-off save";
    }
    EXPECT_GT(last, 0) << "some saves completed";
    fs::remove_all(dir);
}

}  // namespace
}  // namespace engine
