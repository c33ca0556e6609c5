#pragma once
// The bot's hands: walks the player to a goal along the navigation mesh, turns the view onto a point, and
// finds where a widget or a world object is on screen, all through the input a player gives (the movement
// axes, look drags, pointer presses). Scripts reach it through `walkto`, `face`, `click-on` and `swipe`.
//
// - It reads the world (the player's and the camera's pose, the mesh, widget rects) but writes nothing in
//   it: every effect goes through the InputDriver, so what it does a player could do.
// - Each operation steps the session as long as it needs and answers an empty string on success, or what
//   went wrong (where the player stands, how far off the goal is) for the script to report.
// - Frames in which the game is paused (time scale 0: a menu, an advertisement) do not count against its
//   patience: the player waits them out as a player would.

#include <optional>
#include <string>
#include <string_view>

#include "platform/core/Math.h"

namespace engine {
class Object;
}

namespace umbravox::app {

class Session;

class Pilot {
  public:
    explicit Pilot(Session& session) : session_(session) {}

    // A goal: an object path (its world position), or a point written "x,y,z". Empty with `why` set when
    // neither names anything.
    [[nodiscard]] std::optional<engine::Vec3> GoalPoint(std::string_view target, std::string& why) const;

    // Walks until the player's feet are within `radius` m (horizontal) of `goal`. Fails when the mesh has
    // no full path there, or when the player gains no ground for kStuckSeconds of play.
    std::string WalkTo(const engine::Vec3& goal, float radius);
    // Drags the look until the main camera's forward points at `goal` within `toleranceDeg`.
    std::string Face(const engine::Vec3& goal, float toleranceDeg);
    // Where `target` is on screen: a shown widget's rect centre, else a world object's position seen by
    // the main camera. Empty with `why` set when it is hidden, behind the camera or off screen.
    [[nodiscard]] std::optional<engine::Vec2> ScreenPointOf(std::string_view target, std::string& why) const;

    static constexpr float kStuckSeconds = 4.f;  // s of play without getting 5 cm nearer
    static constexpr int kMaxLookSteps = 40;     // drag steps before `face` gives up

  private:
    [[nodiscard]] engine::Object* Player(std::string& why) const;
    [[nodiscard]] bool Paused() const;
    void StepPlay(int frames);

    Session& session_;
};

}  // namespace umbravox::app
