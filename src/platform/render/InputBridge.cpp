/*
 * Drains SDL's events and turns them into presses, stick movements, keys and flags for the game.
 * Each left press goes either to an on-screen stick or to the engine's pointer, and later moves
 * and the release follow the one that took it. Keys and the resize flag gather here until their
 * Take method collects and clears them. WaitForEvent only looks at the queue, so Poll must follow
 * to handle what it found.
 */
#include "platform/render/InputBridge.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <utility>

#include "platform/engine/Input.h"
#include "platform/engine/World.h"
#include "platform/render/TouchSticks.h"
#include "platform/sticks/StickKit.h"
#include "platform/ui/EventSystem.h"
#include "platform/ui/IPointerClickHandler.h"
#include "platform/ui/IPointerDownHandler.h"

namespace render {

namespace {

constexpr Uint32 kIdleLookMs = 10;

// clang-format off
constexpr std::array<std::pair<SDL_Keycode, int>, 8> kNamedKeys{{
    {SDLK_UP, InputBridge::kArrowUp},
    {SDLK_DOWN, InputBridge::kArrowDown},
    {SDLK_LEFT, InputBridge::kArrowLeft},
    {SDLK_RIGHT, InputBridge::kArrowRight},
    {SDLK_PAGEUP, InputBridge::kPageUp},
    {SDLK_PAGEDOWN, InputBridge::kPageDown},
    {SDLK_F12, InputBridge::kF12},
    {SDLK_KP_ENTER, InputBridge::kEnter},
}};
// clang-format on

// The key as the game reads it; 0 for one it does not.
int KeyOf(SDL_Keycode code) {
    // SDL's codes for these keys lie outside the ASCII range, so they need the table; printable
    // characters further down keep their own code.
    for (const auto& [sdl, ours] : kNamedKeys)
        if (sdl == code) return ours;
    if (code == SDLK_RETURN) return InputBridge::kEnter;
    if (code >= ' ' && code < 127) return static_cast<int>(code);
    return code == SDLK_ESCAPE ? InputBridge::kEscape : 0;
}

// The screen point of a window pixel: the engine's y grows upwards.
engine::Vector2 ScreenPoint(engine::Vector2 windowPoint, int windowHeight) {
    // In a window 720 high, a click at y 20 from the top becomes y 700 from the bottom.
    return {windowPoint.x, static_cast<float>(windowHeight) - windowPoint.y};
}

// A widget that answers presses lies at the point (a button beside a stick gets the press).
bool PressableAt(engine::World& world, engine::Vector2 screenPoint) {
    const ui::RaycastResult hit = ui::EventSystem::Raycast(world, screenPoint);
    // Being hit is not enough: a widget that handles neither a press nor a click leaves the point
    // to the stick.
    if (!hit.isValid()) return false;
    engine::GameObject* go = hit.gameObject.get();
    return ui::EventSystem::GetEventHandler<ui::IPointerDownHandler>(go) ||
           ui::EventSystem::GetEventHandler<ui::IPointerClickHandler>(go);
}

}  // namespace

int InputBridge::Poll(engine::World& world, int windowHeight) {
    int n = 0;
    for (SDL_Event e; SDL_PollEvent(&e); ++n) Handle(e, world, windowHeight);
    return n;
}

// SDL's own wait polls every millisecond on some drivers; a look every kIdleLookMs keeps an idle window cheap
// and still answers a click at once to the eye.
void InputBridge::WaitForEvent(double seconds) {
    // Negative times count as zero and return at once; 0.25 gives a deadline 250 ms ahead, which
    // the last delay may overshoot by a few milliseconds.
    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(std::max(0.0, seconds) * 1000);
    while (SDL_GetTicks64() < until) {
        // SDL_PeepEvents does not gather input from the system itself, so without this pump a new
        // click would go unnoticed.
        SDL_PumpEvents();
        if (SDL_PeepEvents(nullptr, 1, SDL_PEEKEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) return;
        SDL_Delay(kIdleLookMs);
    }
}

void InputBridge::Handle(const SDL_Event& e, engine::World& world, int windowHeight) {
    switch (e.type) {
        case SDL_QUIT:
            quit_ = true;
            break;
        case SDL_WINDOWEVENT:
            if (e.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized_ = true;
            break;
        case SDL_MOUSEBUTTONDOWN:
            if (e.button.button == SDL_BUTTON_LEFT)
                PointerDown(world, {static_cast<float>(e.button.x), static_cast<float>(e.button.y)},
                            windowHeight);
            break;
        case SDL_MOUSEMOTION:
            PointerMove(world, {static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)},
                        windowHeight);
            break;
        case SDL_MOUSEBUTTONUP:
            if (e.button.button == SDL_BUTTON_LEFT) PointerUp(world);
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Keys the game does not read map to 0 and are dropped here; held keys come again with
            // the repeat flag set.
            if (int key = KeyOf(e.key.keysym.sym))
                keys_.push_back({key, e.type == SDL_KEYDOWN, e.key.repeat != 0});
            break;
        default:
            break;
    }
}

void InputBridge::PointerDown(engine::World& world, engine::Vector2 p, int windowHeight) {
    engine::WorldScope scope(world);
    const engine::Vector2 screen = ScreenPoint(p, windowHeight);
    // Sticks work in window pixels with y downwards, while the raycast and the engine take the
    // flipped point.
    if (std::optional<sticks::Stick> stick = sticks_.At(p); stick && !PressableAt(world, screen)) {
        // pointerHeld_ stays false, so this press never reaches the engine's input.
        sticks_.Press(*stick, p, sticks::StickKit::Of(world));
        return;
    }
    engine::Input::Of(world).Press(screen);
    pointerHeld_ = true;
}

void InputBridge::PointerMove(engine::World& world, engine::Vector2 p, int windowHeight) {
    engine::WorldScope scope(world);
    // The sticks are asked first; a move they do not take reaches the engine only during a press,
    // so plain hovering is not passed on.
    if (sticks_.Drag(p, sticks::StickKit::Of(world))) return;
    if (pointerHeld_) engine::Input::Of(world).Move(ScreenPoint(p, windowHeight));
}

void InputBridge::PointerUp(engine::World& world) {
    engine::WorldScope scope(world);
    if (sticks_.Release(sticks::StickKit::Of(world))) return;
    // A release without a press the engine has seen, such as one begun outside the window, is not
    // forwarded.
    if (pointerHeld_) engine::Input::Of(world).Release();
    pointerHeld_ = false;
}

std::vector<InputBridge::Key> InputBridge::TakeKeys() {
    // The exchange leaves an empty list behind, so each key event is handed out once.
    return std::exchange(keys_, {});
}

bool InputBridge::TakeResized() {
    // Several size changes between two calls count as one.
    return std::exchange(resized_, false);
}

}  // namespace render
