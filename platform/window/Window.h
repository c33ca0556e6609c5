#pragma once
// The desktop window a windowed session draws into: an SDL2 window with an OpenGL 3.3 core context and a
// Dear ImGui context on its SDL2 and OpenGL 3 back ends.
//
// - Who calls it: the windowed front end of the program, once per frame: PollEvents, then the drawing
//   layers (SceneRenderer, WidgetPainter, the overlay) between BeginFrame and EndFrame, then Present.
// - Create throws WindowError when no display or no OpenGL 3.3 context can be had (callers report it; the
//   windowed test skips then). Where no GPU exists, Mesa's software renderer serves.
// - Sizes are drawable pixels (what OpenGL draws into), origin top-left, as SDL reports them.
// - The font is loaded from `fontFile` twice: at `overlayFontPixels` as Dear ImGui's own (the overlay) and
//   at `fontPixels` for the game's labels; a missing file falls back to the built-in font with a warning.

#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

union SDL_Event;
struct SDL_Window;
struct ImFont;

namespace engine {

class WindowError : public std::runtime_error {
  public:
    using std::runtime_error::runtime_error;
};

struct WindowOptions {
    std::string title = "Umbravox";  // = "Umbravox"
    int width = 1280;                // = 1280 px
    int height = 720;                // = 720 px
    bool fullScreen = false;         // = false: a desktop-sized borderless full screen when true
    bool hidden = false;             // = false: never shown (scripted runs that only take screenshots)
    std::filesystem::path fontFile = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
    float fontPixels = 48.f;         // = 48 px: the widgets' atlas size, scaled to each label's font size
    float overlayFontPixels = 16.f;  // = 16 px: the developer overlay's
};

class Window {
  public:
    explicit Window(const WindowOptions& options);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    // Hands every pending event to `handler` after Dear ImGui has seen it. False once the window was asked
    // to close.
    bool PollEvents(const std::function<void(const SDL_Event&)>& handler);
    // Starts a Dear ImGui frame; everything drawn until EndFrame lands in this frame's picture.
    void BeginFrame();
    // Renders Dear ImGui's draw lists over what OpenGL drew.
    void EndFrame();
    void Present();

    [[nodiscard]] int drawableWidth() const { return drawableWidth_; }
    [[nodiscard]] int drawableHeight() const { return drawableHeight_; }
    [[nodiscard]] bool FullScreen() const;
    void SetFullScreen(bool fullScreen);
    // Window size in screen units; the drawable follows at the next PollEvents.
    void SetSize(int width, int height);
    // 0 = off, otherwise on (SDL offers no larger intervals everywhere). False when the driver refused.
    bool SetVsync(int count);
    void SetTitle(const std::string& title);

    // The game's label font (the large one loaded from fontFile, or the built-in one).
    [[nodiscard]] ImFont* font() const { return font_; }
    [[nodiscard]] float fontPixels() const { return fontPixels_; }
    // Whether Dear ImGui wants the keyboard or the mouse this frame (an overlay window has focus).
    [[nodiscard]] bool UiWantsKeyboard() const;
    [[nodiscard]] bool UiWantsMouse() const;

    [[nodiscard]] SDL_Window* handle() const { return window_; }
    // The renderer's name (shows when Mesa's software renderer stands in).
    [[nodiscard]] const std::string& rendererName() const { return rendererName_; }

  private:
    void RefreshDrawableSize();

    SDL_Window* window_ = nullptr;
    void* context_ = nullptr;  // SDL_GLContext
    ImFont* font_ = nullptr;
    float fontPixels_ = 13.f;  // px of the loaded font
    int drawableWidth_ = 0;    // px
    int drawableHeight_ = 0;   // px
    bool imguiReady_ = false;
    std::string rendererName_;
};

}  // namespace engine
