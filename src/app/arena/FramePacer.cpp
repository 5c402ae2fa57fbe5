/*
 * Sleeps until one frame length after the last wake-up, or not at all when that moment has passed.
 */
#include "app/arena/FramePacer.h"

#include <thread>

namespace arena {

float FramePacer::Wait(float frameTime) {
    auto next = last_ + std::chrono::duration_cast<std::chrono::steady_clock::duration>(
                            std::chrono::duration<double>(frameTime));
    std::this_thread::sleep_until(next);
    auto now = std::chrono::steady_clock::now();
    float dt = static_cast<float>(std::chrono::duration<double>(now - last_).count());
    // The next frame counts from the real wake-up, so a late frame is reported as longer and not
    // made up for by shorter ones.
    last_ = now;
    return dt;
}

}  // namespace arena
