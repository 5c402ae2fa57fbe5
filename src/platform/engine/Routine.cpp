#include "platform/engine/Routine.h"

#include <algorithm>
#include <cstddef>
#include <exception>
#include <new>
#include <string>

#include "platform/engine/World.h"

#if defined(__SANITIZE_ADDRESS__)
#define ROUTINE_FRAMES_POISONED 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ROUTINE_FRAMES_POISONED 1
#endif
#endif
#ifdef ROUTINE_FRAMES_POISONED
#include <sanitizer/asan_interface.h>
#endif

namespace engine {

namespace {
// Frames are kept by size, in steps of kFrameStep bytes up to kLargestKeptFrame; larger ones come from
// the heap each time.
constexpr std::size_t kFrameStep = 64;
constexpr std::size_t kLargestKeptFrame = 1024;
constexpr std::size_t kFrameSizes = kLargestKeptFrame / kFrameStep;
// Frames kept of each size: more than a match has waiting at once; the rest go back to the heap.
constexpr std::size_t kKeptFramesPerSize = 512;

// The frames of the routines that ended on this thread, ready for the next ones. A kept frame holds
// the next kept one in its first bytes; the address sanitizer is told the rest is not to be touched.
class RoutineFrames {
public:
    RoutineFrames() = default;
    RoutineFrames(const RoutineFrames&) = delete;
    RoutineFrames& operator=(const RoutineFrames&) = delete;
    ~RoutineFrames();

    static std::size_t SizeClass(std::size_t size) { return (size + kFrameStep - 1) / kFrameStep - 1; }
    void* Take(std::size_t sizeClass);
    // False when that size holds enough already.
    bool Keep(void* frame, std::size_t sizeClass);

private:
    struct Kept {
        Kept* next;
    };
    static void Poison(void* frame, std::size_t sizeClass, bool poisoned);
    Kept* first_[kFrameSizes] = {};
    std::size_t count_[kFrameSizes] = {};
};

// Set when this thread's frames are gone: a routine freed after that (a world destroyed at exit) frees
// its frame at once.
thread_local bool routineFramesGone = false;

RoutineFrames& ThisThreadsFrames() {
    thread_local RoutineFrames frames;
    return frames;
}

void RoutineFrames::Poison([[maybe_unused]] void* frame, [[maybe_unused]] std::size_t sizeClass,
                           [[maybe_unused]] bool poisoned) {
#ifdef ROUTINE_FRAMES_POISONED
    char* rest = static_cast<char*>(frame) + sizeof(Kept);
    const std::size_t restSize = (sizeClass + 1) * kFrameStep - sizeof(Kept);
    if (poisoned)
        ASAN_POISON_MEMORY_REGION(rest, restSize);
    else
        ASAN_UNPOISON_MEMORY_REGION(rest, restSize);
#endif
}

void* RoutineFrames::Take(std::size_t sizeClass) {
    Kept* frame = first_[sizeClass];
    if (!frame) return ::operator new((sizeClass + 1) * kFrameStep);
    first_[sizeClass] = frame->next;
    --count_[sizeClass];
    Poison(frame, sizeClass, false);
    return frame;
}

bool RoutineFrames::Keep(void* frame, std::size_t sizeClass) {
    if (count_[sizeClass] >= kKeptFramesPerSize) return false;
    Poison(frame, sizeClass, true);
    first_[sizeClass] = ::new (frame) Kept{first_[sizeClass]};
    ++count_[sizeClass];
    return true;
}

RoutineFrames::~RoutineFrames() {
    routineFramesGone = true;
    for (std::size_t c = 0; c < kFrameSizes; ++c)
        while (Kept* frame = first_[c]) {
            first_[c] = frame->next;
            Poison(frame, c, false);
            ::operator delete(frame);
        }
}
}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
    if (size > kLargestKeptFrame || routineFramesGone) return ::operator new(size);
    return ThisThreadsFrames().Take(RoutineFrames::SizeClass(size));
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
    if (size > kLargestKeptFrame || routineFramesGone ||
        !ThisThreadsFrames().Keep(frame, RoutineFrames::SizeClass(size)))
        ::operator delete(frame);
}

void Routine::promise_type::unhandled_exception() {
    try {
        throw;
    } catch (const std::exception& e) {
        if (state && state->world) state->world->console().Error(std::string("Routine failed: ") + e.what());
    } catch (...) {
        if (state && state->world) state->world->console().Error("Routine failed");
    }
}

namespace {
Routine::Awaiter Wait(RoutineState* s, WaitKind kind) {
    s->kind = kind;
    s->frame = s->world->time().frameCount;
    ++s->waitId;
    return {s};
}
}  // namespace

Routine::Awaiter Routine::promise_type::await_transform(WaitForSeconds w) {
    auto a = Wait(state, WaitKind::GameSeconds);
    state->until = state->world->time().time + std::max(0.0f, w.seconds);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForSecondsRealtime w) {
    auto a = Wait(state, WaitKind::RealSeconds);
    state->until = state->world->time().realtimeSinceStartup + std::max(0.0f, w.seconds);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForFrames w) {
    auto a = Wait(state, WaitKind::Frames);
    state->frame += std::max(1, w.frames);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(NextFrame) {
    return await_transform(WaitForFrames{1});
}
Routine::Awaiter Routine::promise_type::await_transform(WaitForEndOfFrame) {
    return Wait(state, WaitKind::EndOfFrame);
}
Routine::Awaiter Routine::promise_type::await_transform(WaitUntil w) {
    auto a = Wait(state, WaitKind::Until);
    state->condition = std::move(w.condition);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(WaitWhile w) {
    auto a = Wait(state, WaitKind::While);
    state->condition = std::move(w.condition);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(AsyncOperationPtr op) {
    auto a = Wait(state, WaitKind::Operation);
    state->op = std::move(op);
    return a;
}
Routine::Awaiter Routine::promise_type::await_transform(const Coroutine& other) {
    auto a = Wait(state, WaitKind::Routine);
    state->other = other.state();
    return a;
}

Routine& Routine::operator=(Routine&& o) noexcept {
    if (this != &o) {
        if (handle_) handle_.destroy();
        handle_ = o.handle_;
        o.handle_ = {};
    }
    return *this;
}

Routine::~Routine() {
    if (handle_) handle_.destroy();
}

}  // namespace engine
