/*
 * Turns a destination into a list of corners and spends each frame's travel budget along them.
 * SetDestination fills corners_ and sets next_, the index of the corner being walked to; Update
 * advances next_, and a path exists while next_ is below the corner count. position_ is the
 * agent's own place, written to the transform through Place when updatePosition is on and read
 * back from the transform when it is off.
 */
#include "platform/navigation/NavMeshAgent.h"

#include <cstring>

#include "platform/engine/GameObject.h"
#include "platform/engine/World.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/Navigation.h"

namespace navigation {

// Asked anew on each call because the active mesh becomes null once the scene changes, so callers
// check for null.
std::shared_ptr<const NavMesh> NavMeshAgent::Mesh() const {
    return Navigation::Of(world()).activeMesh();
}

void NavMeshAgent::Place(engine::Vector3 p) {
    position_ = p;
    if (updatePosition) transform()->set_position(p);
}

void NavMeshAgent::OnEnable() {
    corners_.clear();
    next_ = 0;
    velocity_ = {};
    engine::Vector3 here = transform()->position();
    auto mesh = Mesh();
    auto onMesh = mesh ? mesh->ClosestPoint(here) : std::nullopt;
    position_ = onMesh ? *onMesh : here;
    if (onMesh && updatePosition) transform()->set_position(*onMesh);
}

bool NavMeshAgent::Warp(engine::Vector3 position) {
    auto mesh = Mesh();
    auto onMesh = mesh ? mesh->ClosestPoint(position) : std::nullopt;
    if (!onMesh) return false;
    ResetPath();
    Place(*onMesh);
    return true;
}

// On failure the earlier path and destination stay in force. A path of one corner succeeds but
// leaves hasPath false, as there is nothing to walk.
bool NavMeshAgent::SetDestination(engine::Vector3 target) {
    auto mesh = Mesh();
    if (!mesh) return false;
    if (!updatePosition) position_ = transform()->position();
    // An expired goalMesh_ locks to null and so cannot match the mesh, which forces a new search.
    if (goalMesh_.lock() != mesh || !(goalAsked_ == target)) {
        goalSpot_ = mesh->NearestSpot(target);
        goalMesh_ = mesh;
        goalAsked_ = target;
    }
    auto path = mesh->FindPathToSpot(position_, goalSpot_);
    if (path.empty()) return false;
    // The path's end, not the target asked for: the two differ when the target is off the mesh or
    // unreachable.
    destination_ = path.back();
    corners_ = std::move(path);
    next_ = corners_.size() > 1 ? 1 : corners_.size();  // the first corner is where the agent stands
    return true;
}

void NavMeshAgent::ResetPath() {
    corners_.clear();
    next_ = 0;
    velocity_ = {};
}

float NavMeshAgent::remainingDistance() const {
    if (!hasPath()) return 0.0f;
    float d = engine::Vector3::Distance(position_, corners_[next_]);
    for (size_t i = next_ + 1; i < corners_.size(); ++i)
        d += engine::Vector3::Distance(corners_[i - 1], corners_[i]);
    return d;
}

void NavMeshAgent::Move(engine::Vector3 offset) {
    auto mesh = Mesh();
    if (!mesh) return;
    if (!updatePosition) position_ = transform()->position();
    Place(mesh->MoveAlongSurface(position_, position_ + offset));
}

namespace {
// Equal to the bit (a kept result stands for the same inputs only): -0 is not 0, a NaN matches itself.
template <class T>
bool SameTurnInput(const T& a, const T& b) {
    return std::memcmp(&a, &b, sizeof(T)) == 0;
}
}  // namespace

void NavMeshAgent::TurnTowards(engine::Vector3 direction, float dt) {
    direction.y = 0;
    if (!updateRotation || direction.sqrMagnitude() < 1e-8f) return;
    const engine::Vector3 heading = direction.normalized();
    engine::Transform* t = transform();
    const engine::Quaternion from = t->rotation();
    const float bound = angularSpeed * dt;
    const bool sameHeading = kept_.valid && SameTurnInput(heading, kept_.heading);
    if (!sameHeading) {
        kept_.heading = heading;
        kept_.look = engine::Quaternion::LookRotation(heading);
    }
    // The turn depends on heading, start rotation and bound together, so a change in one of them
    // recomputes it.
    if (!sameHeading || !SameTurnInput(from, kept_.from) || !SameTurnInput(bound, kept_.bound)) {
        kept_.from = from;
        kept_.bound = bound;
        kept_.turned = engine::Quaternion::RotateTowards(from, kept_.look, bound);
        kept_.settled = kept_.turned.normalized();
        kept_.valid = true;
    }
    // A root already holding what it would be set to: the set would change nothing.
    if (!t->parent() && t->localRotation() == kept_.settled) return;
    t->set_rotation(kept_.turned);
}

void NavMeshAgent::Update() {
    if (!updatePosition) position_ = transform()->position();
    velocity_ = {};
    if (isStopped || !hasPath()) return;
    float dt = world().time().deltaTime;
    float budget = speed * dt;
    engine::Vector3 start = position_;
    engine::Vector3 p = position_;
    // Budget left at one corner carries on to the next: at speed 3.5 and dt 0.1 it is 0.35, so a
    // corner 0.2 away leaves 0.15.
    while (budget > 0 && next_ < corners_.size()) {
        engine::Vector3 corner = corners_[next_];
        float d = engine::Vector3::Distance(p, corner);
        bool last = next_ + 1 == corners_.size();
        float stopAt = last ? stoppingDistance : 0.0f;
        if (d - stopAt <= budget) {
            // Already inside the stopping distance, d - stopAt is negative; the clamp keeps the
            // budget from growing.
            budget -= std::max(0.0f, d - stopAt);
            p = last && stopAt > 0 ? engine::Vector3::MoveTowards(p, corner, std::max(0.0f, d - stopAt))
                                   : corner;
            ++next_;
        } else {
            p = engine::Vector3::MoveTowards(p, corner, budget);
            budget = 0;
        }
    }
    if (updatePosition) {
        Place(p);
        TurnTowards(p - start, dt);
    }
    // Arrival clears the path and leaves velocity zero for that frame, even though the agent
    // moved.
    if (!hasPath())
        ResetPath();
    else if (dt > 0)
        velocity_ = (p - start) / dt;
}

}  // namespace navigation
