/*
 * Parses the command line, then runs one session and turns its outcome into the process's exit
 * status. Main binds the options of both subcommands to shared variables, copies them into
 * RunOptions after parsing and calls RunSession, with a front end for play and without one for
 * run. RunSession picks who steps the session: a script if there is one, otherwise the front end,
 * otherwise a fixed number of frames. Expected failures are reported there; other exceptions reach
 * the handler at the end of Main.
 */
#include "apps/umbravox/App.h"

#include <CLI/CLI.hpp>
#include <cstdio>
#include <exception>
#include <vector>

#include "apps/umbravox/RunOptions.h"
#include "apps/umbravox/Script.h"
#include "apps/umbravox/ScriptRunner.h"
#include "apps/umbravox/Session.h"
#include "apps/umbravox/Version.h"
#include "platform/core/DataError.h"
#include "platform/core/TextParse.h"

namespace umbravox::app {
namespace {

// The help footers of run and play spell out these numbers, so the constants and the text must
// change together.
constexpr int kOk = 0;
constexpr int kExpectationFailed = 1;
constexpr int kBadInput = 2;
constexpr int kNoWindow = 3;

const char* kTranscriptHelp =
    "Transcript: one event a line, 't=<game seconds> f=<frame> <kind> <details>'. Kinds: run, script, "
    "log.info, log.warning, log.error, text, show, hide, sound, music, scene, pref, ads, service, keyboard, "
    "timescale, state, print, expect, screenshot. See docs/transcript.md.";

// With `makeFrontEnd` the session is shown (and, without a script, played) by the front end it makes.
int RunSession(const RunOptions& options, MakeFrontEnd makeFrontEnd, const WindowedOptions& windowed) {
    try {
        std::optional<Script> script;
        // Loaded before the session is built, so a bad script ends the run before a world is made
        // or a window opened.
        if (!options.script.empty()) script = Script::Load(options.script);
        Session session(options);
        // Declared after the session so that it is destroyed first: the window front end's
        // destructor still calls the session to remove its callbacks.
        std::unique_ptr<SessionFrontEnd> frontEnd;
        // Made before Start, so that a scripted front end has its callbacks in place when the
        // session begins.
        if (makeFrontEnd != nullptr) frontEnd = makeFrontEnd(session, windowed, script.has_value());
        session.Start();
        int status = kOk;
        // The script comes first even when there is a front end, which then follows through its
        // callbacks and PlayFree is not called.
        if (script) {
            ScriptRunner runner(session, *script);
            status = runner.Run();
        } else if (frontEnd) {
            frontEnd->PlayFree(session);
        } else {
            session.StepFrames(session.FramesFor(options.seconds));
        }
        // Reached when the run ends without an exception, so a transcript lacking this event
        // belongs to a run that was cut short.
        session.transcript().Emit("run", status == kOk ? "end" : "end with failed expectations");
        return status;
    } catch (const ScriptError& e) {
        std::fprintf(stderr, "umbravox: bad script line: %s\n", e.what());
    } catch (const engine::DataError& e) {
        std::fprintf(stderr, "umbravox: bad data: %s\n", e.what());
    } catch (const NoWindow& e) {
        std::fprintf(stderr, "umbravox: no window: %s\n", e.what());
        // Returns here because the two handlers above share the return below, which gives the
        // status for bad input.
        return kNoWindow;
    }
    return kBadInput;
}

}  // namespace

int Main(int argc, char** argv, MakeFrontEnd makeFrontEnd) {
    CLI::App app{std::string("umbravox ") + Version() + ": a first-person horror adventure on a night train"};
    // Allows no subcommand at all, so a bare call gets through parsing and is answered with the
    // full help further down.
    app.require_subcommand(0, 1);
    app.set_version_flag("--version", Version());
    app.footer(
        "Run 'umbravox run --help' for the headless session, its script language and its transcript, "
        "'umbravox play --help' for the window.");

    RunOptions options;
    WindowedOptions windowed;
    // CLI11 keeps references to these variables and writes to them during parsing, so they must
    // live until app.parse has returned.
    std::string dataDir, script, prefs, transcript;
    std::uint64_t seed = 0;
    // Holds one seed option per subcommand. Both write to the same variable, and the options
    // themselves are kept because the number alone cannot tell a given 0 from no seed.
    std::vector<CLI::Option*> seedOpts;
    // What `run` and `play` share: the same data, scene, preferences, language, seed and script.
    auto addShared = [&](CLI::App* sub) {
        sub->add_option("--data", dataDir,
                        "Data folder (default: $UVX_DATA_DIR, ./data, then the built-in one)");
        sub->add_option("--scene", options.scene, "Scene to start (default: the project's first scene)");
        sub->add_option("--script", script, "Script to play; the run ends when it ends")
            ->check(CLI::ExistingFile);
        sub->add_option("--fps", options.fps, "Frames per game second (scripted runs)")
            ->default_val(60)
            ->check(CLI::Range(1, 1000));
        seedOpts.push_back(
            sub->add_option("--seed", seed, "Seed of the random source (default: fresh, printed)"));
        sub->add_option("--prefs", prefs, "Preference file to use instead of the user's");
        sub->add_option("--lang", options.language, "Language by name or code (English, en, Spanish, es)");
        sub->add_option("--transcript", transcript, "Also write the transcript to this file");
        sub->add_flag("--quiet", options.quiet, "Do not print the transcript");
    };

    CLI::App* run = app.add_subcommand("run",
                                       "Play a headless session: load the data, run frames at a fixed "
                                       "frame time, feed input from a script, print a transcript.");
    addShared(run);
    run->add_option("--seconds", options.seconds, "Game seconds to run without a script (0 to 86400)")
        ->default_val(60)
        ->transform(CLI::Validator(
            [](std::string& text) -> std::string {
                // CLI11 takes an empty result as accepted and any other text as the error message.
                // So "abc" is refused with the parser's reason, "-5" with the allowed range, and
                // "90" passes with its text unchanged.
                double seconds = 0;
                std::string why;
                if (!engine::ParseNumber(text, seconds, &why)) return "'" + text + "' is " + why;
                if (seconds < 0 || seconds > kMaxRunSeconds)
                    return "'" + text + "' is not from 0 to " +
                           std::to_string(static_cast<int>(kMaxRunSeconds));
                return {};
            },
            "SECONDS"));
    // The command list comes from ScriptRunner itself, while the notes on OBJECT, COMPONENT, FIELD
    // and OP are written here and need updating by hand.
    run->footer(
        std::string("Script commands (one a line, # starts a comment, \"quoted strings\"):\n") +
        ScriptRunner::Reference() +
        "  OBJECT is a path of names from a root (Player/Eyes) or * for the one object carrying COMPONENT;\n"
        "  COMPONENT '.' means the object itself (active, layer, position); FIELD may be dotted "
        "(dias.text).\n  OP is one of == != < <= > >= contains.\n\n" +
        kTranscriptHelp +
        "\n\nExit status: 0 done and every expectation held, 1 an expectation failed, 2 a bad command "
        "line, script or data file.\n");

    CLI::App* play = app.add_subcommand("play",
                                        "Play in a window: the same world and frame as 'run', on real time, "
                                        "drawn with OpenGL, played with keyboard, mouse or gamepad.");
    addShared(play);
    // These options exist for play alone; run passes the same struct along, but with no front end
    // nothing in RunSession uses it.
    play->add_option("--width", windowed.width, "Window width in pixels")
        ->default_val(1280)
        ->check(CLI::Range(1, kMaxWindowSide));
    play->add_option("--height", windowed.height, "Window height in pixels")
        ->default_val(720)
        ->check(CLI::Range(1, kMaxWindowSide));
    play->add_flag("--fullscreen", windowed.fullScreen, "Fill the screen");
    play->add_option("--screenshot", windowed.screenshotDir,
                     "Folder for the PNG of each 'screenshot NAME' command of the script");
    play->footer(
        "Keys, mouse and gamepad: see README.md (How to play); the bindings are data/input/bindings.json.\n"
        "With --script the script drives the session at a fixed frame time, as 'run' does, and the window "
        "shows it.\n\nExit status: as 'run', and 3 when no window can be opened (no display, no OpenGL "
        "3.3).\n");

    // The order of the handlers matters: CLI11's help and version signals derive from ParseError,
    // so the general handler would otherwise catch them and return 2 for a plain --help.
    try {
        app.parse(argc, argv);
    } catch (const CLI::CallForHelp& e) {
        return app.exit(e);
    } catch (const CLI::CallForVersion& e) {
        return app.exit(e);
    } catch (const CLI::ParseError& e) {
        // Called to print the message; CLI11's own error code is dropped so that all command-line
        // errors share status 2.
        app.exit(e);
        return kBadInput;
    }
    // No subcommand counts as a bad command line: the help goes to standard output, but the status
    // is 2.
    if (!run->parsed() && !play->parsed()) {
        std::printf("%s", app.help().c_str());
        return kBadInput;
    }
    options.dataDir = dataDir;
    options.script = script;
    options.prefs = prefs;
    options.transcript = transcript;
    // At most one subcommand was parsed, so at most one of these options has a count. With neither
    // given, options.seed stays unset, and --seed 0 still counts as a chosen seed.
    for (CLI::Option* seedOpt : seedOpts)
        if (seedOpt->count() > 0) options.seed = seed;
    try {
        // Passing no front end keeps run headless even in a build that has a window.
        if (!play->parsed()) return RunSession(options, nullptr, windowed);
        // Checked after parsing, so play's help and its option errors work in a build without a
        // window too.
        if (makeFrontEnd == nullptr) {
            std::fprintf(stderr, "umbravox: this build has no window (SDL2, OpenGL or Dear ImGui missing)\n");
            return kNoWindow;
        }
        return RunSession(options, makeFrontEnd, windowed);
    } catch (const std::exception& e) {
        // Takes what RunSession does not handle itself, such as the runtime_error for a world
        // without an input system.
        std::fprintf(stderr, "umbravox: %s\n", e.what());
        return kBadInput;
    }
    (void)kExpectationFailed;
}

}  // namespace umbravox::app
