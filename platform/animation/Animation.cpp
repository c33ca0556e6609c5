/*
 * Plays one clip at a time by moving a clock over it; no pose is computed. Play and Stop set the
 * index and the clock, and Advance, stepped by the AnimationSystem between OnEnable and OnDisable,
 * moves the clock, sends the events it passes and ends a clip that does not loop. Events and
 * listeners may call back into Play or Stop, so both raise playSerial_, and Advance compares it to
 * see that its clip was replaced.
 */
#include "platform/animation/Animation.h"

#include <algorithm>

#include "platform/animation/AnimationSystem.h"
#include "platform/animation/internal/ClipEvents.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/World.h"

namespace engine {

namespace {
// Outlives every player, so CurrentClip can return a reference when nothing plays.
const std::string kNoClip;
}

void Animation::WarnOnce(const std::string& key, const std::string& text) {
    // insert reports whether the key is new, so a failure repeated each frame is logged once per
    // component.
    if (warned_.insert(key).second) Log::Warning(text);
}

const AnimationClip* Animation::FindClip(std::string_view clip) const {
    // With duplicate names the first clip in the list wins.
    for (const AnimationClip& c : clips)
        if (c.name == clip) return &c;
    return nullptr;
}

bool Animation::Play() {
    if (clips.empty()) {
        WarnOnce("#none", "Animation on '" + object().name() + "' has no clips");
        return false;
    }
    return Play(defaultClip.empty() ? std::string_view(clips.front().name) : std::string_view(defaultClip));
}

bool Animation::Play(std::string_view clip) {
    const AnimationClip* c = FindClip(clip);
    if (c == nullptr) {
        WarnOnce("#clip:" + std::string(clip),
                 "Animation on '" + object().name() + "': no clip '" + std::string(clip) + "'");
        return false;
    }
    // c points into the vector's contiguous storage, so the difference is its index.
    playing_ = static_cast<int>(c - clips.data());
    elapsed_ = 0.0;
    // Lets the first step also fire an event at time 0, which otherwise counts as already passed.
    includeStart_ = true;
    ++playSerial_;
    return true;
}

void Animation::Stop() {
    playing_ = -1;
    elapsed_ = 0.0;
    ++playSerial_;
}

bool Animation::IsPlaying(std::string_view clip) const {
    return playing_ >= 0 && clips[static_cast<std::size_t>(playing_)].name == clip;
}

const std::string& Animation::CurrentClip() const {
    return playing_ >= 0 ? clips[static_cast<std::size_t>(playing_)].name : kNoClip;
}

int Animation::AddEndListener(std::function<void(const std::string&)> listener) {
    // Ids count up from 1 and are not handed out again after a removal.
    endListeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

void Animation::RemoveEndListener(int id) {
    std::erase_if(endListeners_, [id](const auto& e) { return e.first == id; });
}

void Animation::OnEnable() {
    if (auto* system = world().GetSystem<AnimationSystem>()) {
        system->Add(*this);
        registered_ = true;
    } else {
        WarnOnce("#system", "Animation on '" + object().name() +
                                "': the animation module is not installed, so it does not play");
    }
}

void Animation::OnDisable() {
    if (!registered_) return;
    if (auto* system = world().GetSystem<AnimationSystem>()) system->Remove(*this);
    registered_ = false;
}

void Animation::OnStart() {
    // A clip started before this point is kept rather than replaced by the default one.
    if (playAutomatically && playing_ < 0 && !clips.empty()) Play();
}

void Animation::Advance(float dt) {
    if (playing_ < 0 || !IsActiveAndEnabled() || !(dt > 0.f)) return;
    // Copy: an event may change the clip list.
    const AnimationClip clip = clips[static_cast<std::size_t>(playing_)];
    const bool loops = clip.loop && clip.length > 0.f;
    const double from = elapsed_;
    const double to = from + static_cast<double>(dt) * std::max(0.f, clip.speed);
    const bool includeFrom = includeStart_;
    const unsigned serial = playSerial_;
    // A clip speed of 0 or less leaves the clock still: nothing fires, and includeStart_ is kept
    // for the first step that moves.
    if (to <= from) return;
    elapsed_ = to;
    includeStart_ = false;
    internal::ForEachCrossedEvent(
        clip.events, clip.length, loops, from, to, includeFrom, [&](const AnimationEvent& e) {
            if (!internal::SendAnimationEvent(object(), e))
                WarnOnce("#event:" + e.function, "Animation on '" + object().name() +
                                                     "': no component takes the event '" + e.function +
                                                     "' of clip '" + clip.name + "'");
            // Returning false ends the walk, so an event that restarts or stops playback keeps the
            // old clip's later events from firing.
            return playSerial_ == serial && IsActiveAndEnabled();
        });
    // In a 2.5 s clip, a step from 2.4 to 2.6 s goes on to the end below; the tolerance lets a sum
    // just under 2.5 count too.
    if (playSerial_ != serial || loops || to + kTimeTolerance < clip.length) return;

    // Playback is cleared before anyone is told, so a listener can call Play and its new clip is
    // not wiped out.
    playing_ = -1;
    elapsed_ = 0.0;
    ++playSerial_;
    // Calling through a copy lets a listener add or remove listeners during the loop.
    auto listeners = endListeners_;
    for (auto& entry : listeners)
        world().Guard(this, "OnClipEnd", [&] { entry.second(clip.name); });
    onClipEnd.Invoke();
}

}  // namespace engine
