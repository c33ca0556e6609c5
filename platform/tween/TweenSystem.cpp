/*
 * Queues, steps and ends tweens of an object's position, rotation or scale. The public starters go
 * through Start, which records the options and start time, and then fill in the target. Advance
 * begins each tween once its delay is over, so the starting pose is read at that moment and not
 * when the tween was requested. From then on it applies the eased pose each step, until the last
 * one writes the exact end pose and runs the completion callback. Ended tweens are first marked
 * dead and erased later, because callbacks may call back into the system during a step.
 */
#include "platform/tween/TweenSystem.h"

#include <algorithm>
#include <string>

#include "platform/core/Component.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"
#include "platform/tween/Polyline.h"
#include "platform/tween/TweenPath.h"

namespace engine {

// [SECTION] One tween

struct TweenSystem::Tween {
    TweenId id = 0;
    Kind kind = Kind::Move;
    Ref<Object> object;
    Ref<Component> owner;
    // Tells a tween that never had an owner from one whose owner has died. Neither reference
    // resolves, but only the second case suppresses onComplete.
    bool hasOwner = false;
    TweenOptions options;
    double startAt = 0.0;  // scaled s: when the delay is over
    bool started = false;
    bool dead = false;  // completed or killed; erased after the step
    // Set by Begin, from the speed or the requested duration.
    float duration = 0.f;

    // As asked.
    Vec3 vecTarget{0.f};  // position, offset or scale
    Quat quatTarget{1.f, 0.f, 0.f, 0.f};
    std::vector<Vec3> points;

