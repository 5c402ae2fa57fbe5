#pragma once

#include <functional>
#include <memory>
#include <string>

namespace engine {

// A background operation (a scene load, a resource load, an asset unload) that routines can wait for.
class AsyncOperation {
public:
    virtual ~AsyncOperation() = default;

    float progress = 0.0f;
    bool isDone = false;
    // A background scene load holds its activation while this is false.
    bool allowSceneActivation = true;
    std::string error;

    // Runs once, when the operation is done.
    std::function<void(AsyncOperation&)> completed;

    void Finish() {
        if (isDone) return;
        isDone = true;
        progress = 1.0f;
        if (completed) {
            auto cb = std::move(completed);
            completed = nullptr;
            cb(*this);
        }
    }
};

using AsyncOperationPtr = std::shared_ptr<AsyncOperation>;

}  // namespace engine
