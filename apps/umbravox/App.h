#pragma once
// The `umbravox` command line. Exit status: 0 the run finished and every expectation held; 1 an expectation
// failed; 2 a bad command line, script or data file; 3 no window could be opened (`play`).

#include <memory>
#include <stdexcept>

#include "apps/umbravox/RunOptions.h"

namespace umbravox::app {

class Session;

// What shows a session besides the headless clock: the window of `umbravox play`.
class SessionFrontEnd {
  public:
    virtual ~SessionFrontEnd() = default;
    // Plays the session without a script until the player leaves or the game quits.
    virtual void PlayFree(Session& session) = 0;
};

// A front end that cannot show the session (no display, no OpenGL).
class NoWindow : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

// Made once the session exists and before its first scene loads; destroyed before the session. Throws
// NoWindow. `scripted`: a script will drive the session.
using MakeFrontEnd = std::unique_ptr<SessionFrontEnd> (*)(Session& session, const WindowedOptions& windowed,
                                                          bool scripted);

// `makeFrontEnd` is what the program passes when it was built with the window; `play` needs it.
int Main(int argc, char** argv, MakeFrontEnd makeFrontEnd = nullptr);

}  // namespace umbravox::app
