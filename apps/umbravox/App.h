#pragma once
// The `umbravox` command line. Exit status: 0 the run finished and every expectation held; 1 an expectation
// failed; 2 a bad command line, script or data file.

namespace umbravox::app {

int Main(int argc, char** argv);

}  // namespace umbravox::app
