#pragma once

#include <algorithm>
#include <cstddef>
#include <iterator>
#include <memory>
#include <new>
#include <utility>

namespace engine {

// A list whose first N items live inside it, so the usual few cost no allocation; more move to the heap
// at once, doubling. Objects keep their components and children in one, and frame paths (a message, a pass,
// an activation) copy what they walk into one on the stack so the walk does not see its own changes.
// It stays where it was made (no copy, no move): its items may point into itself.
template <class T, std::size_t N>
class InlineList {
    static_assert(N > 0);

public:
    using value_type = T;
    using iterator = T*;
    using const_iterator = const T*;
    using reverse_iterator = std::reverse_iterator<T*>;
    using const_reverse_iterator = std::reverse_iterator<const T*>;

    InlineList() = default;
    InlineList(const InlineList&) = delete;
    InlineList& operator=(const InlineList&) = delete;
    ~InlineList() {
        clear();
        if (!Inline()) ::operator delete(items_);
    }

    std::size_t size() const { return size_; }
    bool empty() const { return size_ == 0; }
    std::size_t capacity() const { return capacity_; }

    T* begin() { return items_; }
    T* end() { return items_ + size_; }
    const T* begin() const { return items_; }
    const T* end() const { return items_ + size_; }
    reverse_iterator rbegin() { return reverse_iterator(end()); }
    reverse_iterator rend() { return reverse_iterator(begin()); }
    const_reverse_iterator rbegin() const { return const_reverse_iterator(end()); }
    const_reverse_iterator rend() const { return const_reverse_iterator(begin()); }

    T& operator[](std::size_t i) { return items_[i]; }
    const T& operator[](std::size_t i) const { return items_[i]; }
    T& front() { return items_[0]; }
    const T& front() const { return items_[0]; }
    T& back() { return items_[size_ - 1]; }
    const T& back() const { return items_[size_ - 1]; }

    void push_back(T item) {
        if (size_ == capacity_) Grow();
        ::new (static_cast<void*>(items_ + size_)) T(std::move(item));
        ++size_;
    }

    // Puts the item before `at`, keeping the order of the others.
    T* insert(const T* at, T item) {
        const std::size_t index = static_cast<std::size_t>(at - items_);
        if (size_ == capacity_) Grow();
        if (index == size_) {
            push_back(std::move(item));
        } else {
            ::new (static_cast<void*>(items_ + size_)) T(std::move(items_[size_ - 1]));
            std::move_backward(items_ + index, items_ + size_ - 1, items_ + size_);
            ++size_;
            items_[index] = std::move(item);
        }
        return items_ + index;
    }

    T* erase(const T* at) { return erase(at, at + 1); }
    T* erase(const T* first, const T* last) {
        T* from = items_ + (first - items_);
        T* to = items_ + (last - items_);
        if (from == to) return from;  // the items after would be moved onto themselves
        T* newEnd = std::move(to, end(), from);
        std::destroy(newEnd, end());
        size_ = static_cast<std::size_t>(newEnd - items_);
        return from;
    }

    void clear() {
        std::destroy(begin(), end());
        size_ = 0;
    }

private:
    bool Inline() const { return items_ == reinterpret_cast<const T*>(inline_); }

    void Grow() {
        const std::size_t room = capacity_ * 2;
        T* moved = static_cast<T*>(::operator new(room * sizeof(T)));
        std::uninitialized_move(begin(), end(), moved);
        std::destroy(begin(), end());
        if (!Inline()) ::operator delete(items_);
        items_ = moved;
        capacity_ = room;
    }

    alignas(T) unsigned char inline_[N * sizeof(T)];
    T* items_ = reinterpret_cast<T*>(inline_);
    std::size_t size_ = 0;
    std::size_t capacity_ = N;
};

}  // namespace engine
