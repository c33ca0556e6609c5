#pragma once
// The test fixture for anything that runs in a World.
//
// - Builds a world with a data store over tests/fixtures (or a folder given), steps frames at a fixed frame
//   time, and captures the log.
// - Every error line fails the test unless the test said it expects it (ExpectError), so a missing
//   reference or a broken callback never passes silently. An expected error that never came fails the test
//   too; the rare place that only tolerates an error which may or may not come says so (TolerateError).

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

    // An error line containing `fragment` must be logged (once or more) before the world goes; it does not
    // fail the test, its absence does.
    void ExpectError(std::string fragment) { expectedErrors_.push_back({std::move(fragment), true}); }
    // An error line containing `fragment` may be logged or not: only for errors a test cannot pin down (a
    // race, a platform difference), never to quiet one that should come.
    void TolerateError(std::string fragment) { expectedErrors_.push_back({std::move(fragment), false}); }
    // Errors logged so far that no ExpectError or TolerateError covers.
    [[nodiscard]] std::vector<std::string> UnexpectedErrors() const;
    // Fragments passed to ExpectError that no error line logged so far contains.
    [[nodiscard]] std::vector<std::string> MissingErrors() const;

  private:
    std::unique_ptr<LogCapture> log_;
    std::unique_ptr<World> world_;
    std::shared_ptr<DataStore> data_;
    struct ExpectedError {
        std::string fragment;
        bool required;  // ExpectError: it must come; TolerateError: it may
    };
    std::vector<ExpectedError> expectedErrors_;
    std::vector<std::string> errorsHeard_;  // every error line, kept when the test clears the capture
    int errorSink_ = 0;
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
