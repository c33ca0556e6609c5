#pragma once
// A headless session over the shipped game data, in-process, for tests that play the real scenes: the
// program's own engine set-up, a fixed seed and a throw-away preference file holding a stored age (a
// returning player: the age question is not asked).

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "apps/umbravox/Session.h"
#include "platform/core/Math.h"

namespace engine {
class Object;
class World;
}  // namespace engine

namespace umbravox::app::testing {

class GameSession {
  public:
    // Starts at `scene` ("" for where the game starts); `beforeStart` runs on the session first (listeners
    // that must hear of the first scene).
    explicit GameSession(const std::string& scene, const std::function<void(Session&)>& beforeStart = {});
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    void Seconds(double seconds);
    // The object at `path`; fails the test (and answers nullptr) when there is none.
    [[nodiscard]] engine::Object* Find(std::string_view path) const;
    // Presses and releases an engine button over two frames.
    void Tap(std::string_view button);
    // Presses and releases the pointer at a screen point.
    void TapAt(engine::Vec2 point);
    // Puts the player's body at `body` with the view turned to (pitch, yaw) degrees.
    void Stand(engine::Vec3 body, float pitch, float yaw);
    // How many transcript lines of `kind` so far contain `fragment`.
    [[nodiscard]] int CountTranscript(std::string_view kind, std::string_view fragment);

    [[nodiscard]] engine::World& world() { return session_->world(); }
    [[nodiscard]] Session& session() { return *session_; }

  private:
    std::filesystem::path dir_;
    std::unique_ptr<Session> session_;
};

}  // namespace umbravox::app::testing
