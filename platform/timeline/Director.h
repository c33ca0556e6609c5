#pragma once
// The director: plays a TimelineAsset in a scene, with the timeline's tracks bound to scene objects.
//
// - Set in scene data: {"type": "Director", "fields": {"asset": "cinematics/Intro", "playOnAwake": false,
//   "bindings": [{"track": "Actor", "target": "/Intro/Girl"}],
//   "reactions": [{"signal": "FinVideo", "reaction": [{"target": "/Intro", "component": "AssignCam",
//                                                      "op": "FinVideo"}]}],
//   "onStopped": [...]}}.
// - Play starts from time 0 when stopped, resumes when paused, and changes nothing when playing. The time
//   advances in the frame's animation step on scaled time (frozen at time scale 0), from the frame after
//   the one Play was called in, so a signal at time t fires t seconds after Play, like a timed call.
// - Signals fire once, in time order, in the step whose time passes theirs (a signal at 0 in the first
//   step). Each reaches, each as its own dispatch boundary:
//     1. the event lists of `reactions` with its name;
//     2. the signal listeners added in code;
//     3. every component of the object bound to its track that has an operation of that name taking no
//        argument.
//   A signal nobody receives is warned about once.
// - Activation ranges set their bound object active inside the range and inactive outside, at Play and
//   after every step; `afterStop` applies when playback stops.
// - The end: with wrap "none" (the default) the director stops at the duration, after the signals at the
//   duration: time 0, state stopped, the stopped listeners, then `onStopped`. With "hold" it stays at the
//   duration, playing, and never stops by itself. Stop() does the same as the end at once; on a stopped
//   director it does nothing.
// - Disabling the component or its object freezes it where it is. With `playOnAwake` it starts the first
//   time it is enabled.
// - Without a usable timeline, Play warns once and stays stopped.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/core/Asset.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"
#include "platform/core/Handle.h"
#include "platform/timeline/TimelineAsset.h"

namespace engine {

class Object;

enum class DirectorState { Stopped, Playing, Paused };
enum class DirectorWrap { None, Hold };

struct DirectorBinding {
    std::string track;   // a track name of the timeline
    Ref<Object> target;  // the object that track drives
};

struct SignalReaction {
    std::string signal;  // a signal name
    EventList reaction;  // raised each time the signal fires
};

class Director : public Component {
  public:
    AssetRef<TimelineAsset> asset;               // scene
    std::vector<DirectorBinding> bindings;       // scene; SetBinding adds to it
    std::vector<SignalReaction> reactions;       // scene
    bool playOnAwake = false;                    // = false
    DirectorWrap wrapMode = DirectorWrap::None;  // = none: stop at the end
    EventList onStopped;                         // raised when playback stops (the end or Stop)

    // [SECTION] Playback
    void Play();
    void Pause();   // only while playing
    void Resume();  // only while paused
    void Stop();
    [[nodiscard]] DirectorState state() const { return state_; }
    [[nodiscard]] bool IsPlaying() const { return state_ == DirectorState::Playing; }
    [[nodiscard]] double time() const { return time_; }  // s into the timeline
    // Jumps to `seconds` (clamped to the timeline) without firing the signals in between; a signal exactly
    // there fires on the next step.
    void SetTime(double seconds);
    [[nodiscard]] double duration() const;  // 0 without a usable timeline

    // [SECTION] Bindings
    void SetBinding(std::string_view track, Object* target);
    [[nodiscard]] Object* GetBinding(std::string_view track) const;  // nullptr when unbound or destroyed
    [[nodiscard]] std::vector<std::string> TrackNames() const;

    // [SECTION] Listeners (each call is a dispatch boundary); ids for RemoveListener
    int AddStoppedListener(std::function<void(Director&)> listener);
    int AddSignalListener(std::function<void(const std::string& signal, const std::string& track)> listener);
    void RemoveListener(int id);

    // One step of `dt` scaled seconds. Called by the TimelineSystem.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;

  private:
    [[nodiscard]] const TimelineAsset* Usable() const;
    void WarnOnce(const std::string& key, const std::string& text) const;
    [[nodiscard]] std::string Label() const;
    void FireSignals(const TimelineAsset& timeline, double from, double to, bool includeFrom);
    void Emit(const TimelineTrack& track, const std::string& signal);
    void ApplyActivations(const TimelineAsset& timeline);
    void Finish();  // playback ends: the after-stop rules, then the stopped listeners and event list

    DirectorState state_ = DirectorState::Stopped;
    double time_ = 0.0;
    bool includeStart_ = true;  // the next step may fire signals at the very start position
    long long playFrame_ = -1;  // the frame Play was called in: the step waits for the next one
    unsigned playSerial_ = 0;   // counts Play and Stop, so a signal that restarts or stops is noticed
    bool awoken_ = false;
    bool registered_ = false;
    std::vector<std::pair<Ref<Object>, bool>> activeBefore_;  // activation targets as they were at Play
    mutable std::set<std::string, std::less<>> warned_;
    int lastListenerId_ = 0;
    std::vector<std::pair<int, std::function<void(Director&)>>> stoppedListeners_;
    std::vector<std::pair<int, std::function<void(const std::string&, const std::string&)>>> signalListeners_;
};

}  // namespace engine
