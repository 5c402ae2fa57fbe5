#pragma once

#include <array>
#include <cstddef>
#include <iterator>
#include <span>
#include <utility>
#include <vector>

namespace engine {

// A short-lived list for a walk that must not see changes made while it runs: up to N items stay on the
// stack, more move to the heap at once. Frame paths (a message, a pass, an activation) use it so the usual
// few items cost no allocation.
template <class T, std::size_t N>
class StackList {
public:
    void push_back(T item) {
        if (size_ < N) {
            stack_[size_++] = std::move(item);
            return;
        }
        if (size_ == N)
            heap_.assign(std::make_move_iterator(stack_.begin()), std::make_move_iterator(stack_.end()));
        heap_.push_back(std::move(item));
        ++size_;
    }
    std::span<T> items() { return size_ <= N ? std::span<T>(stack_.data(), size_) : std::span<T>(heap_); }

private:
    std::array<T, N> stack_{};
    std::vector<T> heap_;
    std::size_t size_ = 0;
};

}  // namespace engine
