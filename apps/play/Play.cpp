#include "apps/play/Play.h"

#include <cstdio>
#include <exception>
#include <optional>

#include "apps/play/WindowFrontEnd.h"
#include "apps/umbravox/Script.h"
#include "apps/umbravox/ScriptRunner.h"
#include "apps/umbravox/Session.h"
#include "platform/core/DataError.h"
#include "platform/window/Window.h"

namespace umbravox::play {

namespace {

constexpr int kOk = 0;
constexpr int kBadInput = 2;
constexpr int kNoWindow = 3;

}  // namespace

int Play(const app::RunOptions& options, const app::WindowedOptions& windowed) {
    try {
        std::optional<app::Script> script;
        if (!options.script.empty()) script = app::Script::Load(options.script);
        app::Session session(options);
        engine::WindowOptions windowOptions;
        windowOptions.width = windowed.width;
        windowOptions.height = windowed.height;
        windowOptions.fullScreen = windowed.fullScreen;
        std::optional<engine::Window> window;
        try {
            window.emplace(windowOptions);
        } catch (const engine::WindowError& e) {
            std::fprintf(stderr, "umbravox: no window: %s\n", e.what());
            return kNoWindow;
        }
        WindowFrontEnd frontEnd(session, *window, windowed);
        if (script) frontEnd.AttachToScript();
        session.Start();
        int status = kOk;
        if (script) {
            app::ScriptRunner runner(session, *script);
            status = runner.Run();
        } else {
            frontEnd.RunInteractive();
        }
        session.transcript().Emit("run", status == kOk ? "end" : "end with failed expectations");
        return status;
    } catch (const app::ScriptError& e) {
        std::fprintf(stderr, "umbravox: bad script line: %s\n", e.what());
    } catch (const engine::DataError& e) {
        std::fprintf(stderr, "umbravox: bad data: %s\n", e.what());
    } catch (const std::exception& e) {
        std::fprintf(stderr, "umbravox: %s\n", e.what());
    }
    return kBadInput;
}

}  // namespace umbravox::play
