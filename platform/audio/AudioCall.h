#pragma once
// One call made to the audio middleware, as the transcript and tests see it.
//
// - AudioSystem records every call, whether or not it made a sound (`known` is false for a name the bank does
//   not hold), in the order they were made.
// - ToString gives the transcript's text after "audio ": names are quoted only when they hold spaces or
//   quotes, positions have one decimal, volumes as scripts print numbers:
//     play "Door Open" at Door (1.0, 0.0, 2.0) volume 1
//     play PuzzleOK volume 1
//     play boxHit at (0.0, 1.5, -3.0) volume 1
//     play Nope volume 1 unknown
//     stop 10LoopMotor voices 2
//     music Chase
//     music stop
//     listener volume 0.5
//     source play door_creak at Door (1.0, 0.0, 2.0) volume 1 loop
//     source stop door_creak at Door

#include <optional>
#include <string>

#include "platform/core/Math.h"

namespace engine {

enum class AudioCallKind {
    Play,            // a sound group, flat or positioned
    Stop,            // every voice of a sound group
    Music,           // the playlist switched to a clip
    MusicStop,       // the playlist faded to silence
    ListenerVolume,  // the global listener volume
    SourcePlay,      // an AudioSource played its clip or a one-shot
    SourceStop,      // an AudioSource stopped
};

struct AudioCall {
    AudioCallKind kind = AudioCallKind::Play;
    std::string name;              // group, clip or playlist clip; empty for MusicStop and ListenerVolume
    std::string at;                // the object played at, or the source's object; empty when flat
    std::optional<Vec3> position;  // where a positioned sound started (m, world space)
    float volume = 1.f;            // = 1 // fraction [0, 1] asked for; the new volume for ListenerVolume
    float pitch = 1.f;             // = 1 // shown only when it is not 1
    bool loop = false;             // = false // a source playing in a loop
    bool known = true;             // = true // false: nothing played, the bank lacks the name
    int voices = 0;                // = 0 // Stop: voices stopped
    double time = 0.0;             // s of unscaled time when the call was made
};

[[nodiscard]] std::string ToString(const AudioCall& call);

}  // namespace engine
