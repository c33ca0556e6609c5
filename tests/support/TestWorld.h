#pragma once
// The test fixture for anything that runs in a World.
//
// - Builds a world with a data store over tests/fixtures (or a folder given), steps frames at a fixed frame
//   time, and captures the log.
// - Every error line fails the test unless the test said it expects it (ExpectError), so a missing
//   reference or a broken callback never passes silently.

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/DataStore.h"
#include "platform/core/Log.h"
#include "platform/core/World.h"

namespace engine::testing {

class TestWorld {
  public:
    explicit TestWorld(std::filesystem::path dataRoot = FixturesDir());
    ~TestWorld();
    TestWorld(const TestWorld&) = delete;
    TestWorld& operator=(const TestWorld&) = delete;

    [[nodiscard]] static std::filesystem::path FixturesDir();
    [[nodiscard]] static std::filesystem::path GameDataDir();

    World& world() { return *world_; }
    World* operator->() { return world_.get(); }
    DataStore& data() { return *data_; }
    LogCapture& log() { return *log_; }

    void Step(int frames = 1);
    void StepSeconds(float seconds);  // whole frames covering the time
    float frameTime = 1.f / 60.f;     // s per frame

    // A scene from JSON text, made live. Fails the test (and throws) on a load error.
    Scene& LoadSceneText(std::string_view json, std::string name = "Test");

    // An error line containing `fragment` is expected (once or more) and does not fail the test.
    void ExpectError(std::string fragment) { expectedErrors_.push_back(std::move(fragment)); }
    // Errors logged so far that no ExpectError covers.
    [[nodiscard]] std::vector<std::string> UnexpectedErrors() const;

  private:
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<World> world_;
    std::shared_ptr<DataStore> data_;
    std::vector<std::string> expectedErrors_;
};

// Runs `fn` once per process: for declaring test-only component types.
#define UVX_ONCE(body)                 \
    do {                               \
        static bool uvxOnceDone = [] { \
            body;                      \
            return true;               \
        }();                           \
        (void)uvxOnceDone;             \
    } while (false)

}  // namespace engine::testing
