#pragma once

#include <cstdint>
#include <deque>

#include "platform/engine/Math.h"

namespace engine {

class World;

// The pointer of one device: the first finger, or the primary mouse button. Positions are screen pixels,
// y up. Tests and the terminal screen drive it with Press, Move and Release; each takes effect at the start
// of a later frame, and a press or a release takes a frame of its own (so a Press and a Release queued
// before one Step give a down in that frame and an up in the next). Down and up are true for exactly the
// frame they happen in. The state of a frame is settled the first time anything reads it in that frame,
// so every reader of one frame sees the same pointer, whoever reads first.
class Input {
public:
    explicit Input(World& world);

    static Input& Of(World& world);

    // Only button 0 exists; other buttons are never down.
    bool GetMouseButtonDown(int button);
    bool GetMouseButton(int button);
    bool GetMouseButtonUp(int button);
    Vector2 mousePosition();
    // 1 while the finger is on the screen, the frame it is lifted included; else 0.
    int touchCount();

    void Press(Vector2 position);
    void Move(Vector2 position);
    void Release();
    // Events queued and not yet taken by a frame.
    size_t pendingCount() const { return queue_.size(); }

private:
    enum class Kind { Press, Move, Release };
    struct Pending {
        Kind kind;
        Vector2 position;
    };

    void Settle();
    void Advance();

    World& world_;
    std::deque<Pending> queue_;
    int64_t settledFrame_ = -1;
    bool held_ = false;
    bool down_ = false;
    bool up_ = false;
    Vector2 position_{};
};

}  // namespace engine
