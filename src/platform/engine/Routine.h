#pragma once

#include <coroutine>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "platform/engine/AsyncOperation.h"

namespace engine {

class Component;
class World;
struct RoutineState;

// Waits a routine can co_await. A wait always ends in a later frame, never inside the frame it began in.
struct WaitForSeconds {
    float seconds;  // game time; 0 waits for the next frame
};
struct WaitForSecondsRealtime {
    float seconds;  // real time, unaffected by the time scale
};
struct WaitForFrames {
    int frames = 1;
};
struct NextFrame {};
struct WaitForEndOfFrame {};
struct WaitUntil {
    std::function<bool()> condition;  // tested once per frame in the routines pass
};
struct WaitWhile {
    std::function<bool()> condition;
};

class Coroutine;

// The return type of a timed routine: `Routine Fade() { ...; co_await WaitForSeconds{1}; ... }`.
// The body starts running inside StartCoroutine, up to its first wait.
class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    struct Awaiter {
        RoutineState* state;
        bool await_ready() const noexcept { return false; }
        void await_suspend(std::coroutine_handle<>) const noexcept {}
        void await_resume() const noexcept {}
    };

    struct promise_type {
        RoutineState* state = nullptr;
        // A match starts routines every frame: their frames are reused rather than allocated each time.
        static void* operator new(std::size_t size);
        static void operator delete(void* frame, std::size_t size) noexcept;
        Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception();

        Awaiter await_transform(WaitForSeconds w);
        Awaiter await_transform(WaitForSecondsRealtime w);
        Awaiter await_transform(WaitForFrames w);
        Awaiter await_transform(NextFrame);
        Awaiter await_transform(WaitForEndOfFrame);
        Awaiter await_transform(WaitUntil w);
        Awaiter await_transform(WaitWhile w);
        Awaiter await_transform(AsyncOperationPtr op);
        Awaiter await_transform(const Coroutine& other);
    };

    Routine() = default;
    Routine(Routine&& o) noexcept : handle_(o.handle_) { o.handle_ = {}; }
    Routine& operator=(Routine&& o) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();
    Handle Release() {
        Handle h = handle_;
        handle_ = {};
        return h;
    }
    explicit operator bool() const { return static_cast<bool>(handle_); }

private:
    explicit Routine(Handle h) : handle_(h) {}
    Handle handle_;
};

enum class WaitKind { None, GameSeconds, RealSeconds, Frames, EndOfFrame, Operation, Routine, Until, While };

struct RoutineState {
    World* world = nullptr;
    Routine::Handle handle;
    Component* host = nullptr;
    int64_t seq = 0;
    WaitKind kind = WaitKind::None;
    double until = 0;   // game or real time
    int64_t frame = 0;  // frame the wait began in, or the frame to resume at
    AsyncOperationPtr op;
    std::shared_ptr<RoutineState> other;
    std::function<bool()> condition;
    int64_t waitId = 0;  // counts the waits, so a queue entry of an earlier wait reads as stale
    std::vector<std::weak_ptr<RoutineState>> waiters;  // routines waiting for this one to end
    bool running = false;
    bool finished = false;
    bool stopped = false;
    bool retired = false;        // taken out of its host's list
    size_t endPlace = SIZE_MAX;  // its place in the scheduler's queue of waits by end, while it waits there
};

// A started routine, as StartCoroutine answers it; another routine can co_await it.
class Coroutine {
public:
    Coroutine() = default;
    explicit Coroutine(std::shared_ptr<RoutineState> s) : state_(std::move(s)) {}
    bool IsRunning() const { return state_ && !state_->finished && !state_->stopped; }
    bool IsDone() const { return !state_ || state_->finished || state_->stopped; }
    explicit operator bool() const { return static_cast<bool>(state_); }
    const std::shared_ptr<RoutineState>& state() const { return state_; }
    friend bool operator==(const Coroutine& a, const Coroutine& b) { return a.state_ == b.state_; }

private:
    std::shared_ptr<RoutineState> state_;
};

}  // namespace engine
