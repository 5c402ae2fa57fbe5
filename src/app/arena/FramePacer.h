#pragma once

#include <chrono>

namespace arena {

// Frames in real time: each waits out the rest of its length since the one before and reports how long it
// really took.
class FramePacer {
public:
    // Waits until `frameTime` seconds have passed since the last frame; returns the seconds that did.
    float Wait(float frameTime);
    // Counts the next frame from now: the frames that commands ran took the time between.
    void Restart() { last_ = std::chrono::steady_clock::now(); }

private:
    std::chrono::steady_clock::time_point last_ = std::chrono::steady_clock::now();
};

}  // namespace arena
