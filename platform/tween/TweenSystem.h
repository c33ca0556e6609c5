#pragma once
// Tweens: objects moved, turned and scaled over time with an easing curve.
//
// - Who calls it: game code, through world.GetSystem<TweenSystem>() once InstallTween has run.
// - When it runs: every tween advances in the frame's animation step (after the frame updates, timed calls
//   and sequences that start tweens, before the after-frame updates), on scaled time: at time scale 0 no
//   tween moves and none completes.
// - Timing: a tween started at scaled time T (with `delay` d and duration D) takes its start values at
//   T + d, where the object is then, and completes in the first frame whose time reaches T + d + D, like
//   a timed call of that delay. The value is then set exactly to the target (the last waypoint for a
//   path) before the completion call runs. A zero duration completes in its first step.
// - Speed: with `speed` > 0 the duration is the distance to cover divided by it, measured when the tween
//   starts: metres for moves and paths, degrees for turns, the change of the scale vector for scaling.
// - Several tweens may drive one object; they run in the order they were started, so the newest wins
//   where they overlap. Kill or KillTweens first to replace one.
// - KillTweens / Kill stop tweens where they are, without their completion. An object's tweens are
//   killed when it stops being active in the hierarchy and dropped when it is destroyed. Tweens may be
//   started on an inactive object; they run.
// - A completion is a dispatch boundary: a missing reference or other failure is logged and play goes on.
//   Give `owner` when the completion belongs to a component: it is dropped once that component is gone.
// - Misuse (a destroyed object, an unknown path, a path without nodes) is logged as a warning and returns
//   the id 0, with nothing started.

#include <functional>
#include <memory>
#include <string_view>
#include <vector>

#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/System.h"
#include "platform/tween/Ease.h"

namespace engine {

class Component;
class Object;
class TweenPath;
class World;

// Where positions and rotations of a tween are given.
enum class TweenSpace {
    World,  // world coordinates
    Local,  // the parent's coordinates (local position and rotation)
    Self,   // MoveBy only: the offset is along the object's own axes as they are at the start
};

struct TweenOptions {
    float duration = 1.f;                   // = 1 s; the time the tween takes unless `speed` is set
    float speed = 0.f;                      // = 0 (unused); units per s; > 0 replaces `duration`
    Ease ease = Ease::Linear;               // = linear
    float delay = 0.f;                      // = 0 s of scaled time before the tween starts
    TweenSpace space = TweenSpace::World;   // = world; scaling is always local
    bool orientToPath = false;              // = false; moves face along their direction of travel
    std::function<void()> onComplete = {};  // after the final value is set; not called when killed
    Component* owner = nullptr;             // = none; the completion is dropped once it is destroyed
};

using TweenId = int;  // 0 means "no tween"

class TweenSystem : public System {
  public:
    explicit TweenSystem(World& world);
    ~TweenSystem() override;
    TweenSystem(const TweenSystem&) = delete;  // on purpose: one per world
    TweenSystem& operator=(const TweenSystem&) = delete;

    // [SECTION] Starting tweens
    TweenId MoveTo(Object& target, const Vec3& position, TweenOptions options = {});
    TweenId MoveBy(Object& target, const Vec3& offset, TweenOptions options = {});
    // Along the TweenPath named `pathName`: from where the object is to the first node, then node to
    // node. Positions are world positions whatever `space` says.
    TweenId MovePath(Object& target, std::string_view pathName, TweenOptions options = {});
    TweenId MovePath(Object& target, std::vector<Vec3> points, TweenOptions options = {});
    TweenId RotateTo(Object& target, const Quat& rotation, TweenOptions options = {});
    TweenId RotateTo(Object& target, const Vec3& eulerDegrees, TweenOptions options = {});
    TweenId ScaleTo(Object& target, const Vec3& scale, TweenOptions options = {});

    // One frame of turning toward `point`: the object's rotation moves toward looking at it by the share
    // frame time / `seconds` (at once when `seconds` <= 0). Called every frame by code that keeps an
    // object facing something; not a tween, so nothing is killed or completed.
    void LookUpdate(Object& target, const Vec3& point, float seconds);

    // [SECTION] Stopping and asking
    // Stops every tween of the object where it is, without completion; returns how many were stopped.
    int KillTweens(const Object& target);
    bool Kill(TweenId id);  // false when it is not running
    [[nodiscard]] bool IsRunning(TweenId id) const;
    [[nodiscard]] bool IsTweening(const Object& target) const;
    [[nodiscard]] int Count() const;  // tweens running or waiting for their delay

    // The path named `name` in the loaded scenes (active or not); nullptr when there is none.
    [[nodiscard]] TweenPath* FindPath(std::string_view name) const;

    // Advances every tween to the world's scaled time. The module's hook calls it once per frame.
    void Advance();

  private:
    enum class Kind { Move, MoveBy, Path, Rotate, Scale };
    struct Tween;

    TweenId Start(Object& target, Kind kind, TweenOptions options, const char* what);
    void Begin(Tween& tween);
    void Apply(Tween& tween, float eased);
    void Finish(Tween& tween);
    void Complete(Tween& tween);

    World& world_;
    std::vector<std::unique_ptr<Tween>> tweens_;  // in start order; killed ones are erased after a step
    TweenId lastId_ = 0;
    int deactivatedListener_ = 0;
    bool advancing_ = false;
};

}  // namespace engine
