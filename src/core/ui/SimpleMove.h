#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"
#include "platform/engine/Routine.h"

// Moves its object to a point (speed 10 covers one unit per second), or along a direction in its own axes
// until stopped or for a while.
class SimpleMove : public engine::Component {
    ENGINE_CLASS(SimpleMove, engine::Component)

    enum class Status { Idle = 0, StartedMoveTo = 1, StartedMove = 2 };

    Status status = Status::StartedMove;
    std::function<void()> onComplete;
    engine::Vector3 target;
    float speed = 0;
    bool facingToTarget = false;
    engine::Vector3 direction;

    static SimpleMove* MoveTo(engine::GameObject* go, engine::Vector3 target, float speed,
                              bool facingToTarget = false, std::function<void()> onComplete = nullptr);
    static SimpleMove* Move(engine::GameObject* go, float speed, engine::Vector3 direction);
    static SimpleMove* Move(engine::GameObject* go, float speed, engine::Vector3 direction, float duration,
                            std::function<void()> onComplete = nullptr);
    // None when the object has no SimpleMove.
    static SimpleMove* StopMove(engine::GameObject* go);

protected:
    void Update() override;

private:
    static SimpleMove* Get(engine::GameObject* go);
    engine::Routine StopAfter(float duration, std::function<void()> done);
};
