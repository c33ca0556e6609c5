#pragma once
// `umbravox play`: the session of `umbravox run` in a window. Without a script the world steps on real time
// and the player plays it with keyboard, mouse or gamepad; with one, the script drives it at the fixed
// frame time, as headless, and the window shows it and takes its screenshots.

#include <memory>

#include "apps/umbravox/App.h"

namespace umbravox::play {

// Opens the window on the session; throws app::NoWindow when no window or OpenGL 3.3 context can be had.
std::unique_ptr<app::SessionFrontEnd> MakeWindowFrontEnd(app::Session& session,
                                                         const app::WindowedOptions& windowed, bool scripted);

}  // namespace umbravox::play
