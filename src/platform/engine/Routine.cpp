#include "platform/engine/Routine.h"

#include <algorithm>
#include <exception>
#include <string>

#include "platform/engine/World.h"

namespace engine {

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
