#pragma once
// Runs the umbravox program in-process, as a shell would, for the program's tests.

#include <string>
#include <vector>

namespace umbravox::app::testing {

struct ProgramRun {
    int status = 0;          // the exit status Main returned
    std::string errors;      // what it wrote to standard error
    std::string transcript;  // the --transcript file's contents (empty when none was asked for)
};

// `args` without the program name; `transcriptFile` is read back after the run when not empty.
ProgramRun RunProgram(std::vector<std::string> args, const std::string& transcriptFile = {});

}  // namespace umbravox::app::testing
