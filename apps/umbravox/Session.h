#pragma once
// One headless game session: the world, its data, the engine systems and the game types, stepped at a
// fixed frame time, with everything that happens written to the transcript.
//
// - Construction reads the data folder and the preferences; a broken data file throws engine::DataError.
// - Start() loads the first scene; Step() runs one frame of 1/fps s.

#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "apps/umbravox/RunOptions.h"
#include "apps/umbravox/Transcript.h"
#include "platform/core/Math.h"

namespace engine {
class World;
class DataStore;
class Preferences;
class Localization;
}  // namespace engine

namespace umbravox::app {

class SessionWatchers;
class InputDriver;

class Session {
  public:
    explicit Session(const RunOptions& options);
    ~Session();
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    // Loads the scene the options name, or the project's first scene. Throws engine::DataError.
    void Start();
    void Step();
    void StepFrames(long long frames);
    // One frame of `seconds` of real time: a window steps on its own clock.
    void StepBy(float seconds);
    // Called after every frame the session steps, so a window can draw it.
    void SetFrameObserver(std::function<void()> observer) { frameObserver_ = std::move(observer); }
    // What `screenshot NAME` does: a window saves its picture and answers the file written (throwing
    // std::runtime_error when it cannot); headless there is no taker.
    using ScreenshotTaker = std::function<std::filesystem::path(const std::string& name)>;
    void SetScreenshotTaker(ScreenshotTaker taker) { screenshotTaker_ = std::move(taker); }
    [[nodiscard]] const ScreenshotTaker& screenshotTaker() const { return screenshotTaker_; }
    // Whole frames covering `seconds` of game time at the session's frame rate.
    [[nodiscard]] long long FramesFor(double seconds) const;

    [[nodiscard]] engine::World& world() { return *world_; }
    [[nodiscard]] Transcript& transcript() { return *transcript_; }
    [[nodiscard]] engine::Preferences& preferences();
    [[nodiscard]] InputDriver& input() { return *input_; }
    [[nodiscard]] std::uint64_t seed() const { return seed_; }
    [[nodiscard]] const std::filesystem::path& dataDir() const { return dataDir_; }
    [[nodiscard]] float frameTime() const { return frameTime_; }
    [[nodiscard]] bool QuitRequested() const;
    // The screen the run pretends to have, in pixels.
    [[nodiscard]] engine::Vec2 ScreenSize() const;

    // Where data lives when --data is not given: $UVX_DATA_DIR, ./data, then the folder built in.
    [[nodiscard]] static std::filesystem::path DefaultDataDir();

  private:
    RunOptions options_;
    std::filesystem::path dataDir_;
    std::uint64_t seed_ = 0;
    float frameTime_ = 1.f / 60.f;
    std::unique_ptr<Transcript> transcript_;
    std::unique_ptr<engine::World> world_;
    std::shared_ptr<engine::DataStore> data_;
    std::unique_ptr<SessionWatchers> watchers_;
    std::unique_ptr<InputDriver> input_;
    int logSink_ = 0;
    std::function<void()> frameObserver_;
    ScreenshotTaker screenshotTaker_;
};

}  // namespace umbravox::app
