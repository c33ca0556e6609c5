#pragma once
// A timeline: a duration and named tracks carrying signals and activation ranges. A data asset under
// data/assets/, played by a Director that binds its tracks to scene objects.
//
//   {"type": "TimelineAsset", "fields": {"duration": 12, "tracks": [
//      {"name": "Signals", "signals": [{"time": 3, "name": "FrasesIntro"}, {"time": 12, "name":
//      "FinVideo"}]},
//      {"name": "Actor", "activations": [{"start": 1, "end": 6}], "afterStop": "revert"},
//      {"name": "Camera Track"}]}}
//
// - A track's name is what a Director binds an object to; names are unique within the timeline.
// - A signal is a name raised when playback passes its time (see Director.h for who receives it).
// - An activation range makes the track's bound object active while the time is within [start, end)
//   and inactive outside, while the timeline plays; `afterStop` says what happens to it when playback
//   stops: "leaveAsIs" (the default), "active", "inactive" or "revert" (as it was before playing).
// - Checked when the file loads: a non-positive duration, a track without a name or named twice, a signal
//   outside [0, duration] or without a name, a range that is empty or starts outside the timeline is a
//   load error naming the file and the entry.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/core/Asset.h"

namespace engine {

enum class ActivationEnd { LeaveAsIs, Active, Inactive, Revert };

struct TimelineSignal {
    float time = 0.f;  // = 0 s, within [0, duration]
    std::string name;
};

struct ActivationRange {
    float start = 0.f;  // = 0 s; within [0, duration)
    float end = 0.f;    // s; after start; the object is inactive again from this time on
};

struct TimelineTrack {
    std::string name;
    std::vector<TimelineSignal> signals;
    std::vector<ActivationRange> activations;
    ActivationEnd afterStop = ActivationEnd::LeaveAsIs;  // = leaveAsIs
};

class TimelineAsset : public Asset {
  public:
    float duration = 0.f;  // s; > 0
    std::vector<TimelineTrack> tracks;

    // Checks the data; throws DataError naming the file and the entry.
    void OnLoaded() override;
    // The same for a timeline made in code: the first problem, "" when sound.
    std::string Prepare();

    [[nodiscard]] bool Usable() const { return prepared_; }
    [[nodiscard]] int TrackIndex(std::string_view name) const;  // -1 when absent

  private:
    struct Problem {
        std::string pointer;  // JSON pointer below "fields"
        std::string message;
    };
    [[nodiscard]] std::optional<Problem> Check() const;

    bool prepared_ = false;
};

}  // namespace engine
