/*
 * Opens the engine window from the windowed options and hands it to a new WindowFrontEnd, which is
 * hooked to the session at once when a script will drive it.
 */
#include "apps/play/Play.h"

#include "apps/play/WindowFrontEnd.h"
#include "platform/window/Window.h"

namespace umbravox::play {

std::unique_ptr<app::SessionFrontEnd> MakeWindowFrontEnd(app::Session& session,
                                                         const app::WindowedOptions& windowed,
                                                         bool scripted) {
    engine::WindowOptions options;
    options.width = windowed.width;
    options.height = windowed.height;
    options.fullScreen = windowed.fullScreen;
    std::unique_ptr<engine::Window> window;
    try {
        window = std::make_unique<engine::Window>(options);
    } catch (const engine::WindowError& e) {
        // The command line knows this type and gives it its own exit status.
        throw app::NoWindow(e.what());
    }
    auto frontEnd = std::make_unique<WindowFrontEnd>(session, std::move(window), windowed);
    // Hooking up here, before the session starts, lets the window follow the script's frames.
    if (scripted) frontEnd->AttachToScript();
    return frontEnd;
}

}  // namespace umbravox::play
