#pragma once

#include <cstddef>
#include <utility>

#include "platform/realtime/Value.h"

namespace realtime {

// One write or read of a view's continuous state: the owner sends values in order, the copies read them
// back in the same order.
class Stream {
public:
    static Stream Writing() { return Stream(true, {}); }
    static Stream Reading(Args values) { return Stream(false, std::move(values)); }

    bool isWriting() const { return writing_; }
    // Built in place: g++ 12 at -O3 warns falsely on moving a fresh value into the list.
    template <class T>
    void SendNext(T&& v) {
        values_.emplace_back(std::forward<T>(v));
    }
    // The next value; none when the stream has no more.
    const Value* ReceiveNext() { return next_ < values_.size() ? &values_[next_++] : nullptr; }
    Args& values() { return values_; }

private:
    Stream(bool writing, Args values) : writing_(writing), values_(std::move(values)) {}
    bool writing_;
    Args values_;
    std::size_t next_ = 0;
};

}  // namespace realtime
