/*
 * Holds delayed calls until they are due: Schedule stamps each with its due time, frame and
 * sequence number, and Poll, hooked into the Animators phase, posts the due ones to the world in
 * order.
 */
#include "platform/sdk/LaterCalls.h"

#include <algorithm>
#include <iterator>

#include "platform/engine/World.h"

namespace sdk {

LaterCalls::LaterCalls(engine::World& world) : world_(world) {
    world_.AddFrameHook(engine::FramePhase::Animators, [this] { Poll(); });
}

void LaterCalls::Schedule(float delaySeconds, std::function<void()> run) {
    pending_.push_back(Pending{world_.time().realtimeSinceStartup + std::max(0.0f, delaySeconds),
                               world_.time().frameCount, nextSeq_++, std::move(run)});
}

void LaterCalls::Poll() {
    if (pending_.empty()) return;
    const double now = world_.time().realtimeSinceStartup + 1e-6;
    const std::int64_t frame = world_.time().frameCount;
    // The frame test makes a call with no delay wait for a later frame. Calls not yet due keep
    // their order at the front.
    auto due = std::stable_partition(pending_.begin(), pending_.end(),
                                     [&](const Pending& p) { return !(p.due <= now && p.frame < frame); });
    std::vector<Pending> ready(std::make_move_iterator(due), std::make_move_iterator(pending_.end()));
    pending_.erase(due, pending_.end());
    std::sort(ready.begin(), ready.end(), [](const Pending& a, const Pending& b) {
        return a.due != b.due ? a.due < b.due : a.seq < b.seq;
    });
    for (auto& p : ready) world_.Post(std::move(p.run));
}

}  // namespace sdk
