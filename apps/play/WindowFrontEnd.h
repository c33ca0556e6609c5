#pragma once
// Joins a Session to a Window: feeds the window's devices to the world's input, keeps the engine's screen,
// display settings and quality in step with the window, and draws every frame (3D scene, widgets, overlay).
//
// - Interactive (PlayFree): the world steps on the window's real clock (a frame's time capped at
//   kMaxFrameSeconds), at most at the display settings' target frame rate; the engine's screen is the
//   window's size. Ends when the window closes or the game quits. The overlay's command line runs after
//   the frame is shown.
// - Scripted (AttachToScript): the script steps the session; after each frame the window shows it (at most
//   kScriptedDrawRate pictures a real second) and `screenshot NAME` writes DIR/NAME.png. The engine's
//   screen keeps the headless 1920 x 1080 so scripts point at the same pixels; the picture is scaled.
// - The overlay key is the engine button "Developer Overlay" of the bindings (F1 when they lack it).

#include <chrono>
#include <filesystem>
#include <memory>

#include "apps/play/DevOverlay.h"
#include "apps/umbravox/App.h"
#include "apps/umbravox/RunOptions.h"
#include "platform/services/DisplaySettings.h"

namespace engine {
class Window;
class SceneRenderer;
class WidgetPainter;
class DeviceInput;
}  // namespace engine

namespace umbravox::app {
class Session;
}

namespace umbravox::play {

class WindowFrontEnd : public app::SessionFrontEnd {
  public:
    static constexpr float kMaxFrameSeconds = 0.25f;
    static constexpr float kScriptedDrawRate = 30.f;  // pictures per real second

    WindowFrontEnd(app::Session& session, std::unique_ptr<engine::Window> window,
                   const app::WindowedOptions& options);
    ~WindowFrontEnd() override;
    WindowFrontEnd(const WindowFrontEnd&) = delete;
    WindowFrontEnd& operator=(const WindowFrontEnd&) = delete;

    void PlayFree(app::Session& session) override;
    void AttachToScript();

  private:
    using Clock = std::chrono::steady_clock;

    bool PumpEvents(bool feedDevices);
    void FollowDisplaySettings();
    void Draw();
    std::filesystem::path TakeScreenshot(const std::string& name);
    // With --screenshot DIR, `screenshot NAME` (script or overlay) writes DIR/NAME.png.
    void OfferScreenshots();
    void ToggleOverlayOnKey();

    app::Session& session_;
    std::unique_ptr<engine::Window> windowOwner_;
    engine::Window& window_;
    app::WindowedOptions options_;
    std::unique_ptr<engine::SceneRenderer> renderer_;
    std::unique_ptr<engine::WidgetPainter> painter_;
    std::unique_ptr<engine::DeviceInput> devices_;
    DevOverlay overlay_;
    DevOverlay::FrameStats stats_;
    bool interactive_ = false;
    engine::Resolution appliedResolution_;
    bool appliedFullScreen_ = false;
    int appliedVsync_ = -1;
    Clock::time_point lastDraw_{};
};

}  // namespace umbravox::play
