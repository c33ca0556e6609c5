#pragma once
// What `umbravox run` and `umbravox play` were asked to do.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>

namespace umbravox::app {

// The longest run or `wait`, in game seconds: a day, far beyond any scenario, and a frame count that fits.
inline constexpr double kMaxRunSeconds = 86400.0;

struct RunOptions {
    std::filesystem::path dataDir;      // data/ folder; empty: $UVX_DATA_DIR, ./data, then the built-in one
    std::string scene;                  // empty: the project's first scene
    std::filesystem::path script;       // empty: run for `seconds`
    double seconds = 60.0;              // game seconds to run without a script
    int fps = 60;                       // frames per game second
    std::optional<std::uint64_t> seed;  // fresh when absent
    std::filesystem::path prefs;        // empty: the user's preference file
    std::string language;               // name or code; empty: the stored or project default
    std::filesystem::path transcript;   // also write the transcript here
    bool quiet = false;                 // no transcript on standard output
};

inline constexpr int kMaxWindowSide = 16384;  // px

// What `umbravox play` adds: the window.
struct WindowedOptions {
    int width = 1280;                     // = 1280 px
    int height = 720;                     // = 720 px
    bool fullScreen = false;              // = false
    std::filesystem::path screenshotDir;  // where `screenshot NAME` writes NAME.png; empty: none written
};

}  // namespace umbravox::app
