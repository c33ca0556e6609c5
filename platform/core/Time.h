#pragma once
// The clocks of a World. Read them through World::time().

namespace engine {

// Delays are floats and clocks doubles, so a delay of N frames' worth of time may fall a hair short of
// the clock: due checks allow this much slack (s).
inline constexpr double kTimeTolerance = 1e-6;

struct Time {
    float deltaTime = 0.f;            // s, scaled; the fixed step inside fixed updates
    float unscaledDeltaTime = 0.f;    // s
    double time = 0.0;                // s of scaled time since the world started
    double unscaledTime = 0.0;        // s of real time since the world started
    double fixedTime = 0.0;           // s of scaled time at the current fixed step
    float timeScale = 1.f;            // = 1; 0 freezes scaled time (menus, ads); set via World::SetTimeScale
    float fixedDeltaTime = 0.02f;     // = 0.02 s per fixed step
    float maximumDeltaTime = 0.333f;  // = 0.333 s: a longer frame is cut to this for scaled time
    long long frameCount = 0;         // frames started so far; the current frame's number
    bool inFixedStep = false;         // true during fixed updates and the physics step
};

}  // namespace engine
