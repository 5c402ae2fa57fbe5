#pragma once

#include <functional>
#include <utility>

// Runs a kept continuation and forgets it first, so that it runs at most once even when it asks again.
inline void RunOnce(std::function<void()>& action) {
    std::function<void()> once = std::move(action);
    action = nullptr;
    if (once) once();
}
