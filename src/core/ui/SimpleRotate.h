#pragma once

#include <functional>

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Math.h"

// Spins its object about its own axes at rotateDirection × speed × 10 degrees per second, optionally until
// each axis reaches the angle of rotateToDirection.
class SimpleRotate : public engine::Component {
    ENGINE_CLASS(SimpleRotate, engine::Component)

    enum class Status { Idle = 0, Rotating = 1 };

    Status status = Status::Rotating;
    engine::Vector3 rotateDirection;
    float speed = 5;
    bool isRotateToDirection = true;
    engine::Vector3 rotateToDirection;

    // An endless spin.
    static SimpleRotate* Rotate(engine::GameObject* go, engine::Vector3 rotateDirection, float speed,
                                std::function<void()> onComplete = nullptr);
    // A spin toward the angles, each axis in the direction of its target from the current angle.
    static SimpleRotate* RotateTo(engine::GameObject* go, engine::Vector3 rotateToDirection, float speed,
                                  std::function<void()> onComplete = nullptr);

protected:
    void Update() override;

private:
    static SimpleRotate* Get(engine::GameObject* go);
    std::function<void()> onComplete;
};
