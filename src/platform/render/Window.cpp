#include "platform/render/Window.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <cstdlib>

namespace render {

namespace {

bool Named(const char* variable) {
    const char* v = std::getenv(variable);
    return v && *v;
}

// SDL and SDL_ttf stay up for the process once a window was opened: a second window (tests) reuses them.
bool StartSdl(std::string& error) {
    static bool started = false;
    if (started) return true;
    // The window's pixels are the software renderer's surface: no GL context behind it, on any driver.
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        error = std::string("SDL could not start its video: ") + SDL_GetError();
        return false;
    }
    if (TTF_Init() != 0) {
        error = std::string("SDL_ttf could not start: ") + TTF_GetError();
        return false;
    }
    started = true;
    return true;
}

}  // namespace

std::string Window::DisplayProblem() {
    if (Named("DISPLAY") || Named("WAYLAND_DISPLAY") || Named("SDL_VIDEODRIVER")) return "";
    return "no display to open a window on (neither DISPLAY nor WAYLAND_DISPLAY is set); run it in a desktop "
           "session, or set SDL_VIDEODRIVER=offscreen to draw without one";
}

std::unique_ptr<Window> Window::Open(const std::string& title, int width, int height, std::string& error) {
    if (!StartSdl(error)) return nullptr;
    SDL_Window* window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_UNDEFINED, SDL_WINDOWPOS_UNDEFINED,
                                          width, height, SDL_WINDOW_RESIZABLE);
    if (!window) {
        error = std::string("SDL could not open a window: ") + SDL_GetError();
        return nullptr;
    }
    // The software renderer draws the same pixels on every machine, with or without a display.
    SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer) {
        error = std::string("SDL could not draw in the window: ") + SDL_GetError();
        SDL_DestroyWindow(window);
        return nullptr;
    }
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    return std::unique_ptr<Window>(new Window(window, renderer));
}

Window::Window(SDL_Window* window, SDL_Renderer* renderer) : window_(window), renderer_(renderer) {
    UpdateSize();
}

Window::~Window() {
    SDL_DestroyRenderer(renderer_);
    SDL_DestroyWindow(window_);
}

void Window::UpdateSize() {
    SDL_GetRendererOutputSize(renderer_, &width_, &height_);
}

void Window::Resize(int width, int height) {
    SDL_SetWindowSize(window_, width, height);
    // The software renderer draws into the window's surface, which follows the new size.
    SDL_RenderSetViewport(renderer_, nullptr);
    UpdateSize();
}

void Window::Present() {
    SDL_RenderPresent(renderer_);
}

std::vector<std::uint8_t> Window::ReadRgb() const {
    std::vector<std::uint8_t> rgb(static_cast<size_t>(width_) * static_cast<size_t>(height_) * 3);
    if (rgb.empty() ||
        SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGB24, rgb.data(), width_ * 3) != 0)
        return {};
    return rgb;
}

}  // namespace render
