/*
 * Opens an SDL window with an OpenGL context, sets Dear ImGui up on top and brackets each frame's
 * drawing. The constructor builds in dependency order, and the destructor takes the layers down in
 * reverse. PollEvents feeds Dear ImGui first and then the caller, and measures the drawable
 * afterwards; EndFrame uses that size as its viewport. BeginFrame and EndFrame must come in pairs,
 * with Present after them to show the picture.
 */
#include "platform/window/Window.h"

#include <SDL.h>
#include <backends/imgui_impl_opengl3.h>
#include <backends/imgui_impl_sdl.h>
#include <imgui.h>

#include "platform/core/Log.h"
#include "platform/window/internal/Gl.h"

namespace engine {

Window::Window(const WindowOptions& options) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_GAMECONTROLLER | SDL_INIT_EVENTS) != 0)
        throw WindowError(std::string("no display: ") + SDL_GetError());
    // SDL reads these attributes when the window and context are created, so they have to be set
    // before both.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= options.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    if (options.fullScreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               options.width, options.height, flags);
    if (window_ == nullptr) {
        // The text is copied before the clean-up calls, which may replace SDL's error. A
        // constructor that throws never gets its destructor run, so what was opened is released
        // here by hand.
        std::string why = SDL_GetError();
        SDL_Quit();
        throw WindowError("cannot open a window: " + why);
    }
    context_ = SDL_GL_CreateContext(window_);
    if (context_ == nullptr) {
        std::string why = SDL_GetError();
        SDL_DestroyWindow(window_);
        SDL_Quit();
        throw WindowError("no OpenGL 3.3 core context: " + why);
    }
    SDL_GL_MakeCurrent(window_, context_);
    // Needs the context made current above. A null answer leaves the name empty.
    if (const auto* name = reinterpret_cast<const char*>(glGetString(GL_RENDERER))) rendererName_ = name;

    IMGUI_CHECKVERSION();
    ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // the overlay's layout is not worth a file beside the program
    std::error_code ec;
    // With the error_code overload, an unreadable path counts as no file instead of throwing.
    if (std::filesystem::is_regular_file(options.fontFile, ec)) {
        // The first font is Dear ImGui's own (the overlay's); the large one is scaled down per label.
        io.Fonts->AddFontFromFileTTF(options.fontFile.string().c_str(), options.overlayFontPixels);
        font_ = io.Fonts->AddFontFromFileTTF(options.fontFile.string().c_str(), options.fontPixels);
    }
    // On the fallback, fontPixels_ keeps its default of 13, the pixel size of Dear ImGui's
    // built-in font.
    if (font_ != nullptr) {
        fontPixels_ = options.fontPixels;
    } else {
        Log::Warning("Window: no font at " + options.fontFile.string() + ", the built-in one is used");
        font_ = io.Fonts->AddFontDefault();
    }
    ImGui_ImplSDL2_InitForOpenGL(window_, context_);
    ImGui_ImplOpenGL3_Init("#version 330 core");
    imguiReady_ = true;
    RefreshDrawableSize();
}

Window::~Window() {
    // The OpenGL back end frees its GL objects while the context still exists, so this comes
    // before the context is deleted.
    if (imguiReady_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext();
    }
    SDL_GL_DeleteContext(context_);
    SDL_DestroyWindow(window_);
    SDL_Quit();
}

void Window::RefreshDrawableSize() {
    SDL_GL_GetDrawableSize(window_, &drawableWidth_, &drawableHeight_);
    // A size of 0 x 0 becomes 1 x 1, so dividing by either side is always possible.
    if (drawableWidth_ < 1) drawableWidth_ = 1;
    if (drawableHeight_ < 1) drawableHeight_ = 1;
}

bool Window::PollEvents(const std::function<void(const SDL_Event&)>& handler) {
    bool open = true;
    SDL_Event event;
    while (SDL_PollEvent(&event) != 0) {
        ImGui_ImplSDL2_ProcessEvent(&event);
        // A close request does not end the loop: the remaining events are still drained and handed
        // on.
        if (event.type == SDL_QUIT) open = false;
        if (event.type == SDL_WINDOWEVENT && event.window.event == SDL_WINDOWEVENT_CLOSE) open = false;
        if (handler) handler(event);
    }
    RefreshDrawableSize();
    return open;
}

void Window::BeginFrame() {
    // Both back ends go first, because ImGui::NewFrame uses the display size, time and input they
    // supply.
    ImGui_ImplOpenGL3_NewFrame();
    ImGui_ImplSDL2_NewFrame();
    ImGui::NewFrame();
}

void Window::EndFrame() {
    ImGui::Render();
    glViewport(0, 0, drawableWidth_, drawableHeight_);
    ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

void Window::Present() {
    SDL_GL_SwapWindow(window_);
}

bool Window::FullScreen() const {
    // SDL's desktop full-screen value contains this bit, so either kind of full screen counts.
    return (SDL_GetWindowFlags(window_) & SDL_WINDOW_FULLSCREEN) != 0;
}

void Window::SetFullScreen(bool fullScreen) {
    if (fullScreen == FullScreen()) return;
    if (SDL_SetWindowFullscreen(window_, fullScreen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0) != 0)
        Log::Warning(std::string("Window: full screen refused: ") + SDL_GetError());
}

void Window::SetSize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
}

bool Window::SetVsync(int count) {
    // Any count above 0 becomes 1 and the rest become 0: 2 asks for 1, -1 asks for 0.
    return SDL_GL_SetSwapInterval(count > 0 ? 1 : 0) == 0;
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(window_, title.c_str());
}

bool Window::UiWantsKeyboard() const {
    return ImGui::GetIO().WantCaptureKeyboard;
}

bool Window::UiWantsMouse() const {
    return ImGui::GetIO().WantCaptureMouse;
}

}  // namespace engine
