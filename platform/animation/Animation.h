#pragma once
// The legacy clip player: named clips played one at a time, with events and an end event.
//
// - Set in scene data: {"type": "Animation", "fields": {"clips": [{"name": "mcocina", "length": 2.5,
//   "events": [{"time": 2.5, "function": "EndAnima"}]}], "playAutomatically": false}}.
// - Play(name) starts the clip from its beginning, also when it is already playing. A clip that does not
//   loop stops at its end: its events up to the end fire first, then the end listeners and `onClipEnd`.
//   Stop() ends playback without the end event.
// - Steps in the frame's animation step on scaled time while the component is enabled and its object
//   active; events fire as in AnimationClip.h. With `playAutomatically`, the default clip (or the first)
//   starts once, before the first frame.
// - An unknown clip name is warned about once and ignored.

#include <functional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/animation/AnimationClip.h"
#include "platform/core/Component.h"
#include "platform/core/EventList.h"

namespace engine {

class Animation : public Component {
  public:
    std::vector<AnimationClip> clips;
    std::string defaultClip;        // = "": the first clip
    bool playAutomatically = true;  // = true
    EventList onClipEnd;            // raised when a clip that does not loop reaches its end

    bool Play();  // the default clip; false when there is none
    bool Play(std::string_view clip);
    void Stop();
    [[nodiscard]] bool IsPlaying() const { return playing_ >= 0; }
    [[nodiscard]] bool IsPlaying(std::string_view clip) const;
    [[nodiscard]] const std::string& CurrentClip() const;                      // "" when stopped
    [[nodiscard]] float Time() const { return static_cast<float>(elapsed_); }  // s into the clip
    [[nodiscard]] const AnimationClip* FindClip(std::string_view clip) const;

    // Called with the clip's name when a clip that does not loop reaches its end. Returns an id.
    int AddEndListener(std::function<void(const std::string& clip)> listener);
    void RemoveEndListener(int id);

    // One step of `dt` scaled seconds. Called by the AnimationSystem.
    void Advance(float dt);

    void OnEnable() override;
    void OnDisable() override;
    void OnStart() override;

  private:
    void WarnOnce(const std::string& key, const std::string& text);

    int playing_ = -1;  // index into clips, -1 when stopped
    double elapsed_ = 0.0;
    bool includeStart_ = true;
    unsigned playSerial_ = 0;  // counts Play/Stop calls, so events that restart playback are noticed
    bool registered_ = false;
    std::set<std::string, std::less<>> warned_;
    int lastListenerId_ = 0;
    std::vector<std::pair<int, std::function<void(const std::string&)>>> endListeners_;
};

}  // namespace engine
