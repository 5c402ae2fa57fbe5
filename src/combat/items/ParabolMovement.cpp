/*
 * Flies an object along an arc at a speed measured in time, then reports its arrival. StartMove
 * stores the settings and passes on to StartMoveWithSetOption, which can be called by itself to
 * fly again with the settings already held. Update walks the points while startedMove is set and
 * runs the callback at the end.
 */
#include "combat/items/ParabolMovement.h"

#include "combat/items/ParabolicArc.h"
#include "core/ui/SimpleRotate.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"

void ParabolMovement::StartMove(engine::Vector3 position, float height, float moveSpeed, int points,
                                bool rotate, engine::GameObject* owner,
                                std::function<void()> onReachPosition) {
    heightVal = height;
    speed = moveSpeed;
    framesNum = points;
    isRotate = rotate;
    StartMoveWithSetOption(position, owner, std::move(onReachPosition));
}

void ParabolMovement::StartMoveWithSetOption(engine::Vector3 position, engine::GameObject* owner,
                                             std::function<void()> onReachPosition) {
    currentPointIndex = 0;
    moveToPosition = position;
    belongTo = owner;
    onCompleteMoveToPosition = std::move(onReachPosition);
    // Written as a negation so that a NaN speed is refused too; a plain speed <= 0 would let it
    // through.
    if (framesNum < 1 || !(speed > 0)) {
        world().console().Warning("ParabolMovement: " + name() +
                                  " needs at least one point and a speed above 0; it does not move");
        return;
    }
    transform()->SetParent(nullptr);
    throwMovementPoints = GetParabolicMovementPoints(transform()->position(), position);
    startedMove = true;
    if (isRotate)
        if (auto* spin = gameObject()->GetComponent<SimpleRotate>())
            spin->status = SimpleRotate::Status::Rotating;
}

std::vector<engine::Vector3> ParabolMovement::GetParabolicMovementPoints(engine::Vector3 startingPos,
                                                                         engine::Vector3 arrivingPos) const {
    return ParabolicArc(startingPos, arrivingPos, framesNum, heightVal);
}

void ParabolMovement::Update() {
    if (!startedMove) return;
    // Speed counts in tens of units per second: speed 2 over a 0.05 s frame gives a step of 1
    // unit.
    float step = speed * 10 * world().time().deltaTime;
    if (!StepAlongArc(transform(), throwMovementPoints, currentPointIndex, step)) return;
    startedMove = false;
    currentPointIndex = 0;
    // The flag, index and callback are all reset before the call, so the callback may start the
    // next move; resetting them afterwards would cancel it.
    auto done = std::move(onCompleteMoveToPosition);
    onCompleteMoveToPosition = nullptr;
    if (done) done();
}
