#pragma once

#include <functional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"

// Moves its object along an arc to a point, with its own height, speed and number of points.
class ParabolMovement : public engine::Component {
    ENGINE_CLASS(ParabolMovement, engine::Component)

public:
    bool startedMove = false;
    std::vector<engine::Vector3> throwMovementPoints;
    int currentPointIndex = 0;
    std::function<void()> onCompleteMoveToPosition;
    engine::Ref<engine::GameObject> belongTo;
    float heightVal = 10;
    float speed = 10;
    int framesNum = 20;
    bool isRotate = false;
    engine::Vector3 moveToPosition;

    void StartMove(engine::Vector3 position, float height, float speed, int framesNum, bool isRotate,
                   engine::GameObject* belongTo, std::function<void()> onReachPosition);
    // With the options kept from the last StartMove (or the defaults).
    void StartMoveWithSetOption(engine::Vector3 position, engine::GameObject* belongTo,
                                std::function<void()> onReachPosition);
    std::vector<engine::Vector3> GetParabolicMovementPoints(engine::Vector3 startingPos,
                                                            engine::Vector3 arrivingPos) const;

protected:
    void Update() override;
};
