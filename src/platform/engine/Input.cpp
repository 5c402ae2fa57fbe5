/*
 * Replays queued pointer events into per-frame state. Readers and writers alike call Settle first,
 * which runs Advance once for each frame passed while events remain. Because writers settle before
 * they queue, a new event can't be taken by the current frame or an earlier one.
 */
#include "platform/engine/Input.h"

#include "platform/engine/World.h"

namespace engine {

Input::Input(World& world) : world_(world) {
    settledFrame_ = world_.time().frameCount;
}

Input& Input::Of(World& world) {
    return world.Module<Input>();
}

void Input::Settle() {
    int64_t frame = world_.time().frameCount;
    if (frame == settledFrame_) return;
    // One queued step per frame that passed, so the timing does not depend on who reads and when.
    // Frames past the last queued step still end its down or up.
    for (int64_t f = settledFrame_ + 1; f <= frame; ++f) {
        // Cleared before the empty check so an old edge can't linger. With Press and Release
        // queued in frame 5 and the first read in frame 8, frame 6 gets the down, 7 the up, and 8
        // clears it and stops.
        down_ = false;
        up_ = false;
        if (queue_.empty()) break;
        Advance();
    }
    settledFrame_ = frame;
}

void Input::Advance() {
    // Moves and events that don't change held_ are folded into the same frame; the first real
    // press or release ends it.
    while (!queue_.empty()) {
        Pending p = queue_.front();
        switch (p.kind) {
            case Kind::Move:
                queue_.pop_front();
                position_ = p.position;
                continue;
            case Kind::Press:
                if (held_) {  // already down: only the position changes
                    queue_.pop_front();
                    position_ = p.position;
                    continue;
                }
                queue_.pop_front();
                position_ = p.position;
                held_ = true;
                down_ = true;
                return;
            case Kind::Release:
                queue_.pop_front();
                // A stray release uses up no frame. position_ stays as it was, since Release
                // queues only a placeholder position.
                if (!held_) continue;
                held_ = false;
                up_ = true;
                return;
        }
    }
}

bool Input::GetMouseButtonDown(int button) {
    Settle();
    return button == 0 && down_;
}

bool Input::GetMouseButton(int button) {
    Settle();
    return button == 0 && held_;
}

bool Input::GetMouseButtonUp(int button) {
    Settle();
    return button == 0 && up_;
}

Vector2 Input::mousePosition() {
    Settle();
    return position_;
}

int Input::touchCount() {
    Settle();
    return held_ || up_ ? 1 : 0;
}

void Input::Press(Vector2 position) {
    Settle();
    queue_.push_back({Kind::Press, position});
}

void Input::Move(Vector2 position) {
    Settle();
    queue_.push_back({Kind::Move, position});
}

void Input::Release() {
    Settle();
    queue_.push_back({Kind::Release, {}});
}

}  // namespace engine