    // Taken when the tween starts.
    bool local = false;  // applied to the local pose
    Vec3 fromVec{0.f};
    Vec3 toVec{0.f};
    Quat fromQuat{1.f, 0.f, 0.f, 0.f};
    Vec3 travel{0.f};  // world direction of a straight move, for orientToPath
    Polyline line;
};

namespace {
constexpr float kSamePoint = 1e-4f;  // m; a path starting here needs no leg to its first node
}  // namespace

TweenSystem::TweenSystem(World& world) : world_(world) {
    // Deactivating an object ends its tweens without running onComplete. The callback captures
    // `this`, so it must not fire once the system is gone.
    deactivatedListener_ = world_.OnObjectDeactivated([this](Object& o) { KillTweens(o); });
}

TweenSystem::~TweenSystem() = default;

// [SECTION] Starting

TweenId TweenSystem::Start(Object& target, Kind kind, TweenOptions options, const char* what) {
    if (!target.Alive() || target.isBeingDestroyed()) {
        Log::Warning(std::string("TweenSystem: ") + what + " on '" + target.name() +
                     "', which is being destroyed, is ignored");
        // Callers take 0 to mean that nothing was queued and leave tweens_.back() alone, which
        // would be another tween or, in an empty list, nothing at all.
        return 0;
    }
    auto t = std::make_unique<Tween>();
    t->id = ++lastId_;
    t->kind = kind;
    t->object = &target;
    t->hasOwner = options.owner != nullptr;
    t->owner = options.owner;
    // Negative values count as 0. A tween without duration still waits for an Advance and finishes
    // in the first one that finds it due.
    options.duration = std::max(0.f, options.duration);
    options.delay = std::max(0.f, options.delay);
    t->options = std::move(options);
    t->startAt = world_.time().time + t->options.delay;
    TweenId id = t->id;
    // The new tween has to be last, since the starters set its target through tweens_.back().
    tweens_.push_back(std::move(t));
    return id;
}

TweenId TweenSystem::MoveTo(Object& target, const Vec3& position, TweenOptions options) {
    TweenId id = Start(target, Kind::Move, std::move(options), "MoveTo");
    if (id != 0) tweens_.back()->vecTarget = position;
    return id;
}

TweenId TweenSystem::MoveBy(Object& target, const Vec3& offset, TweenOptions options) {
    TweenId id = Start(target, Kind::MoveBy, std::move(options), "MoveBy");
    if (id != 0) tweens_.back()->vecTarget = offset;
    return id;
}

TweenId TweenSystem::MovePath(Object& target, std::string_view pathName, TweenOptions options) {
    TweenPath* path = FindPath(pathName);
    if (path == nullptr) {
        Log::Warning("TweenSystem: MovePath on '" + target.name() + "': no path named '" +
                     std::string(pathName) + "'");
        return 0;
    }
    if (path->nodes.empty()) {
        Log::Warning("TweenSystem: MovePath on '" + target.name() + "': the path '" + std::string(pathName) +
                     "' has no nodes");
        return 0;
    }
    // This passes a copy of the nodes, so later edits to the path component do not reach the
    // tween.
    return MovePath(target, path->nodes, std::move(options));
}

TweenId TweenSystem::MovePath(Object& target, std::vector<Vec3> points, TweenOptions options) {
    if (points.empty()) {
        Log::Warning("TweenSystem: MovePath on '" + target.name() + "' without points is ignored");
        return 0;
    }
    TweenId id = Start(target, Kind::Path, std::move(options), "MovePath");
    if (id != 0) tweens_.back()->points = std::move(points);
    return id;
}

TweenId TweenSystem::RotateTo(Object& target, const Quat& rotation, TweenOptions options) {
    TweenId id = Start(target, Kind::Rotate, std::move(options), "RotateTo");
    if (id != 0) tweens_.back()->quatTarget = rotation;
    return id;
}

TweenId TweenSystem::RotateTo(Object& target, const Vec3& eulerDegrees, TweenOptions options) {
    return RotateTo(target, math::Euler(eulerDegrees), std::move(options));
}

TweenId TweenSystem::ScaleTo(Object& target, const Vec3& scale, TweenOptions options) {
    TweenId id = Start(target, Kind::Scale, std::move(options), "ScaleTo");
    if (id != 0) tweens_.back()->vecTarget = scale;
    return id;
}

void TweenSystem::LookUpdate(Object& target, const Vec3& point, float seconds) {
    Vec3 toPoint = point - target.Position();
    // A point at the object's own position gives no direction to look in, so the rotation stays.
    if (glm::length(toPoint) < math::kEpsilon) return;
    Quat goal = math::LookRotation(toPoint);
    // The share is taken of the angle still remaining, so repeated calls slow down towards the
    // goal. With a deltaTime of 0.02 and `seconds` of 0.1, each call covers a fifth of what is
    // left. Zero or negative `seconds` turns the object at once.
    float share = seconds > 0.f ? std::min(1.f, world_.time().deltaTime / seconds) : 1.f;
    target.SetRotation(glm::normalize(glm::slerp(target.Rotation(), goal, share)));
}

// [SECTION] Stopping and asking

int TweenSystem::KillTweens(const Object& target) {
    int killed = 0;
    for (auto& t : tweens_)
        if (!t->dead && t->object.TryGet() == &target) {
            t->dead = true;
            ++killed;
        }
    // Advance is indexing the list while it steps, and erasing here would shift entries under it.
    // It removes the dead ones itself at the end.
    if (killed > 0 && !advancing_) std::erase_if(tweens_, [](const auto& t) { return t->dead; });
    return killed;
}

bool TweenSystem::Kill(TweenId id) {
    for (auto& t : tweens_)
        if (t->id == id && !t->dead) {
            t->dead = true;
            if (!advancing_) std::erase_if(tweens_, [](const auto& x) { return x->dead; });
            return true;
        }
    return false;
}

bool TweenSystem::IsRunning(TweenId id) const {
    // A dead tween can stay listed until the current step ends, hence the flag test. One still
    // waiting out its delay counts as running.
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [id](const auto& t) { return t->id == id && !t->dead && t->object.IsAlive(); });
}

bool TweenSystem::IsTweening(const Object& target) const {
    return std::any_of(tweens_.begin(), tweens_.end(),
                       [&](const auto& t) { return !t->dead && t->object.TryGet() == &target; });
}

int TweenSystem::Count() const {
    return static_cast<int>(std::count_if(tweens_.begin(), tweens_.end(),
                                          [](const auto& t) { return !t->dead && t->object.IsAlive(); }));
}

