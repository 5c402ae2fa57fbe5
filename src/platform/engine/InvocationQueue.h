#pragma once

#include <cstdint>
#include <map>
#include <string>
#include <string_view>

namespace engine {

class Component;
class World;

// One pending invocation by name. It lives in the world's queue (its key there is its due time and the
// order it was asked in); its component lists it too, so that cancelling looks at that component's only.
struct Invocation {
    struct Key {
        double due;
        uint64_t seq;
        friend bool operator<(const Key& a, const Key& b) {
            return a.due != b.due ? a.due < b.due : a.seq < b.seq;
        }
    };
    Key key;
    Component* target;
    std::string method;
    float period;
    bool repeating;
    bool queued = true;  // false while its pass holds it
    bool over = false;   // cancelled, or a one-shot that ran
};

// Invocations by name, in game time, ordered by due time: a pass looks only at the due ones.
class InvocationQueue {
public:
    explicit InvocationQueue(World& world) : world_(world) {}
    InvocationQueue(const InvocationQueue&) = delete;
    InvocationQueue& operator=(const InvocationQueue&) = delete;

    bool Schedule(Component* c, std::string_view method, float delay, float period, bool repeating);
    // Every pending one of the name, or every one of the component when `all`.
    void Cancel(Component* c, std::string_view method, bool all);
    bool IsInvoking(const Component* c, std::string_view method, bool any) const;
    // The invocations pass: those due at its start run by due time, then by the order they were asked;
    // ones asked meanwhile wait for the next pass.
    void RunDue();
    size_t pendingCount() const { return live_; }
    void Clear();

private:
    World& world_;
    std::map<Invocation::Key, Invocation> queue_;
    uint64_t nextSeq_ = 0;
    size_t live_ = 0;
};

}  // namespace engine
