#include "platform/engine/InvocationQueue.h"

#include <algorithm>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/World.h"

namespace engine {

namespace {
// A repeating invocation that fell behind (a long frame, a short period) catches up within the pass, up to
// this many ticks; past it the rest wait for the next pass, so one invocation cannot hold a frame forever.
constexpr int kMaxCatchUpTicks = 10000;
}  // namespace

bool InvocationQueue::Schedule(Component* c, std::string_view method, float delay, float period,
                               bool repeating) {
    if (!c || c->IsDestroyed()) return false;
    if (!c->HasMethod(method)) {
        world_.console().Error("Trying to Invoke method: " + std::string(c->ClassName()) + "." +
                               std::string(method) + " couldn't be called.");
        return false;
    }
    if (repeating && period <= 0.0f) {
        world_.console().Error("InvokeRepeating: the period of " + std::string(method) + " must be above 0.");
        return false;
    }
    Invocation::Key key{world_.time().time + std::max(0.0f, delay), ++nextSeq_};
    auto it = queue_.emplace(key, Invocation{key, c, std::string(method), period, repeating}).first;
    c->hosted().invocations.push_back(&it->second);
    ++live_;
    return true;
}

void InvocationQueue::Cancel(Component* c, std::string_view method, bool all) {
    if (!c->hosted_) return;
    auto& list = c->hosted_->invocations;
    std::vector<Invocation::Key> queued;
    for (Invocation* inv : list)
        if (all || inv->method == method) {
            inv->over = true;
            --live_;
            if (inv->queued) queued.push_back(inv->key);
        }
    list.erase(std::remove_if(list.begin(), list.end(), [](Invocation* i) { return i->over; }), list.end());
    for (auto& key : queued) queue_.erase(key);
}

bool InvocationQueue::IsInvoking(const Component* c, std::string_view method, bool any) const {
    if (!c->hosted_) return false;
    for (const Invocation* inv : c->hosted_->invocations)
        if (any || inv->method == method) return true;
    return false;
}

void InvocationQueue::RunDue() {
    const double now = world_.time().time;
    // Taken out of the queue while they run, so a cancel from inside a call only marks them.
    std::vector<decltype(queue_)::node_type> due;
    while (!queue_.empty() && TimeReached(now, queue_.begin()->first.due)) {
        due.push_back(queue_.extract(queue_.begin()));
        due.back().mapped().queued = false;
    }
    for (auto& node : due) {
        Invocation& inv = node.mapped();
        for (int tick = 0; !inv.over && TimeReached(now, inv.key.due); ++tick) {
            if (tick == kMaxCatchUpTicks) {
                world_.console().Warning(
                    "Invoke: " + std::string(inv.target->ClassName()) + "." + inv.method +
                    " fell more than " + std::to_string(kMaxCatchUpTicks) +
                    " periods behind; the rest run in the next frames. Use a longer period.");
                break;
            }
            Component* target = inv.target;
            if (inv.repeating) {
                inv.key.due += inv.period;
            } else {
                auto& list = target->hosted().invocations;
                list.erase(std::find(list.begin(), list.end(), &inv));
                inv.over = true;
                --live_;
            }
            if (!target->IsDestroyed()) target->CallMethod(inv.method);
        }
        if (inv.over) continue;
        node.key() = inv.key;
        inv.queued = true;
        queue_.insert(std::move(node));
    }
}

void InvocationQueue::Clear() {
    queue_.clear();
    live_ = 0;
}

}  // namespace engine
