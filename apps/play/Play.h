#pragma once
// `umbravox play`: the session of `umbravox run` in a window. Without a script the world steps on real time
// and the player plays it with keyboard, mouse or gamepad; with one, the script drives it at the fixed
// frame time, as headless, and the window shows it and takes its screenshots.

#include "apps/umbravox/RunOptions.h"

namespace umbravox::play {

// Exit status as `umbravox run`, and 3 when no window can be opened.
int Play(const app::RunOptions& options, const app::WindowedOptions& windowed);

}  // namespace umbravox::play
