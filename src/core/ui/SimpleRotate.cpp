/*
 * Spins an object each frame, either endlessly or until target angles are reached. Rotate and
 * RotateTo share one component per object and differ in isRotateToDirection, which decides whether
 * Update checks for arrival. RotateTo derives a turning direction of 1, -1 or 0 per axis, and
 * Update sets an axis to 0 as it arrives.
 */
#include "core/ui/SimpleRotate.h"

#include "platform/engine/World.h"

using engine::Vector3;

namespace {
float Sign(float v) {
    return v > 0 ? 1.0f : (v < 0 ? -1.0f : 0.0f);
}

// Arrival depends on the direction of turning: going up, 90 is reached at 90 or more; going down,
// at 90 or less. An axis with rate 0 counts as arrived, which keeps finished axes finished.
bool Arrived(float rate, float target, float current) {
    if (rate > 0) return target <= current;
    if (rate < 0) return target >= current;
    return true;
}
}  // namespace

SimpleRotate* SimpleRotate::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* r = go->GetComponent<SimpleRotate>()) return r;
    return go->AddComponent<SimpleRotate>();
}

SimpleRotate* SimpleRotate::Rotate(engine::GameObject* go, Vector3 rotateDirection, float speed,
                                   std::function<void()> onComplete) {
    SimpleRotate* r = Get(go);
    if (!r) return nullptr;
    r->rotateDirection = rotateDirection;
    r->speed = speed;
    r->onComplete = std::move(onComplete);
    r->status = Status::Rotating;
    r->isRotateToDirection = false;
    return r;
}

SimpleRotate* SimpleRotate::RotateTo(engine::GameObject* go, Vector3 rotateToDirection, float speed,
                                     std::function<void()> onComplete) {
    SimpleRotate* r = Get(go);
    if (!r) return nullptr;
    r->rotateToDirection = rotateToDirection;
    Vector3 cur = go->transform()->eulerAngles();
    // With a current z of 30 and a target of 90 the z rate is 1; from 120 it is -1. An axis
    // already at its angle gets 0 and does not turn.
    r->rotateDirection = {Sign(rotateToDirection.x - cur.x), Sign(rotateToDirection.y - cur.y),
                          Sign(rotateToDirection.z - cur.z)};
    r->speed = speed;
    r->onComplete = std::move(onComplete);
    r->isRotateToDirection = true;
    r->status = Status::Rotating;
    return r;
}

void SimpleRotate::Update() {
    if (status != Status::Rotating) return;
    engine::Transform* t = transform();
    // Speed 9 with a rate of 1 and a frame time of 0.02 turns 1.8 degrees in this frame.
    t->Rotate(rotateDirection * (world().time().deltaTime * speed * 10.0f), false);
    // An endless spin stops here, so the onComplete given to Rotate is not run by it.
    if (!isRotateToDirection) return;
    Vector3 cur = t->eulerAngles();
    bool x = Arrived(rotateDirection.x, rotateToDirection.x, cur.x);
    bool y = Arrived(rotateDirection.y, rotateToDirection.y, cur.y);
    bool z = Arrived(rotateDirection.z, rotateToDirection.z, cur.z);
    // Stops this axis while the others go on turning.
    if (x) rotateDirection.x = 0;
    if (y) rotateDirection.y = 0;
    if (z) rotateDirection.z = 0;
    if (x && y && z) {
        // Setting the exact angles removes the overshoot of the last steps. Idle comes before the
        // callback so that a RotateTo chained from it keeps its Rotating status.
        t->set_rotation(engine::Quaternion::Euler(rotateToDirection));
        status = Status::Idle;
        // From a copy: a chained RotateTo replaces the callback while it runs.
        if (std::function<void()> done = onComplete) done();
    }
}