TweenPath* TweenSystem::FindPath(std::string_view name) const {
    // When several paths share a name, the first in FindAll's order wins.
    for (TweenPath* p : world_.FindAll<TweenPath>(true))
        if (p->pathName == name) return p;
    return nullptr;
}

// [SECTION] Stepping

void TweenSystem::Advance() {
    if (advancing_) return;  // a completion stepping the world again
    advancing_ = true;
    const double now = world_.time().time;
    // Tweens started by completions wait for the next frame: they began "now".
    const std::size_t n = tweens_.size();
    // A completion may append a tween and reallocate the vector, so this loop uses an index and
    // not iterators. `t` stays valid because each Tween is held by its own unique_ptr.
    for (std::size_t i = 0; i < n; ++i) {
        Tween& t = *tweens_[i];
        if (t.dead) continue;
        Object* o = t.object.TryGet();
        if (o == nullptr || o->isBeingDestroyed()) {
            t.dead = true;
            continue;
        }
        // The tolerance keeps a rounding error in the clock from delaying the start by a whole
        // frame.
        if (now + kTimeTolerance < t.startAt) continue;
        if (!t.started) Begin(t);
        // Counted from the planned start, not from this frame: with startAt 2.0 and now 2.03, the
        // first step already shows 0.03 s of progress.
        double elapsed = now - t.startAt;
        // A duration of 0 ends here on the first due step, which keeps it out of the division
        // below.
        if (elapsed + kTimeTolerance >= t.duration) {
            // The end pose is in place and the tween is marked dead before the callback runs, so
            // the callback can start a follow-up on the same object.
            Finish(t);
            Complete(t);
        } else {
            Apply(t, EaseValue(t.options.ease, static_cast<float>(elapsed / t.duration)));
        }
    }
    std::erase_if(tweens_, [](const auto& t) { return t->dead; });
    advancing_ = false;
}

void TweenSystem::Begin(Tween& t) {
    Object& o = *t.object.TryGet();
    t.started = true;
    // Path points are world positions, so the Local option has no effect on paths.
    t.local = t.options.space == TweenSpace::Local && t.kind != Kind::Path;
    float distance = 0.f;
    switch (t.kind) {
        case Kind::Move:
        case Kind::MoveBy: {
            t.fromVec = t.local ? o.localPosition() : o.Position();
            Vec3 offset = t.vecTarget;
            // The offset is turned by the rotation the object has now; turning later does not bend
            // the move. Self matters only for MoveBy, and MoveTo treats it as world space.
            if (t.kind == Kind::MoveBy && t.options.space == TweenSpace::Self) offset = o.Rotation() * offset;
            t.toVec = t.kind == Kind::Move ? t.vecTarget : t.fromVec + offset;
            Vec3 delta = t.toVec - t.fromVec;
            distance = glm::length(delta);
            Object* parent = o.parent();
            // A local delta is expressed in the parent's axes, but orientToPath sets a world
            // rotation, so the direction is converted.
            t.travel = t.local && parent != nullptr ? parent->TransformDirection(delta) : delta;
            break;
        }
        case Kind::Path: {
            // The path starts where the object is, unless its first node is already there.
            const bool fromHere =
                t.points.empty() || glm::length(t.points.front() - o.Position()) > kSamePoint;
            // All slots start as the object's position, then the nodes overwrite all but the extra
            // first one. An object at P with nodes A and B gets the line P, A, B.
            std::vector<Vec3> points(t.points.size() + (fromHere ? 1 : 0), o.Position());
            std::copy(t.points.begin(), t.points.end(), points.begin() + (fromHere ? 1 : 0));
            t.line = Polyline(std::move(points));
            distance = t.line.Length();
            break;
        }
        case Kind::Rotate:
            t.fromQuat = t.local ? o.localRotation() : o.Rotation();
            distance = math::Angle(glm::normalize(t.fromQuat), glm::normalize(t.quatTarget));
            break;
        case Kind::Scale:
            t.fromVec = o.localScale();
            t.toVec = t.vecTarget;
            distance = glm::length(t.toVec - t.fromVec);
            break;
    }
    // A positive speed overrides the duration: 6 m at speed 3 takes 2 s. The unit of speed follows
    // the kind of tween: length, the angle as math::Angle measures it, or change of scale. A
    // distance of 0 gives a duration of 0, so the tween finishes in this same step.
    t.duration = t.options.speed > 0.f ? distance / t.options.speed : t.options.duration;
}

