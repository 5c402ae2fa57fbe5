/*
 * Moves an object by a small state machine that the static calls set up and Update runs. MoveTo
 * and Move find or add the component on the object, store the parameters and set the status;
 * Update then steps the position each frame. One component serves an object, so a new call
 * replaces the motion in progress. Arrival, StopMove or the end of a timed Move sets the status
 * back to Idle.
 */
#include "core/ui/SimpleMove.h"

#include "platform/engine/World.h"

using engine::Vector2;
using engine::Vector3;

SimpleMove* SimpleMove::Get(engine::GameObject* go) {
    if (!go) return nullptr;
    if (auto* m = go->GetComponent<SimpleMove>()) return m;
    return go->AddComponent<SimpleMove>();
}

SimpleMove* SimpleMove::MoveTo(engine::GameObject* go, Vector3 target, float speed, bool facingToTarget,
                               std::function<void()> onComplete) {
    // Reuses the object's component, so a MoveTo during another one redirects it and drops the
    // earlier callback without running it.
    SimpleMove* m = Get(go);
    if (!m) return nullptr;
    m->target = target;
    m->speed = speed;
    m->facingToTarget = facingToTarget;
    m->onComplete = std::move(onComplete);
    m->status = Status::StartedMoveTo;
    return m;
}

SimpleMove* SimpleMove::Move(engine::GameObject* go, float speed, Vector3 direction) {
    SimpleMove* m = Get(go);
    if (!m) return nullptr;
    m->direction = direction;
    m->speed = speed;
    m->status = Status::StartedMove;
    return m;
}

SimpleMove* SimpleMove::Move(engine::GameObject* go, float speed, Vector3 direction, float duration,
                             std::function<void()> onComplete) {
    SimpleMove* m = Move(go, speed, direction);
    // The callback travels with the coroutine, not in the onComplete field, which Update runs on
    // arrival at a MoveTo target.
    if (m) m->StartCoroutine(m->StopAfter(duration, std::move(onComplete)));
    return m;
}

engine::Routine SimpleMove::StopAfter(float duration, std::function<void()> done) {
    co_await engine::WaitForSeconds{duration};
    status = Status::Idle;
    if (done) done();
}

// Does not add a component, unlike the other calls, and does not run onComplete.
SimpleMove* SimpleMove::StopMove(engine::GameObject* go) {
    SimpleMove* m = go ? go->GetComponent<SimpleMove>() : nullptr;
    if (m) m->status = Status::Idle;
    return m;
}

void SimpleMove::Update() {
    float dt = world().time().deltaTime;
    engine::Transform* t = transform();
    switch (status) {
        case Status::StartedMoveTo: {
            // Speed 10 at a frame time of 0.02 gives a step of 0.02 units, which adds up to one
            // unit per second.
            float step = speed * dt * 0.1f;
            Vector3 pos = t->position();
            // A target z of exactly 0 selects a flat move: the object's own z is dropped to 0 at
            // the first step and only x and y are travelled.
            if (target.z != 0) {
                pos = Vector3::MoveTowards(pos, target, step);
            } else {
                Vector3 flat = Vector3::MoveTowards({pos.x, pos.y, 0}, {target.x, target.y, 0}, step);
                pos = {flat.x, flat.y, 0};
            }
            t->set_position(pos);
            Vector3 look = target - pos;
            // A zero vector has no direction to look along, so the rotation is left alone once the
            // target is hit exactly.
            if (facingToTarget && look.sqrMagnitude() > 0)
                t->set_rotation(engine::Quaternion::LookRotation(look));
            // Within 0.1 units the object is put exactly on the target. The status goes Idle
            // before the callback, because a MoveTo started inside the callback sets it again and
            // must not be overwritten.
            if (Vector3::Distance(pos, target) < 0.1f) {
                status = Status::Idle;
                t->set_position(target);
                // From a copy: a chained MoveTo replaces the callback while it runs.
                if (std::function<void()> done = onComplete) done();
            }
            break;
        }
        case Status::StartedMove:
            // `false` applies the offset in the object's own axes, so turning the object also
            // turns its path.
            t->Translate(direction * speed * dt, false);
            break;
        case Status::Idle:
            break;
    }
}
