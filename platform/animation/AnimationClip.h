#pragma once
// What a clip is to the runtime: a length, whether it loops, and events at clip times.
//
// - There is no pose data: a clip is its timing. Animator states and the legacy clip player both play
//   clips and fire their events.
// - An event calls the operation `function` on every component of the animated object that declares it
//   (registry operations), with the argument that fits the operation: stringArg, floatArg, or intArg (an
//   int; for a bool, non-zero is true). Each call is its own dispatch boundary.
// - Events fire once each time the playhead passes their time: once per pass of a looping clip, even
//   when one frame covers several passes; once in all for a clip that does not loop.

#include <string>
#include <vector>

namespace engine {

struct AnimationEvent {
    float time = 0.f;       // = 0 s of clip time, within [0, length]
    std::string function;   // the operation called on the object's components
    std::string stringArg;  // = "": for an operation taking a string
    float floatArg = 0.f;   // = 0: for an operation taking a float
    int intArg = 0;         // = 0: for an operation taking an int or a bool
};

// A clip of the legacy clip player (Animation).
struct AnimationClip {
    std::string name;
    float length = 1.f;  // = 1 s; > 0
    bool loop = false;   // = false; a clip that does not loop stops at its end and raises the end event
    float speed = 1.f;   // = 1; playback rate
    std::vector<AnimationEvent> events;
};

}  // namespace engine
