#pragma once

#include <algorithm>
#include <cstdint>
#include <functional>
#include <vector>

namespace engine {

// A list of callbacks registered with handles, so that "add unless already present" and
// "remove when present" can be told by identity.
template <class... Args>
class Event {
public:
    using Handler = std::function<void(Args...)>;
    using Handle = uint64_t;

    Handle Add(Handler h) {
        Handle id = ++next_;
        handlers_.push_back({id, std::move(h)});
        return id;
    }
    bool Remove(Handle id) {
        auto it = std::find_if(handlers_.begin(), handlers_.end(), [&](auto& e) { return e.id == id; });
        if (it == handlers_.end()) return false;
        handlers_.erase(it);
        return true;
    }
    bool Contains(Handle id) const {
        return id != 0 &&
               std::any_of(handlers_.begin(), handlers_.end(), [&](auto& e) { return e.id == id; });
    }
    size_t size() const { return handlers_.size(); }
    bool empty() const { return handlers_.empty(); }
    void Clear() { handlers_.clear(); }

    // Runs the handlers present when the call starts; one removed meanwhile does not run.
    void Invoke(Args... args) {
        auto snapshot = handlers_;
        for (auto& e : snapshot)
            if (Contains(e.id)) e.fn(args...);
    }

private:
    struct Entry {
        Handle id;
        Handler fn;
    };
    std::vector<Entry> handlers_;
    Handle next_ = 0;
};

}  // namespace engine
