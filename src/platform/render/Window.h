#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

struct SDL_Window;
struct SDL_Renderer;

namespace render {

// One SDL window with its software renderer. SDL falls back to its offscreen driver when no display is
// there, so DisplayProblem() is asked first; SDL_VIDEODRIVER=offscreen (tests, screenshots) opens a window
// that draws into memory only.
class Window {
public:
    // The phone's screen the UI layer is laid out for.
    static constexpr int kDeviceWidth = 1280;
    static constexpr int kDeviceHeight = 720;

    // "" when a display or a video driver is named in the environment, else what to do.
    static std::string DisplayProblem();

    // The window, or none with `error` saying why.
    static std::unique_ptr<Window> Open(const std::string& title, int width, int height, std::string& error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    SDL_Renderer* renderer() const { return renderer_; }
    int width() const { return width_; }
    int height() const { return height_; }
    // The drawing size now (after the person resized the window).
    void UpdateSize();
    void Resize(int width, int height);
    void Present();

    // What the last frame drew, as rows of RGB bytes from the top; empty when it cannot be read.
    std::vector<std::uint8_t> ReadRgb() const;

private:
    Window(SDL_Window* window, SDL_Renderer* renderer);

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    int width_ = 0;
    int height_ = 0;
};

}  // namespace render
