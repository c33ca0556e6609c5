#pragma once
// The `umbravox` command line. Exit status: 0 the run finished and every expectation held; 1 an expectation
// failed; 2 a bad command line, script or data file; 3 no window could be opened (`play`).

#include "apps/umbravox/RunOptions.h"

namespace umbravox::app {

// Plays a session in a window; the program passes it when it was built with the window front end.
using PlayWindowed = int (*)(const RunOptions& options, const WindowedOptions& windowed);

int Main(int argc, char** argv, PlayWindowed playWindowed = nullptr);

}  // namespace umbravox::app
