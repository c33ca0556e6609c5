/*
 * Validates a timeline's duration, tracks, signals and activation ranges, and remembers whether
 * they passed. Check makes one read-only pass and returns the first problem with a JSON pointer to
 * it; OnLoaded throws that problem, while Prepare hands it back as text. Both set the flag behind
 * Usable, which later edits to the public fields do not refresh, so Prepare has to run again after
 * a change.
 */
#include "platform/timeline/TimelineAsset.h"

#include <set>

namespace engine {

namespace {
// At("tracks", 2) gives "/tracks/2"; chained pieces give pointers such as
// "/tracks/2/signals/0/time".
std::string At(std::string_view list, std::size_t i) {
    return "/" + std::string(list) + "/" + std::to_string(i);
}
}  // namespace

int TimelineAsset::TrackIndex(std::string_view name) const {
    for (std::size_t i = 0; i < tracks.size(); ++i)
        if (tracks[i].name == name) return static_cast<int>(i);
    return -1;
}

std::optional<TimelineAsset::Problem> TimelineAsset::Check() const {
    // The negated comparison also rejects NaN, for which `<=` would be false. The time and range
    // tests below use the same form.
    if (!(duration > 0.f)) return Problem{"/duration", "a timeline's duration must be above 0"};
    std::set<std::string, std::less<>> names;
    for (std::size_t i = 0; i < tracks.size(); ++i) {
        const TimelineTrack& t = tracks[i];
        const std::string where = At("tracks", i);
        if (t.name.empty()) return Problem{where + "/name", "a track needs a name"};
        if (!names.insert(t.name).second)
            return Problem{where + "/name", "the track '" + t.name + "' is declared twice"};
        for (std::size_t s = 0; s < t.signals.size(); ++s) {
            const TimelineSignal& signal = t.signals[s];
            if (signal.name.empty())
                return Problem{where + At("signals", s) + "/name", "a signal needs a name"};
            if (!(signal.time >= 0.f && signal.time <= duration))
                return Problem{
                    where + At("signals", s) + "/time",
                    "the signal is outside the timeline (0 to " + std::to_string(duration) + " s)"};
        }
        for (std::size_t r = 0; r < t.activations.size(); ++r) {
            const ActivationRange& range = t.activations[r];
            if (!(range.start >= 0.f && range.start < duration))
                return Problem{where + At("activations", r) + "/start",
                               "the range starts outside the timeline"};
            if (!(range.end > range.start))
                return Problem{where + At("activations", r) + "/end", "the range must end after it starts"};
        }
    }
    return std::nullopt;
}

std::string TimelineAsset::Prepare() {
    auto problem = Check();
    prepared_ = !problem;
    return problem ? problem->message + " (at " + problem->pointer + ")" : std::string();
}

void TimelineAsset::OnLoaded() {
    // Cleared first, so a load that throws leaves the asset unusable even if an earlier check had
    // passed.
    prepared_ = false;
    if (auto problem = Check()) throw AssetProblem(problem->pointer, problem->message);
    prepared_ = true;
}

}  // namespace engine
