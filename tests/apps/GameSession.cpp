/*
 * Runs the real game session without a window for tests, one private folder per session. The
 * constructor prepares folder, environment, options and stored age before Start, because the first
 * scene may read them; the optional callback runs last before Start. Everything afterwards
 * advances only when a method steps frames, so input takes effect in the frames that follow it.
 */
#include "tests/apps/GameSession.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <atomic>
#include <cstdlib>

#include "apps/umbravox/InputDriver.h"
#include "platform/core/Object.h"
#include "platform/core/Preferences.h"
#include "platform/core/World.h"
#include "player/CamController.h"

namespace umbravox::app::testing {

namespace fs = std::filesystem;

GameSession::GameSession(const std::string& scene, const std::function<void(Session&)>& beforeStart) {
    // The process id keeps test programs running side by side apart, and the counter keeps
    // sessions within one process apart.
    static std::atomic<int> serial{0};
    dir_ = fs::temp_directory_path() /
           ("uvx-session-" + std::to_string(::getpid()) + "-" + std::to_string(++serial));
    fs::create_directories(dir_);
    // Analytics events go to the user's data folder: keep a test's out of the real one.
    ::setenv("XDG_DATA_HOME", dir_.c_str(), 1);
    RunOptions options;
    options.dataDir = UVX_SOURCE_DATA_DIR;
    options.scene = scene;
    options.seed = 11;
    options.prefs = dir_ / "prefs.json";
    options.quiet = true;
    session_ = std::make_unique<Session>(options);
    // A returning player: the age was asked on an earlier run, so no age window covers the game.
    session_->preferences().SetInt("Edad", 30);
    if (beforeStart) beforeStart(*session_);
    session_->Start();
}

GameSession::~GameSession() {
    // The session goes first so that nothing it writes on closing lands in a folder already
    // removed. The error code keeps a failed removal from throwing out of the destructor.
    session_.reset();
    std::error_code ignored;
    fs::remove_all(dir_, ignored);
}

int GameSession::CountTranscript(std::string_view kind, std::string_view fragment) {
    int n = 0;
    for (const auto& line : session_->transcript().Lines())
        if (line.kind == kind && line.details.find(fragment) != std::string::npos) ++n;
    return n;
}

void GameSession::Seconds(double seconds) {
    session_->StepFrames(session_->FramesFor(seconds));
}

engine::Object* GameSession::Find(std::string_view path) const {
    engine::Object* found = session_->world().Find(path);
    EXPECT_NE(found, nullptr) << "no object " << path;
    return found;
}

// Press and release each get a frame, so the game sees both changes.
void GameSession::Tap(std::string_view button) {
    session_->input().SetButton(button, true);
    session_->StepFrames(1);
    session_->input().SetButton(button, false);
    session_->StepFrames(1);
}

void GameSession::TapAt(engine::Vec2 point) {
    session_->input().PointTo(point.x, point.y);
    session_->input().Click();
    session_->StepFrames(1);
}

void GameSession::Stand(engine::Vec3 body, float pitch, float yaw) {
    Find("Player")->SetPosition(body);
    CamController& rig = *CamController::instance;
    rig.object().SetRotation(engine::math::Euler(engine::Vec3(pitch, yaw, 0.f)));
    rig.UpdateCameraToCurrentRotation();
}

}  // namespace umbravox::app::testing