void TweenSystem::Apply(Tween& t, float eased) {
    Object& o = *t.object.TryGet();
    switch (t.kind) {
        case Kind::Move:
        case Kind::MoveBy: {
            // `eased` can leave 0..1 with the back and elastic curves, which carries the object
            // past toVec for a while.
            Vec3 p = t.fromVec + (t.toVec - t.fromVec) * eased;
            if (t.local)
                o.SetLocalPosition(p);
            else
                o.SetPosition(p);
            if (t.options.orientToPath && glm::length(t.travel) > math::kEpsilon)
                o.SetRotation(math::LookRotation(t.travel));
            break;
        }
        case Kind::Path: {
            float along = eased * t.line.Length();
            // PointAtDistance clamps, so an overshooting curve holds at the ends of a path instead
            // of leaving it.
            o.SetPosition(t.line.PointAtDistance(along));
            Vec3 dir = t.line.DirectionAtDistance(along);
            if (t.options.orientToPath && glm::length(dir) > math::kEpsilon)
                o.SetRotation(math::LookRotation(dir));
            break;
        }
        case Kind::Rotate: {
            // glm::slerp expects unit quaternions and takes the shorter way round.
            Quat q = glm::slerp(glm::normalize(t.fromQuat), glm::normalize(t.quatTarget), eased);
            if (t.local)
                o.SetLocalRotation(q);
            else
                o.SetRotation(q);
            break;
        }
        case Kind::Scale:
            o.SetLocalScale(t.fromVec + (t.toVec - t.fromVec) * eased);
            break;
    }
}

void TweenSystem::Finish(Tween& t) {
    Object& o = *t.object.TryGet();
    // Set before the pose is written, so a KillTweens triggered from here on neither counts nor
    // kills this tween again.
    t.dead = true;
    switch (t.kind) {
        case Kind::Move:
        case Kind::MoveBy:
            // Still needed for the orientToPath rotation, which the exact position below does not
            // cover.
            Apply(t, 1.f);
            if (t.local)  // exact, whatever the arithmetic above rounded to
                o.SetLocalPosition(t.toVec);
            else
                o.SetPosition(t.toVec);
            break;
        case Kind::Path:
            Apply(t, 1.f);
            // Begin built the line with at least one point, so back() is valid.
            o.SetPosition(t.line.Points().back());
            break;
        case Kind::Rotate:
            if (t.local)
                o.SetLocalRotation(t.quatTarget);
            else
                o.SetRotation(t.quatTarget);
            break;
        case Kind::Scale:
            o.SetLocalScale(t.toVec);
            break;
    }
}

void TweenSystem::Complete(Tween& t) {
    if (!t.options.onComplete) return;
    if (t.hasOwner && !t.owner.IsAlive()) return;  // its component is gone: nobody to tell
    // The local owns the callback and its captures for the length of the call.
    std::function<void()> call = std::move(t.options.onComplete);
    if (Component* owner = t.owner.TryGet()) {
        world_.Guard(owner, "OnComplete", call);
        return;
    }
    // Without an owner there is no component to guard. An exception escaping from here would skip
    // the remaining tweens and leave advancing_ set, and later Advance calls would then return at
    // once.
    try {
        call();
    } catch (const std::exception& e) {
        // Resolved again, because the callback may have destroyed the object.
        Object* o = t.object.TryGet();
        Log::Error("TweenSystem: the completion of a tween of '" +
                   (o != nullptr ? o->name() : std::string("?")) + "' failed: " + e.what());
    }
}

}  // namespace engine
