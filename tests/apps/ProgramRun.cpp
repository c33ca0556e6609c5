/*
 * Calls the program's Main in this process with a built argument vector, and hands back its exit
 * status, its captured standard error and, if a file was named, that file's text.
 */
#include "tests/apps/ProgramRun.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "apps/umbravox/App.h"

namespace umbravox::app::testing {

ProgramRun RunProgram(std::vector<std::string> args, const std::string& transcriptFile) {
    args.insert(args.begin(), "umbravox");
    std::vector<char*> argv;
    // These pointers lead into the strings of `args`, so the program name is inserted first and
    // `args` stays untouched until Main returns.
    for (auto& a : args)
        argv.push_back(a.data());
    ProgramRun run;
    ::testing::internal::CaptureStderr();
    run.status = Main(static_cast<int>(argv.size()), argv.data());
    run.errors = ::testing::internal::GetCapturedStderr();
    if (!transcriptFile.empty()) {
        // A file that cannot be opened leaves the transcript empty.
        std::ifstream in(transcriptFile);
        std::stringstream ss;
        ss << in.rdbuf();
        run.transcript = ss.str();
    }
    return run;
}

}  // namespace umbravox::app::testing
