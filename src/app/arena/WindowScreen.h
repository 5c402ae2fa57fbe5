#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "app/arena/HitWatch.h"
#include "app/arena/ItemKeys.h"
#include "app/arena/KeyboardSticks.h"
#include "platform/render/InputBridge.h"
#include "platform/render/Painter.h"
#include "platform/render/TouchSticks.h"
#include "platform/render/UiRenderer.h"
#include "platform/render/Window.h"

namespace engine {
class World;
}

namespace arena {

// The game in a window: the battle from its camera under the UI layer, the touch sticks on the battle screen,
// the mouse as the finger, and the keys: W A S D and the arrows push the sticks while held, 1-9 press the
// item buttons (a bomb or rocket aims with the arrows and goes on Enter or its key again), Esc closes the top
// dialog or opens the match's settings, F12 saves a screenshot.
class WindowScreen {
public:
    // Frames in a battle and wherever something moves; a menu left alone draws at the idle rate, and wakes at
    // the next input.
    static constexpr float kFrameTime = 1.0f / 60;
    static constexpr float kIdleFrameTime = 0.25f;
    static constexpr double kIdleAfterSeconds = 1;
    // How long a message (a screenshot saved, an item that cannot be used) stays.
    static constexpr double kMessageSeconds = 3;

    static std::unique_ptr<WindowScreen> Open(int width, int height, std::string& error);

    // The window's events since the last frame, turned into the finger, the sticks and the keys' actions;
    // false when the person closed the window.
    bool Pump(engine::World& world, double now);
    // Draws the world as it is now, with `notices` over it; shown by Present.
    void Draw(engine::World& world, const std::vector<std::string>& notices, double now);
    void Present() { window_->Present(); }
    // How long the next frame waits: the idle rate in a menu nobody touched for a while.
    float NextFrameTime(double now) const;
    // Sleeps up to `seconds` unless input comes.
    static void WaitForInput(double seconds) { render::InputBridge::WaitForEvent(seconds); }

    // Writes what the window shows; "" when written, else why not.
    std::string Screenshot(const std::filesystem::path& file) const;
    // The file F12 writes: arena-N.png in the current folder, the first N not taken.
    static std::filesystem::path NextScreenshotFile();

    render::Window& window() { return *window_; }
    render::InputBridge& input() { return bridge_; }
    bool inBattle() const { return inBattle_; }

private:
    explicit WindowScreen(std::unique_ptr<render::Window> window);
    void Key(engine::World& world, const render::InputBridge::Key& key, double now);
    void ItemKey(engine::World& world, int number, double now);
    void Escape(engine::World& world);
    // Whether a screen above the battle's lies over a stick's centre.
    bool SticksCovered(engine::World& world, int height) const;
    void Say(std::string text, double now);

    std::unique_ptr<render::Window> window_;
    render::Painter painter_;
    render::UiRenderer ui_;
    render::TouchSticks touch_;
    render::InputBridge bridge_;
    KeyboardSticks keys_;
    HitWatch hits_;
    std::set<int> held_;  // stick keys down now
    std::optional<ItemKeys::Use> aiming_;
    bool inBattle_ = false;
    double lastInput_ = 0;
    std::string message_;
    double messageUntil_ = 0;
};

}  // namespace arena
