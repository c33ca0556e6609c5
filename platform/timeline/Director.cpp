/*
 * Plays a timeline against scene objects by moving a clock forward and turning the stretch of time
 * just covered into signals and active flags. Advance is the centre: it moves the time, sends the
 * signals that fell due, applies the activation ranges and, at the end of a timeline that does not
 * hold, calls Finish. Signals and listeners run outside code that may stop, pause or restart the
 * director in the middle of a step, so a serial number and the state are checked again after each
 * one.
 */
#include "platform/timeline/Director.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/TypeInfo.h"
#include "platform/core/World.h"
#include "platform/timeline/TimelineSystem.h"

namespace engine {

// [SECTION] Helpers

std::string Director::Label() const {
    return "Director on '" + object().name() + "'";
}

// The key, not the text, decides what counts as a repeat; `warned_` is never cleared here, so a
// warning stays silenced across later plays.
void Director::WarnOnce(const std::string& key, const std::string& text) const {
    if (warned_.insert(key).second) Log::Warning(text);
}

// Unlike duration(), which quietly gives 0, this reports the reason, so it serves the paths that
// are about to play or step.
const TimelineAsset* Director::Usable() const {
    const TimelineAsset* a = asset.TryGet();
    if (a == nullptr) {
        WarnOnce("#asset", Label() + " has no timeline");
        return nullptr;
    }
    if (!a->Usable()) {
        WarnOnce("#unusable:" + a->Path(), Label() + ": the timeline '" + a->Path() + "' is not usable");
        return nullptr;
    }
    return a;
}

double Director::duration() const {
    const TimelineAsset* a = asset.TryGet();
    return a != nullptr && a->Usable() ? a->duration : 0.0;
}

// [SECTION] Playback

void Director::Play() {
    if (state_ == DirectorState::Playing) return;
    if (state_ == DirectorState::Paused) {
        Resume();
        return;
    }
    const TimelineAsset* timeline = Usable();
    if (timeline == nullptr) return;
    state_ = DirectorState::Playing;
    time_ = 0.0;
    includeStart_ = true;
    // Advance compares this with the current frame and skips the step when they match.
    playFrame_ = world().time().frameCount;
    ++playSerial_;
    // The flags are recorded before ApplyActivations changes any of them, since Finish needs the
    // state from before playback to revert to.
    activeBefore_.clear();
    for (const TimelineTrack& track : timeline->tracks)
        if (!track.activations.empty())
            if (Object* o = GetBinding(track.name)) activeBefore_.emplace_back(o, o->activeSelf());
    ApplyActivations(*timeline);
}

void Director::Pause() {
    if (state_ == DirectorState::Playing) state_ = DirectorState::Paused;
}

void Director::Resume() {
    if (state_ != DirectorState::Paused) return;
    state_ = DirectorState::Playing;
    // As with Play, time moves again only from the next frame; `includeStart_` is left alone so
    // signals already fired at this position do not repeat.
    playFrame_ = world().time().frameCount;
}

void Director::Stop() {
    if (state_ == DirectorState::Stopped) return;
    Finish();
}

void Director::SetTime(double seconds) {
    time_ = std::clamp(seconds, 0.0, duration());
    // Widens the next step's window to take in the new position itself. While stopped this has no
    // lasting effect, because Play goes back to 0.
    includeStart_ = true;
    if (state_ != DirectorState::Stopped)
        if (const TimelineAsset* timeline = Usable()) ApplyActivations(*timeline);
}

// State, time and serial are settled before any object or listener is touched, so a listener sees
// a stopped director and may call Play again.
void Director::Finish() {
    state_ = DirectorState::Stopped;
    time_ = 0.0;
    ++playSerial_;
    if (const TimelineAsset* timeline = asset.TryGet()) {
        for (const TimelineTrack& track : timeline->tracks) {
            if (track.activations.empty() || track.afterStop == ActivationEnd::LeaveAsIs) continue;
            Object* o = GetBinding(track.name);
            if (o == nullptr) continue;
            // Covers Active and the inactive case directly; Revert looks up the recorded flag, and
            // an object not recorded at Play ends up inactive.
            bool active = track.afterStop == ActivationEnd::Active;
            if (track.afterStop == ActivationEnd::Revert)
                for (const auto& [target, was] : activeBefore_)
                    if (target.TryGet() == o) active = was;
            o->SetActive(active);
        }
    }
    activeBefore_.clear();
    // Iterates over a copy because a listener may add or remove listeners while it runs.
    auto listeners = stoppedListeners_;
    for (auto& entry : listeners)
        world().Guard(this, "OnStopped", [&] { entry.second(*this); });
    onStopped.Invoke();
}

// [SECTION] Bindings

void Director::SetBinding(std::string_view track, Object* target) {
    for (DirectorBinding& b : bindings)
        if (b.track == track) {
            b.target = target;
            return;
        }
    DirectorBinding& b = bindings.emplace_back();
    b.track = std::string(track);
    b.target.SetFieldName("bindings");
    b.target = target;
}

Object* Director::GetBinding(std::string_view track) const {
    for (const DirectorBinding& b : bindings)
        if (b.track == track) return b.target.TryGet();
    return nullptr;
}

std::vector<std::string> Director::TrackNames() const {
    std::vector<std::string> names;
    if (const TimelineAsset* a = asset.TryGet())
        for (const TimelineTrack& t : a->tracks)
            names.push_back(t.name);
    return names;
}

// [SECTION] Listeners

int Director::AddStoppedListener(std::function<void(Director&)> listener) {
    stoppedListeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

int Director::AddSignalListener(std::function<void(const std::string&, const std::string&)> listener) {
    signalListeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

// Both kinds of listener draw ids from one counter, so an id matches at most one entry across the
// two lists.
void Director::RemoveListener(int id) {
    std::erase_if(stoppedListeners_, [id](const auto& e) { return e.first == id; });
    std::erase_if(signalListeners_, [id](const auto& e) { return e.first == id; });
}

// [SECTION] Stepping

void Director::OnEnable() {
    if (auto* system = world().GetSystem<TimelineSystem>()) {
        system->Add(*this);
        registered_ = true;
    } else {
        WarnOnce("#system", Label() + ": the timeline module is not installed, so it does not play");
    }
    // `awoken_` limits this to the first enable: a later disable and enable carries on from the
    // current state instead of starting over.
    if (playOnAwake && !awoken_) {
        awoken_ = true;
        Play();
    }
}

void Director::OnDisable() {
    if (!registered_) return;
    if (auto* system = world().GetSystem<TimelineSystem>()) system->Remove(*this);
    registered_ = false;
}

// The negated comparison also rejects a NaN step, not just zero and negative ones.
void Director::Advance(float dt) {
    if (state_ != DirectorState::Playing || !IsActiveAndEnabled() || !(dt > 0.f)) return;
    if (world().time().frameCount == playFrame_) return;  // started this frame: it runs from the next
    const TimelineAsset* timeline = Usable();
    if (timeline == nullptr) return;

    const double from = time_;
    // With duration 2, a step of 0.5 from 1.8 would reach 2.3, so it ends and is cut to 2. When
    // holding, the next step runs from 2 to 2 and its signal window is empty, so nothing fires
    // again.
    const bool ends = from + dt + kTimeTolerance >= timeline->duration;
    const double to = ends ? static_cast<double>(timeline->duration) : from + dt;
    const bool includeFrom = includeStart_;
    const unsigned serial = playSerial_;
    // The clock moves before the signals go out, so receivers reading time() see the end of the
    // step.
    time_ = to;
    includeStart_ = false;
    FireSignals(*timeline, from, to, includeFrom);
    if (playSerial_ != serial || state_ != DirectorState::Playing)
        return;  // a signal stopped or restarted it
    ApplyActivations(*timeline);
    if (ends && wrapMode == DirectorWrap::None) Finish();
}

void Director::FireSignals(const TimelineAsset& timeline, double from, double to, bool includeFrom) {
    struct Due {
        float time;
        std::size_t track;
        const TimelineSignal* signal;
    };
    std::vector<Due> due;
    // A step from 1.0 to 1.5 takes signals after 1.0 plus the tolerance up to 1.5 plus the
    // tolerance; the next step begins at that same edge, so a signal at 1.5 fires once. Including
    // the start shifts the lower edge below it.
    const double lo = includeFrom ? from - kTimeTolerance : from + kTimeTolerance;
    const double hi = to + kTimeTolerance;
    for (std::size_t i = 0; i < timeline.tracks.size(); ++i)
        for (const TimelineSignal& s : timeline.tracks[i].signals)
            if (s.time > lo && s.time <= hi) due.push_back({s.time, i, &s});
    // Signals were gathered track by track; the stable sort orders them by time and keeps track
    // order for equal times.
    std::stable_sort(due.begin(), due.end(), [](const Due& a, const Due& b) { return a.time < b.time; });
    const unsigned serial = playSerial_;
    for (const Due& d : due) {
        Emit(timeline.tracks[d.track], d.signal->name);
        // The serial catches a stop followed by a new Play, where the state alone would still read
        // Playing.
        if (playSerial_ != serial || state_ != DirectorState::Playing || !IsActiveAndEnabled()) return;
    }
}

void Director::Emit(const TimelineTrack& track, const std::string& signal) {
    bool received = false;
    for (const SignalReaction& r : reactions)
        if (r.signal == signal) {
            EventList copy = r.reaction;  // a reaction may change the list it came from
            copy.Invoke();
            received = true;
        }
    auto listeners = signalListeners_;
    for (auto& entry : listeners) {
        world().Guard(this, "OnSignal", [&] { entry.second(signal, track.name); });
        received = true;
    }
    if (Object* bound = GetBinding(track.name)) {
        // Receivers are gathered before any operation is called, so the component list is not
        // being walked while an operation runs.
        std::vector<Component*> receivers;
        for (const auto& c : bound->components()) {
            const OpInfo* op = c->isBeingDestroyed() ? nullptr : c->type().FindOp(signal);
            if (op != nullptr && op->arg == ArgKind::None) receivers.push_back(c.get());
        }
        for (Component* c : receivers)
            world().Guard(c, signal, [&] { InvokeOp(*c, *c->type().FindOp(signal), Value()); });
        received = received || !receivers.empty();
    }
    if (!received)
        WarnOnce("#signal:" + signal,
                 Label() + ": nothing receives the signal '" + signal + "' of track '" + track.name + "'");
}

void Director::ApplyActivations(const TimelineAsset& timeline) {
    for (const TimelineTrack& track : timeline.tracks) {
        if (track.activations.empty()) continue;
        Object* o = GetBinding(track.name);
        if (o == nullptr) {
            WarnOnce("#unbound:" + track.name,
                     Label() + ": the activation track '" + track.name + "' has no bound object");
            continue;
        }
        bool inside = false;
        // The start is inclusive and the end exclusive, both shifted by the tolerance: a range
        // from 1 to 3 is active at 1 and inactive at 3. Overlapping ranges act as their union.
        for (const ActivationRange& r : track.activations)
            inside = inside || (time_ + kTimeTolerance >= r.start && time_ + kTimeTolerance < r.end);
        if (o->activeSelf() != inside) o->SetActive(inside);
    }
}

}  // namespace engine
