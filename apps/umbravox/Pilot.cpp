/*
 * Plays like a person by steering through the input driver instead of moving objects. WalkTo and
 * Face are feedback loops: they measure the error, send axes or a look drag, let frames run and
 * measure again. GoalPoint and ScreenPointOf turn a script's target into a world or screen point.
 * WalkTo and Face return an empty string on success and a reason otherwise, after letting go of
 * the axes or finger they used.
 */
#include "apps/umbravox/Pilot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "apps/umbravox/FieldAccess.h"
#include "apps/umbravox/InputDriver.h"
#include "apps/umbravox/Session.h"
#include "platform/core/Object.h"
#include "platform/core/TextParse.h"
#include "platform/core/World.h"
#include "platform/navigation/NavigationSystem.h"
#include "platform/render/Camera.h"
#include "platform/ui/RectTransform.h"

namespace umbravox::app {
namespace {

constexpr float kCornerReached = 0.1f;    // m; a path corner this near counts as passed
constexpr float kGain = 0.05f;            // m of path that counts as getting nearer
constexpr float kSettleDegrees = 0.01f;   // a view turning less than this a frame has come to rest
constexpr int kSettleFrames = 45;         // frames a look step waits at most for the view to rest
constexpr float kMaxDragStep = 400.f;     // px; one look drag step at most
constexpr float kFirstGain = 0.3f;        // deg per px assumed before the first step is measured
constexpr float kDragStartWiggle = 16.f;  // px; beyond the UI's drag threshold, so the look picks it up

// Distance on the ground plane; height is left out, so a goal directly above the player counts as
// reached.
float Flat(const engine::Vec3& a, const engine::Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

std::string Where(const engine::Vec3& p) {
    return "(" + engine::FormatFloat(p.x) + ", " + engine::FormatFloat(p.y) + ", " +
           engine::FormatFloat(p.z) + ")";
}

struct LookAngles {
    float yaw = 0.f;    // degrees, from +z toward +x
    float pitch = 0.f;  // degrees, positive looking down
};

// Straight along +z gives yaw 0, along +x yaw 90, and straight down pitch 90. A zero direction
// gives zero angles instead of a division by zero, and the clamp keeps rounding from pushing asin
// out of its range.
LookAngles AnglesOf(const engine::Vec3& direction) {
    const float len = glm::length(direction);
    if (len <= 0.f) return {};
    const engine::Vec3 d = direction / len;
    return {glm::degrees(std::atan2(d.x, d.z)), glm::degrees(-std::asin(std::clamp(d.y, -1.f, 1.f)))};
}

float Wrap(float degrees) {
    return engine::math::SignedAngle180(degrees);
}

}  // namespace

engine::Object* Pilot::Player(std::string& why) const {
    engine::Object* player = session_.world().Find("Player");
    if (player == nullptr) why = "there is no Player in the loaded scenes";
    return player;
}

bool Pilot::Paused() const {
    return session_.world().time().timeScale <= 0.f;
}

void Pilot::StepPlay(int frames) {
    session_.StepFrames(frames);
}

std::optional<engine::Vec3> Pilot::GoalPoint(std::string_view target, std::string& why) const {
    float p[3] = {};
    // Coordinates are tried before names, so a target that parses as three numbers is never looked
    // up as an object.
    if (engine::ParseVector(target, p, 3)) return engine::Vec3(p[0], p[1], p[2]);
    if (engine::Object* o = session_.world().Find(target)) return o->Position();
    why = "no object '" + std::string(target) + "' and not a point x,y,z";
    return std::nullopt;
}

// Walks by planning afresh each frame from where the player now stands, so being pushed aside
// corrects itself. Each exit after the axes have been set passes through release, or the player
// would go on walking after the command.
std::string Pilot::WalkTo(const engine::Vec3& goal, float radius) {
    std::string why;
    engine::Object* player = Player(why);
    if (player == nullptr) return why;
    auto* nav = session_.world().GetSystem<engine::NavigationSystem>();
    if (nav == nullptr || !nav->HasMesh()) return "there is no navigation mesh to walk on";
    InputDriver& input = session_.input();
    const auto release = [&] {
        input.SetAxis("Vertical", 0.f);
        input.SetAxis("Horizontal", 0.f);
    };
    float best = std::numeric_limits<float>::infinity();
    float sinceGain = 0.f;
    float paused = 0.f;
    const float dt = session_.frameTime();
    for (;;) {
        const engine::Vec3 at = player->Position();
        if (Flat(at, goal) <= radius) break;
        const engine::NavPath path = nav->CalculatePath(at, goal);
        if (path.status == engine::NavPathStatus::PathInvalid || path.corners.empty()) {
            release();
            return "no path from " + Where(at) + " to " + Where(goal) +
                   ": one end is off the navigation mesh";
        }
        // A partial path is still good enough when its last corner lies within the radius of the
        // goal.
        if (path.status == engine::NavPathStatus::PathPartial && Flat(path.corners.back(), goal) > radius) {
            release();
            return "no full path from " + Where(at) + " to " + Where(goal) + ": the mesh ends at " +
                   Where(path.corners.back()) + ", " + engine::FormatFloat(Flat(path.corners.back(), goal)) +
                   " m short";
        }
        engine::Vec3 next = goal;
        // Corner 0 is passed over as the start of the path. Corners already within reach are
        // skipped too, since steering at one underfoot would give an erratic direction; if none is
        // left, the goal itself is the aim.
        for (std::size_t i = 1; i < path.corners.size(); ++i) {
            if (Flat(path.corners[i], at) > kCornerReached) {
                next = path.corners[i];
                break;
            }
        }
        engine::Vec3 forward = player->Forward();
        engine::Vec3 right = player->Right();
        forward.y = right.y = 0.f;
        engine::Vec3 to = next - at;
        to.y = 0.f;
        // Normalizing a zero vector would give NaN axes, for instance when the player faces
        // straight up. In that case the axes keep their last values.
        if (glm::length(to) > 0.f && glm::length(forward) > 0.f && glm::length(right) > 0.f) {
            to = glm::normalize(to);
            float v = glm::dot(to, glm::normalize(forward));
            float h = glm::dot(to, glm::normalize(right));
            // Scales the larger axis to full deflection while keeping the direction: a heading 30
            // degrees to the right gives 0.866 and 0.5, sent as 1 and about 0.577.
            const float most = std::max(std::abs(v), std::abs(h));
            if (most > 0.f) {
                v /= most;
                h /= most;
            }
            input.SetAxis("Vertical", v);
            input.SetAxis("Horizontal", h);
        }
        // Read before the step, so a frame that began paused counts towards the pause limit and
        // not towards being stuck. The paused time adds up over the whole walk.
        const bool wasPaused = Paused();
        StepPlay(1);
        if (wasPaused) {
            paused += dt;
            if (paused > Pilot::kPauseLimit) {
                release();
                return "the game stayed paused while walking to " + Where(goal);
            }
            continue;
        }
        const float left = path.Length();
        // Progress is measured against the best length so far, not the last frame, so slow walking
        // adds up: at 0.02 m a frame the third frame is 0.06 m better and resets the timer.
        // Infinity makes the first reading count as a gain.
        if (left < best - kGain) {
            best = left;
            sinceGain = 0.f;
        } else if ((sinceGain += dt) > kStuckSeconds) {
            release();
            return "stuck at " + Where(player->Position()) + ", " + engine::FormatFloat(left) +
                   " m of path from " + Where(goal);
        }
    }
    release();
    return {};
}

std::string Pilot::Face(const engine::Vec3& goal, float toleranceDeg) {
    engine::Camera* camera = engine::Camera::Main(session_.world());
    if (camera == nullptr) return "there is no main camera to look through";
    engine::Object& view = camera->object();
    InputDriver& input = session_.input();
    const auto errorNow = [&] {
        const LookAngles want = AnglesOf(goal - view.Position());
        const LookAngles have = AnglesOf(view.Forward());
        // Only yaw is wrapped, because it has a seam at 180 degrees; pitch comes from asin and
        // stays within 90 either way.
        return LookAngles{Wrap(want.yaw - have.yaw), want.pitch - have.pitch};
    };
    const auto settle = [&] {
        // Waits for at least one frame, so a smoothed camera can finish turning before it is
        // measured. A paused frame never counts as rest, as the view may stand still only because
        // time does.
        for (int f = 0; f < kSettleFrames; ++f) {
            const LookAngles before = AnglesOf(view.Forward());
            StepPlay(1);
            const LookAngles after = AnglesOf(view.Forward());
            if (!Paused() && std::abs(Wrap(after.yaw - before.yaw)) < kSettleDegrees &&
                std::abs(after.pitch - before.pitch) < kSettleDegrees)
                return;
        }
    };
    // Degrees the view turns per pixel of drag, learnt from each step (pitch turns against the finger).
    float gainYaw = kFirstGain;
    float gainPitch = -kFirstGain;
    int deadSteps = 0;
    float paused = 0.f;
    const LookAngles start = errorNow();
    // Checked before any drag, so a view already on the goal is left untouched.
    if (std::abs(start.yaw) <= toleranceDeg && std::abs(start.pitch) <= toleranceDeg) return {};
    // Out and back leaves the finger where it began, yet gets the drag recognised before the first
    // measured step.
    input.Drag(kDragStartWiggle, 0.f);
    input.Drag(-kDragStartWiggle, 0.f);
    settle();
    for (int step = 0; step < kMaxLookSteps; ++step) {
        const LookAngles err = errorNow();
        if (std::abs(err.yaw) <= toleranceDeg && std::abs(err.pitch) <= toleranceDeg) {
            input.EndDrag();
            return {};
        }
        if (Paused()) {
            StepPlay(1);
            // Cancels the loop's increment, so waiting out a pause uses up no look steps; the
            // pause limit ends the wait instead.
            --step;
            if ((paused += session_.frameTime()) > Pilot::kPauseLimit) break;
            continue;
        }
        // An axis within tolerance is left alone. Otherwise the error is divided by the learnt
        // gain: 30 degrees at 0.3 asks for 100 px. If that turns only 20, the gain becomes 0.2 and
        // the remaining 10 degrees ask for 50 px.
        const float dx = std::abs(err.yaw) <= toleranceDeg
                             ? 0.f
                             : std::clamp(err.yaw / gainYaw, -kMaxDragStep, kMaxDragStep);
        const float dy = std::abs(err.pitch) <= toleranceDeg
                             ? 0.f
                             : std::clamp(err.pitch / gainPitch, -kMaxDragStep, kMaxDragStep);
        const LookAngles before = AnglesOf(view.Forward());
        input.Drag(dx, dy);
        settle();
        const LookAngles after = AnglesOf(view.Forward());
        const float turnedYaw = Wrap(after.yaw - before.yaw);
        const float turnedPitch = after.pitch - before.pitch;
        // Learn only from a clear response in the expected direction; a clamp (a dock's limits, the pitch
        // limit) gives a small one and must not make the next step huge.
        if (std::abs(dx) > 2.f && std::abs(turnedYaw) > 0.05f && turnedYaw * dx * gainYaw > 0.f)
            gainYaw = std::clamp(turnedYaw / dx, -5.f, 5.f);
        // The product is positive only when the view turned the way the present gain predicts, so
        // the gain keeps its sign. The minimum turn keeps it from reaching zero, which the next
        // step would divide by.
        if (std::abs(dy) > 2.f && std::abs(turnedPitch) > 0.05f && turnedPitch * dy * gainPitch > 0.f)
            gainPitch = std::clamp(turnedPitch / dy, -5.f, 5.f);
        const bool moved = std::abs(turnedYaw) > 0.02f || std::abs(turnedPitch) > 0.02f;
        deadSteps = moved ? 0 : deadSteps + 1;
        // Three steps in a row without a visible turn mean that something holds the view; a single
        // one may be chance.
        if (deadSteps >= 3) break;
    }
    input.EndDrag();
    const LookAngles err = errorNow();
    return "the view does not turn onto " + Where(goal) + ": still " + engine::FormatFloat(err.yaw) +
           " degrees across and " + engine::FormatFloat(err.pitch) +
           " degrees up or down from it (a dock, a " + "window or a cinematic may hold the look)";
}

std::optional<engine::Vec2> Pilot::ScreenPointOf(std::string_view target, std::string& why) const {
    engine::Object* o = session_.world().Find(target);
    if (o == nullptr) {
        why = "no object '" + std::string(target) + "'";
        return std::nullopt;
    }
    // A widget answers with its own screen centre and needs no camera. Other objects are projected
    // by position alone, and nothing here tests whether something stands in front of them.
    if (auto* rect = o->GetComponent<engine::RectTransform>()) {
        if (!o->activeInHierarchy()) {
            why = "the widget '" + std::string(target) + "' is not shown";
            return std::nullopt;
        }
        return rect->ScreenCenter();
    }
    engine::Camera* camera = engine::Camera::Main(session_.world());
    if (camera == nullptr) {
        why = "there is no main camera to see '" + std::string(target) + "' through";
        return std::nullopt;
    }
    const engine::Vec3 s = camera->WorldToScreenPoint(o->Position());
    const engine::Vec2 screen = session_.ScreenSize();
    // Tested before the screen bounds, because a point behind the camera can still project to
    // coordinates that look valid.
    if (s.z <= 0.f) {
        why = "'" + std::string(target) + "' is behind the camera";
        return std::nullopt;
    }
    if (s.x < 0.f || s.y < 0.f || s.x > screen.x || s.y > screen.y) {
        why = "'" + std::string(target) + "' is off screen, at (" + engine::FormatFloat(s.x) + ", " +
              engine::FormatFloat(s.y) + ")";
        return std::nullopt;
    }
    return engine::Vec2(s.x, s.y);
}

}  // namespace umbravox::app
