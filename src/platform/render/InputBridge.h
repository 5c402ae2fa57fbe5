#pragma once

#include <vector>

#include "platform/engine/Math.h"

union SDL_Event;

namespace engine {
class World;
}

namespace render {

class TouchSticks;

// The window's mouse and keys for the game. The left button (or a finger, which SDL turns into the mouse) is
// the phone's finger: a press on a stick's circle takes the stick, unless a widget that answers presses lies
// there; any other press, its drag and its release go to the pointer, and through the UI layer's event system
// to the same handlers as a finger. Keys are kept, pressed and released, for the game to read.
class InputBridge {
public:
    // Keys that are not characters, beyond every character code; characters come as themselves (letters in
    // lower case).
    static constexpr int kArrowUp = 0x110000;
    static constexpr int kArrowDown = kArrowUp + 1;
    static constexpr int kArrowLeft = kArrowUp + 2;
    static constexpr int kArrowRight = kArrowUp + 3;
    static constexpr int kPageUp = kArrowUp + 4;
    static constexpr int kPageDown = kArrowUp + 5;
    static constexpr int kF12 = kArrowUp + 6;
    static constexpr int kEscape = 27;
    static constexpr int kEnter = '\r';

    struct Key {
        int key = 0;
        bool down = true;  // pressed, else released
        bool repeat = false;
    };

    explicit InputBridge(TouchSticks& sticks) : sticks_(sticks) {}

    // Every event the window has had since the last call; the number of them.
    int Poll(engine::World& world, int windowHeight);
    // Sleeps until an event comes or `seconds` pass (a window with nothing moving idles here).
    static void WaitForEvent(double seconds);
    // One event of the window of that height.
    void Handle(const SDL_Event& event, engine::World& world, int windowHeight);
    // The same for a press, drag and release at window pixels (y down).
    void PointerDown(engine::World& world, engine::Vector2 windowPoint, int windowHeight);
    void PointerMove(engine::World& world, engine::Vector2 windowPoint, int windowHeight);
    void PointerUp(engine::World& world);

    // The keys since the last call, in their order.
    std::vector<Key> TakeKeys();
    bool quitAsked() const { return quit_; }
    // The window changed size since the last call.
    bool TakeResized();

private:
    TouchSticks& sticks_;
    std::vector<Key> keys_;
    bool pointerHeld_ = false;
    bool quit_ = false;
    bool resized_ = false;
};

}  // namespace render
