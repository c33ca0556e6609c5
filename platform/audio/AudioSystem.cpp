// AudioSystem: the bank, the voices, the playlist and the call record.
//
// [SECTION] Bank
// [SECTION] Sound groups
// [SECTION] Playlist
// [SECTION] Listener and sources
// [SECTION] Record and frame

#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSource.h"
#include "platform/core/DataError.h"
#include "platform/core/Log.h"
#include "platform/core/Object.h"
#include "platform/core/Time.h"
#include "platform/core/World.h"

namespace engine {

namespace {

// End time of looping voices; no clock value reaches it, so Update never expires them.
constexpr double kForever = std::numeric_limits<double>::infinity();

// Clamps to [0, 1], so 1.5 becomes 1. NaN and both infinities become 0, so a broken volume is
// silent and not loud.
float Fraction(float v) {
    return std::isfinite(v) ? std::clamp(v, 0.f, 1.f) : 0.f;
}

double Length(float clipLength, float pitch) {
    // A slower pitch stretches the clip; a pitch near zero must not make a voice endless.
    return clipLength / std::max(std::fabs(std::isfinite(pitch) ? pitch : 1.f), 0.01f);
}

}  // namespace

AudioSystem::AudioSystem(World& world) : world_(world) {}

double AudioSystem::Now() const {
    return world_.time().unscaledTime;
}

// [SECTION] Bank

bool AudioSystem::LoadBank(const std::filesystem::path& file) {
    try {
        SetBank(AudioBank::Load(file));
        return true;
    } catch (const DataError& e) {
        Log::Error(std::string("audio: ") + e.what() + "; no sound will play");
        // Replaces any earlier bank as well, so after a failed load no name is known.
        SetBank(AudioBank());
        return false;
    }
}

// Turn counters and given warnings belong to the old bank: groups start again at their first clip,
// and a name still missing warns once more. Voices already sounding and the current playlist clip
// are left alone.
void AudioSystem::SetBank(AudioBank bank) {
    bank_ = std::move(bank);
    nextClip_.clear();
    warned_.clear();
}

// [SECTION] Sound groups

VoiceId AudioSystem::Play(std::string_view name, float volume, float pitch) {
    return StartGroup(name, std::nullopt, nullptr, volume, pitch);
}

VoiceId AudioSystem::PlayAt(std::string_view name, const Object& at, float volume, float pitch) {
    // The position is taken now for the record and the voice's start; passing the object as well
    // lets Update move the voice along with it.
    return StartGroup(name, at.Position(), &at, volume, pitch);
}

VoiceId AudioSystem::PlayAt(std::string_view name, const Vec3& point, float volume, float pitch) {
    return StartGroup(name, point, nullptr, volume, pitch);
}

// Shared path of Play and both PlayAt forms. The call is recorded whether or not the group exists;
// an unknown group returns 0 and creates no voice.
VoiceId AudioSystem::StartGroup(std::string_view name, std::optional<Vec3> position, const Object* at,
                                float volume, float pitch) {
    volume = Fraction(volume);
    const SoundGroup* group = bank_.FindGroup(name);
    AudioCall call;
    call.kind = AudioCallKind::Play;
    call.name = std::string(name);
    call.at = at != nullptr ? at->name() : std::string();
    call.position = position;
    call.volume = volume;
    call.pitch = pitch;
    call.known = group != nullptr;
    if (group == nullptr) {
        WarnUnknown("sound group", name);
        Record(std::move(call));
        return 0;
    }

    // Variations play in turn: reproducible, and the world's random draws stay the game's own.
    auto next =
        std::find_if(nextClip_.begin(), nextClip_.end(), [&](const auto& e) { return e.first == name; });
    if (next == nextClip_.end()) next = nextClip_.insert(nextClip_.end(), {std::string(name), 0});
    // With three clips, successive plays use indices 0, 1, 2, 0. The counter is kept per group
    // name, so plays of one group do not disturb another's turn.
    const std::string& clipName = group->clips[next->second % group->clips.size()];
    next->second = (next->second + 1) % group->clips.size();
    const AudioClip* clip = bank_.FindClip(clipName);  // the bank checked every reference

    Voice voice;
    voice.id = ++lastVoice_;
    voice.name = group->name;
    voice.clip = clipName;
    voice.position = position;
    voice.follow = const_cast<Object*>(at);  // NOLINT: the handle only watches the object's lifetime
    // The record keeps the volume asked for, while the voice gets it scaled by the group: 0.5 in a
    // group of volume 0.8 sounds at 0.4.
    voice.volume = volume * group->volume;
    voice.loop = group->loop;
    voice.spatial = group->spatial;
    voice.started = Now();
    voice.ends = group->loop ? kForever : voice.started + Length(clip->length, pitch);
    voices_.push_back(std::move(voice));
    Record(std::move(call));
    return lastVoice_;
}

// Works by name and is recorded even when it stops nothing.
int AudioSystem::StopAll(std::string_view name) {
    const bool known = bank_.FindGroup(name) != nullptr;
    if (!known) WarnUnknown("sound group", name);
    // Voices started by an AudioSource are skipped, since their name is a clip's and may equal a
    // group's.
    const auto stopped = std::erase_if(voices_, [&](const Voice& v) { return !v.source && v.name == name; });
    AudioCall call;
    call.kind = AudioCallKind::Stop;
    call.name = std::string(name);
    call.known = known;
    call.voices = static_cast<int>(stopped);
    Record(std::move(call));
    return static_cast<int>(stopped);
}

// Unlike StopAll, this counts source voices of the same name too.
int AudioSystem::VoiceCount(std::string_view name) const {
    return static_cast<int>(
        std::count_if(voices_.begin(), voices_.end(), [&](const Voice& v) { return v.name == name; }));
}

// Null once the voice has ended or been stopped. The pointer goes into voices_, so any later play,
// stop or Update can invalidate it.
const Voice* AudioSystem::FindVoice(VoiceId id) const {
    auto it = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return it == voices_.end() ? nullptr : &*it;
}

// [SECTION] Playlist

float AudioSystem::Level(const Fade& fade, bool rising) const {
    // Fades are computed from the clock on demand and not stepped per frame. Rising from 0.4 over
    // 2 s gives 0.7 after 1 s; falling from 0.8 over 2 s gives 0.4 after 1 s. A zero duration
    // counts as finished at once, which also avoids dividing by zero.
    const double elapsed = Now() - fade.start;
    const float t =
        fade.duration <= 0.f ? 1.f : static_cast<float>(std::clamp(elapsed / fade.duration, 0.0, 1.0));
    return rising ? fade.from + (1.f - fade.from) * t : fade.from * (1.f - t);
}

float AudioSystem::ClipVolume(std::string_view clip) const {
    // Without this test an empty name would match current_ while no music plays.
    if (clip.empty()) return 0.f;
    if (current_.clip == clip) return Level(current_, true);
    for (const Fade& f : fading_)
        if (f.clip == clip) return Level(f, false);
    return 0.f;
}

void AudioSystem::PlayClip(std::string_view clip) {
    AudioCall call;
    call.kind = AudioCallKind::Music;
    call.name = std::string(clip);
    call.known = bank_.InPlaylist(clip);
    // An unknown clip leaves the music that is playing untouched.
    if (!call.known) {
        WarnUnknown("playlist clip", clip);
        Record(std::move(call));
        return;
    }
    // Asking for the clip that is already current is recorded but does not restart its fade.
    if (current_.clip != clip) {
        const Playlist& playlist = bank_.playlist();
        float from = 0.f;
        if (auto it =
                std::find_if(fading_.begin(), fading_.end(), [&](const Fade& f) { return f.clip == clip; });
            it != fading_.end()) {
            // A clip called back while fading out rises from the level it has now, so its volume
            // does not jump. The level must be read before the entry is erased, and erasing it
            // keeps a clip from being both current and fading.
            from = Level(*it, false);
            fading_.erase(it);
        }
        // The old clip falls from its present level, which may be below 1 if its own rise was cut
        // short. This must happen before current_ is overwritten.
        if (!current_.clip.empty())
            fading_.push_back(Fade{current_.clip, Level(current_, true), Now(), playlist.fadeOut});
        current_ = Fade{std::string(clip), from, Now(), playlist.fadeIn};
    }
    Record(std::move(call));
}

void AudioSystem::StopPlaylist() {
    // With nothing current only the call is recorded; clips already fading carry on.
    if (!current_.clip.empty()) {
        fading_.push_back(Fade{current_.clip, Level(current_, true), Now(), bank_.playlist().fadeOut});
        current_ = Fade{};
    }
    AudioCall call;
    call.kind = AudioCallKind::MusicStop;
    Record(std::move(call));
}

// [SECTION] Listener and sources

void AudioSystem::SetListenerVolume(float volume) {
    // The clamped value is both stored and recorded. The volumes held by voices are not changed.
    listenerVolume_ = Fraction(volume);
    AudioCall call;
    call.kind = AudioCallKind::ListenerVolume;
    call.volume = listenerVolume_;
    Record(std::move(call));
}

VoiceId AudioSystem::PlaySource(const AudioSource& source, std::string_view clip, float volume, bool loop,
                                bool oneShot) {
    volume = Fraction(volume);
    const Object& at = source.object();
    AudioCall call;
    call.kind = AudioCallKind::SourcePlay;
    call.name = std::string(clip);
    call.at = at.name();
    call.position = at.Position();
    call.volume = volume;
    call.loop = loop;
    const AudioClip* found = bank_.FindClip(clip);
    call.known = found != nullptr;
    // Leaves before the source's old voice is removed, so an unknown clip does not silence what it
    // was playing.
    if (found == nullptr) {
        WarnUnknown("clip", clip);
        Record(std::move(call));
        return 0;
    }
    // Playing the main clip again replaces its earlier voice, while one-shots of the same source
    // sound on beside it.
    if (!oneShot) {
        std::erase_if(voices_,
                      [&](const Voice& v) { return v.source.RawPointer() == &source && !v.oneShot; });
    }
    Voice voice;
    voice.id = ++lastVoice_;
    voice.name = std::string(clip);
    voice.clip = std::string(clip);
    voice.position = at.Position();
    voice.follow = const_cast<Object*>(&at);  // NOLINT: watched, never changed
    // Set only for source voices; this is how StopSource and SourcePlaying find them and how
    // StopAll passes them by.
    voice.source = const_cast<Component*>(static_cast<const Component*>(&source));  // NOLINT: identity only
    voice.oneShot = oneShot;
    voice.volume = volume;
    voice.loop = loop;
    voice.spatial = true;
    voice.started = Now();
    voice.ends = loop ? kForever : voice.started + found->length;
    voices_.push_back(std::move(voice));
    Record(std::move(call));
    return lastVoice_;
}

void AudioSystem::StopSource(const AudioSource& source) {
    const auto stopped =
        std::erase_if(voices_, [&](const Voice& v) { return v.source.RawPointer() == &source; });
    // Nothing is recorded for a silent source, so disabling one leaves no trace in the transcript.
    // Several stopped voices make a single call.
    if (stopped == 0) return;
    AudioCall call;
    call.kind = AudioCallKind::SourceStop;
    call.name = source.clip;
    call.at = source.object().name();
    Record(std::move(call));
}

// A finished voice still counts until the next Update removes it.
bool AudioSystem::SourcePlaying(const AudioSource& source) const {
    return std::any_of(voices_.begin(), voices_.end(),
                       [&](const Voice& v) { return v.source.RawPointer() == &source; });
}

// [SECTION] Record and frame

int AudioSystem::OnCall(CallListener listener) {
    // The returned id is what RemoveCallListener takes; ids count up and are not reused after a
    // removal.
    listeners_.emplace_back(++lastListenerId_, std::move(listener));
    return lastListenerId_;
}

void AudioSystem::RemoveCallListener(int id) {
    std::erase_if(listeners_, [id](const auto& entry) { return entry.first == id; });
}

void AudioSystem::Record(AudioCall call) {
    // The time is stamped here, so callers need not fill it in.
    call.time = Now();
    calls_.push_back(call);  // listeners get their own copy: one of them may make a call and grow calls_
    const AudioCall copy = std::move(call);
    // Goes by index and reads the size each round, because a listener may add another and move the
    // storage. One added during the loop hears this call too.
    for (std::size_t i = 0; i < listeners_.size(); ++i) {
        // Called through a copy, since the stored function could be moved or destroyed while it
        // runs.
        const CallListener listener = listeners_[i].second;
        try {
            listener(copy);
        } catch (const std::exception& e) {
            // A listener that throws a standard exception is logged, and the remaining ones are
            // still called.
            Log::Error(std::string("audio: a call listener failed: ") + e.what());
        }
    }
}

void AudioSystem::WarnUnknown(std::string_view kind, std::string_view name) {
    // The kind is part of the key, so a name missing both as a sound group and as a clip warns
    // once for each.
    std::string key = std::string(kind) + ":" + std::string(name);
    if (!warned_.insert(key).second) return;
    const std::string where = bank_.Source().empty() ? "the sound bank" : bank_.Source();
    Log::Warning("audio: no " + std::string(kind) + " \"" + std::string(name) + "\" in " + where +
                 "; it plays nothing");
}

// Runs once per frame. Ended voices go first, so only the remaining ones are moved.
void AudioSystem::Update() {
    const double now = Now();
    // The tolerance lets a voice end on the frame that meets its end time despite rounding:
    // started at 10 s with a 2 s clip, it goes at 12 s.
    std::erase_if(voices_, [now](const Voice& v) { return v.ends <= now + kTimeTolerance; });
    // When the followed object is gone, the voice keeps its last position and plays on.
    for (Voice& v : voices_)
        if (const Object* o = v.follow.TryGet()) v.position = o->Position();
    // ClipVolume gives 0 for these clips with or without their entry, so removing them only keeps
    // the list short.
    std::erase_if(fading_, [this](const Fade& f) { return Level(f, false) <= 0.f; });
}

}  // namespace engine
