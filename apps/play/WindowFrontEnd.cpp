/*
 * Runs a session in a window in one of two ways: PlayFree owns the loop and steps the world
 * itself, while AttachToScript leaves the stepping to the script and draws from a frame observer.
 * Both share the same helpers in the same order: pump events, follow the display settings, draw,
 * present. Draw fills the back buffer but does not show it, which leaves TakeScreenshot room to
 * read the picture first. The applied* fields remember what was last passed to the window, so that
 * only changes reach it.
 */
#include "apps/play/WindowFrontEnd.h"

#include <SDL.h>
#include <imgui.h>

#include <algorithm>
#include <stdexcept>
#include <thread>

#include "apps/umbravox/Session.h"
#include "platform/core/World.h"
#include "platform/input/InputSystem.h"
#include "platform/render/QualitySettings.h"
#include "platform/render/Screen.h"
#include "platform/services/Services.h"
#include "platform/window/DeviceInput.h"
#include "platform/window/SceneRenderer.h"
#include "platform/window/Screenshot.h"
#include "platform/window/WidgetPainter.h"
#include "platform/window/Window.h"

namespace umbravox::play {

namespace {

constexpr const char* kOverlayButton = "Developer Overlay";
constexpr const char* kOverlayKey = "F1";
// Lights drawn per quality level ("Low" to "Ultra").
constexpr int kLightsByQuality[] = {2, 4, 8, 8};

// Turns a missing input system into an exception, so callers can use the reference without a
// check. The constructor calls it too, so such a world fails before the first frame.
engine::InputSystem& InputOf(app::Session& session) {
    auto* input = session.world().GetSystem<engine::InputSystem>();
    if (input == nullptr) throw std::runtime_error("the input system is not installed");
    return *input;
}

}  // namespace

// The reference window_ is bound through windowOwner_, because the parameter is empty after the
// move. This relies on windowOwner_ being declared before window_ in the class.
WindowFrontEnd::WindowFrontEnd(app::Session& session, std::unique_ptr<engine::Window> window,
                               const app::WindowedOptions& options)
    : session_(session), windowOwner_(std::move(window)), window_(*windowOwner_), options_(options) {
    renderer_ = std::make_unique<engine::SceneRenderer>();
    painter_ = std::make_unique<engine::WidgetPainter>(window_.font());
    devices_ = std::make_unique<engine::DeviceInput>(InputOf(session_));
    stats_.renderer = window_.rendererName();
    // Only the game's own changes move the window; the headless defaults it starts with do not.
    if (const auto* services = session_.world().GetSystem<engine::Services>()) {
        appliedResolution_ = services->display.CurrentResolution();
        appliedFullScreen_ = services->display.FullScreen();
    }
}

WindowFrontEnd::~WindowFrontEnd() {
    // Both callbacks capture this, and the session outlives the front end in RunSession, so they
    // are cleared before anything they use goes away.
    session_.SetFrameObserver(nullptr);
    session_.SetScreenshotTaker(nullptr);
    // The drawing layers hold OpenGL objects of the window's context: they go first.
    overlay_.visible = false;
    renderer_.reset();
    painter_.reset();
}

// Returns false when the window should close, which ends PlayFree and makes a scripted run throw.
// The mapping from drawable pixels to session pixels is renewed on each call, since the window may
// have been resized.
bool WindowFrontEnd::PumpEvents(bool feedDevices) {
    const engine::Vec2 screen = session_.ScreenSize();
    devices_->SetScreenMapping(
        {static_cast<float>(window_.drawableWidth()), static_cast<float>(window_.drawableHeight())}, screen);
    // The interface can claim keyboard or mouse just while the overlay is showing; with it hidden,
    // the game gets the input even if the interface still reports a claim.
    const bool keyboardBlocked = overlay_.visible && window_.UiWantsKeyboard();
    const bool mouseBlocked = overlay_.visible && window_.UiWantsMouse();
    return window_.PollEvents([&](const SDL_Event& event) {
        if (feedDevices) devices_->Handle(event, keyboardBlocked, mouseBlocked);
    });
}

void WindowFrontEnd::FollowDisplaySettings() {
    engine::World& world = session_.world();
    auto* services = world.GetSystem<engine::Services>();
    if (services != nullptr) {
        engine::DisplaySettings& display = services->display;
        // The settings are compared with the last applied values, not with the window, so a window
        // resized by the user is not pulled back to the old setting.
        if (display.CurrentResolution() != appliedResolution_ || display.FullScreen() != appliedFullScreen_) {
            appliedResolution_ = display.CurrentResolution();
            appliedFullScreen_ = display.FullScreen();
            window_.SetFullScreen(appliedFullScreen_);
            // In full screen the new resolution is recorded but not sent as a window size. Leaving
            // full screen changes the flag, which brings the code here again and applies the size
            // then.
            if (!appliedFullScreen_) window_.SetSize(appliedResolution_.width, appliedResolution_.height);
        }
        if (display.VsyncCount() != appliedVsync_) {
            appliedVsync_ = display.VsyncCount();
            window_.SetVsync(appliedVsync_);
        }
    }
    if (const auto* quality = world.GetSystem<engine::QualitySettings>()) {
        // Keeps the index inside the four-entry table: level -1 draws 2 lights, level 7 draws 8.
        const int level = std::clamp(quality->level(), 0, 3);
        renderer_->maxLights = kLightsByQuality[level];
    }
    if (interactive_) {
        if (auto* screen = world.GetSystem<engine::Screen>();
            screen != nullptr &&
            (screen->width() != window_.drawableWidth() || screen->height() != window_.drawableHeight()))
            screen->SetResolution(window_.drawableWidth(), window_.drawableHeight());
    }
    if (const auto* input = world.GetSystem<engine::InputSystem>())
        SDL_ShowCursor(input->cursorVisible() ? SDL_ENABLE : SDL_DISABLE);
}

// Runs after the step and before Draw, so a key press shows or hides the overlay in the same
// frame's picture.
void WindowFrontEnd::ToggleOverlayOnKey() {
    const engine::InputSystem& input = InputOf(session_);
    const bool pressed =
        input.HasButton(kOverlayButton) ? input.GetButtonDown(kOverlayButton) : input.GetKeyDown(kOverlayKey);
    if (pressed) overlay_.visible = !overlay_.visible;
}

void WindowFrontEnd::Draw() {
    engine::World& world = session_.world();
    window_.BeginFrame();
    // The order gives the layering: the scene first, then the widgets in ImGui's background list,
    // which lies behind ImGui's windows, and the overlay last. The scene is sized in drawable
    // pixels but the widgets in ImGui's display units, and the two differ on high-density screens.
    renderer_->Draw(world, window_.drawableWidth(), window_.drawableHeight(), overlay_.DebugLines(world));
    stats_.triangles = renderer_->lastTriangleCount();
    const ImVec2 display = ImGui::GetIO().DisplaySize;
    painter_->Paint(world, *ImGui::GetBackgroundDrawList(), session_.ScreenSize(), {display.x, display.y});
    overlay_.Draw(session_, stats_);
    window_.EndFrame();
}

// Draws a fresh frame instead of reusing the last one, so the picture shows the current world even
// when the scripted draw rate skipped recent frames.
std::filesystem::path WindowFrontEnd::TakeScreenshot(const std::string& name) {
    const std::filesystem::path file = options_.screenshotDir / (name + ".png");
    const bool overlay = overlay_.visible;
    overlay_.visible = false;  // the picture shows the game, not the tools
    Draw();
    overlay_.visible = overlay;
    // The pixels must be read before Present, since the back buffer's contents are undefined after
    // a swap.
    const std::string problem = engine::SaveFramePng(file, window_.drawableWidth(), window_.drawableHeight());
    window_.Present();
    lastDraw_ = Clock::now();
    // Thrown last, so a failed save still leaves the overlay restored and the frame shown.
    if (!problem.empty()) throw std::runtime_error(problem);
    return file;
}

void WindowFrontEnd::AttachToScript() {
    interactive_ = false;
    FollowDisplaySettings();
    session_.SetFrameObserver([this] {
        // Events are pumped after every scripted frame, even those not drawn, to keep the window
        // responsive. Passing false keeps the user's devices out of the script's input.
        if (!PumpEvents(false)) throw std::runtime_error("the window was closed");
        FollowDisplaySettings();
        const auto now = Clock::now();
        // One picture per 1/30 s, about 33 ms: with frames arriving every 5 ms, the seventh after
        // a drawn one, at 35 ms, is the next drawn.
        if (now - lastDraw_ < std::chrono::duration<float>(1.f / kScriptedDrawRate)) return;
        lastDraw_ = now;
        Draw();
        window_.Present();
    });
    OfferScreenshots();
}

void WindowFrontEnd::OfferScreenshots() {
    if (!options_.screenshotDir.empty())
        session_.SetScreenshotTaker([this](const std::string& name) { return TakeScreenshot(name); });
}

void WindowFrontEnd::PlayFree(app::Session& /*session*/) {
    interactive_ = true;
    engine::World& world = session_.world();
    if (auto* services = world.GetSystem<engine::Services>()) {
        // The display settings start from the window as it opened. Setting the applied values to
        // the same pair keeps the next FollowDisplaySettings from treating this as a change made
        // by the game.
        appliedResolution_ = {window_.drawableWidth(), window_.drawableHeight()};
        appliedFullScreen_ = window_.FullScreen();
        services->display.SetResolution(appliedResolution_, appliedFullScreen_);
    }
    OfferScreenshots();  // the overlay's command line may take them
    auto last = Clock::now();
    while (!session_.QuitRequested()) {
        if (!PumpEvents(true)) break;
        FollowDisplaySettings();
        const auto now = Clock::now();
        // A stall of 2 s advances the game by just 0.25 s, so one long frame cannot become a huge
        // step.
        const float dt = std::clamp(std::chrono::duration<float>(now - last).count(), 0.f, kMaxFrameSeconds);
        last = now;
        session_.StepBy(dt);
        ToggleOverlayOnKey();
        Draw();
        window_.Present();
        overlay_.RunPending(session_);

        stats_.frameSeconds = dt;
        // A moving average that takes the first sample whole: at 60 fps, one frame of 0.02 s gives
        // 57 + 2.5 = 59.5. The check on dt avoids dividing by zero.
        if (dt > 0.f) stats_.fps = stats_.fps <= 0.f ? 1.f / dt : stats_.fps * 0.95f + 0.05f / dt;
        const auto* services = world.GetSystem<engine::Services>();
        const int target = services != nullptr ? services->display.TargetFrameRate() : -1;
        if (target > 0) {
            // The deadline counts from the start of the frame, so work already done is part of it:
            // at a target of 60, a frame that took 10 ms sleeps about 6.7 ms. A deadline already
            // past returns at once.
            const auto due = now + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(1.0 / target));
            std::this_thread::sleep_until(due);
        }
    }
}

}  // namespace umbravox::play
