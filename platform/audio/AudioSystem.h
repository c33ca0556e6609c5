#pragma once
// The audio middleware stand-in: named sound groups from the sound bank, a music playlist with fades, the
// listener volume, and the voices that AudioSource components play. Headless: nothing is heard, everything is
// recorded.
//
// - Who calls it: the game's sound manager and interactables (Play, PlayAt, StopAll, PlayClip), the settings
//   menu (SetListenerVolume), AudioSource components (the source calls), the program (OnCall, to write the
//   transcript). Reach it with world.GetSystem<AudioSystem>() once InstallAudio has run.
// - Every call is recorded in Calls() and handed to each OnCall listener, made sound or not.
// - A name the bank does not hold plays nothing and warns once per name; the game goes on.
// - Time: voices and fades run on unscaled time, like real audio hardware, so a sound started before the game
//   is paused (time scale 0, as while an ad is open) still ends after its clip's length. A voice ends in the
//   first frame whose start is at or after its start plus the clip length (divided by |pitch|); a looping
//   voice plays until it is stopped.
// - Positioned voices follow the object they were played at while it lives; they do not stop when it is
//   deactivated or destroyed (AudioSource voices do).
// - The playlist plays one clip at a time, looping. Switching fades the old clip out over the bank's fadeOut
//   and the new one in over its fadeIn (from the level it had, if it was still fading out). Switching to the
//   clip already current changes nothing; StopPlaylist fades the current clip out.
// - Main thread only.

#include <filesystem>
#include <functional>
#include <limits>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "platform/audio/AudioBank.h"
#include "platform/audio/AudioCall.h"
#include "platform/core/Handle.h"
#include "platform/core/Math.h"
#include "platform/core/System.h"

namespace engine {

class AudioSource;
class Component;
class Object;
class World;

using VoiceId = int;  // 0: no voice

struct Voice {
    VoiceId id = 0;
    std::string name;              // the group played, or the clip of a source
    std::string clip;              // the clip that sounds
    std::optional<Vec3> position;  // m, world space; empty for a flat voice
    Ref<Object> follow;            // the object it was played at, while it lives
    Ref<Component> source;         // the AudioSource that plays it, if any
    bool oneShot = false;          // a source's PlayOneShot: not replaced by its next Play
    float volume = 1.f;            // fraction [0, 1]: the call's volume times the group's
    bool loop = false;
    bool spatial = false;  // the group is 3D
    double started = 0.0;  // s of unscaled time
    double ends = 0.0;     // s of unscaled time; infinity for a loop
};

class AudioSystem : public System {
  public:
    using CallListener = std::function<void(const AudioCall&)>;

    explicit AudioSystem(World& world);
    AudioSystem(const AudioSystem&) = delete;  // on purpose: voices and listeners belong to one world
    AudioSystem& operator=(const AudioSystem&) = delete;

    // [SECTION] Bank
    // Replaces the bank. A missing or broken file is an error naming it; the bank is then empty, so every
    // sound plays nothing. Returns whether the file was read.
    bool LoadBank(const std::filesystem::path& file);
    void SetBank(AudioBank bank);
    [[nodiscard]] const AudioBank& Bank() const { return bank_; }

    // [SECTION] Sound groups. volume is a fraction [0, 1] (clamped); pitch scales the voice's length.
    VoiceId Play(std::string_view name, float volume = 1.f, float pitch = 1.f);
    VoiceId PlayAt(std::string_view name, const Object& at, float volume = 1.f, float pitch = 1.f);
    VoiceId PlayAt(std::string_view name, const Vec3& point, float volume = 1.f, float pitch = 1.f);
    // Stops every voice of the group; returns how many.
    int StopAll(std::string_view name);
    [[nodiscard]] bool IsPlaying(std::string_view name) const { return VoiceCount(name) > 0; }
    [[nodiscard]] int VoiceCount(std::string_view name) const;  // voices of a group or of a source's clip
    [[nodiscard]] const Voice* FindVoice(VoiceId id) const;     // nullptr once it ended
    [[nodiscard]] const std::vector<Voice>& Voices() const { return voices_; }

    // [SECTION] Playlist
    void PlayClip(std::string_view clip);
    void StopPlaylist();
    [[nodiscard]] const std::string& CurrentClip() const { return current_.clip; }  // "" when silent
    [[nodiscard]] float ClipVolume(std::string_view clip) const;  // [0, 1] now; 0 when not sounding

    // [SECTION] Listener: the global volume every voice and the music are multiplied with.
    void SetListenerVolume(float volume);  // clamped to [0, 1]
    [[nodiscard]] float ListenerVolume() const { return listenerVolume_; }

    // [SECTION] Sources (called by AudioSource)
    // Play replaces the source's running clip; a one-shot plays beside it.
    VoiceId PlaySource(const AudioSource& source, std::string_view clip, float volume, bool loop,
                       bool oneShot);
    void StopSource(const AudioSource& source);  // records only when something was playing
    [[nodiscard]] bool SourcePlaying(const AudioSource& source) const;

    // [SECTION] Record
    [[nodiscard]] const std::vector<AudioCall>& Calls() const { return calls_; }
    int OnCall(CallListener listener);  // returns an id for RemoveCallListener
    void RemoveCallListener(int id);

    // [SECTION] Frame: ends finished voices, moves positioned voices with their objects, drops silent fades.
    // Runs in FrameStart (InstallAudio adds the hook).
    void Update();

  private:
    struct Fade {
        std::string clip;
        float from = 0.f;      // level when the fade began [0, 1]
        double start = 0.0;    // unscaled s
        float duration = 0.f;  // s
    };

    [[nodiscard]] double Now() const;
    VoiceId StartGroup(std::string_view name, std::optional<Vec3> position, const Object* at, float volume,
                       float pitch);
    void Record(AudioCall call);
    void WarnUnknown(std::string_view kind, std::string_view name);
    [[nodiscard]] float Level(const Fade& fade, bool rising) const;

    World& world_;
    AudioBank bank_;
    std::vector<Voice> voices_;
    VoiceId lastVoice_ = 0;
    std::vector<std::pair<std::string, std::size_t>> nextClip_;  // group -> index of its next clip
    Fade current_;                                               // the current music clip, rising
    std::vector<Fade> fading_;                                   // clips fading out
    float listenerVolume_ = 1.f;                                 // = 1
    std::vector<AudioCall> calls_;
    std::vector<std::pair<int, CallListener>> listeners_;
    int lastListenerId_ = 0;
    std::set<std::string, std::less<>> warned_;  // "<kind>:<name>" already warned about
};

}  // namespace engine
