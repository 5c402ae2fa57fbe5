#pragma once

#include <cstddef>
#include <memory>
#include <optional>
#include <vector>

#include "platform/engine/Component.h"
#include "platform/engine/Math.h"
#include "platform/navigation/NavMesh.h"

namespace navigation {

// Walks its object over the active navigation mesh to a destination at `speed`, turning towards where it
// goes at `angularSpeed` degrees a second, and takes direct moves that stay on the mesh. Switched on, it
// takes its object's position (put onto the mesh). While disabled or stopped it does not move. With
// `updatePosition` off (a copy driven by a position stream) it leaves the transform to the stream and only
// follows it.
class NavMeshAgent : public engine::Component {
    ENGINE_CLASS(NavMeshAgent, engine::Component)

    float speed = 3.5f;
    float angularSpeed = 120.0f;
    float stoppingDistance = 0.0f;
    bool updatePosition = true;
    bool updateRotation = true;
    bool isStopped = false;

    // False when there is no mesh or the agent is off it.
    bool SetDestination(engine::Vector3 target);
    void ResetPath();
    bool hasPath() const { return next_ < corners_.size(); }
    engine::Vector3 destination() const { return destination_; }
    // Along the remaining corners; 0 without a path.
    float remainingDistance() const;
    const std::vector<engine::Vector3>& corners() const { return corners_; }
    // Moves by `offset` at once, sliding along the mesh's edge instead of leaving it.
    void Move(engine::Vector3 offset);
    // Puts the agent at the mesh point nearest `position`; false off the mesh.
    bool Warp(engine::Vector3 position);
    engine::Vector3 nextPosition() const { return position_; }
    engine::Vector3 velocity() const { return velocity_; }

protected:
    void OnEnable() override;
    void Update() override;

private:
    std::shared_ptr<const NavMesh> Mesh() const;
    void Place(engine::Vector3 p);
    void TurnTowards(engine::Vector3 direction, float dt);

    engine::Vector3 position_;
    engine::Vector3 velocity_;
    engine::Vector3 destination_;
    std::vector<engine::Vector3> corners_;
    size_t next_ = 0;
    // The mesh spot of the last destination asked, on the mesh it was found on: a walker asks for the same
    // goal again and again on its way there.
    std::weak_ptr<const NavMesh> goalMesh_;
    engine::Vector3 goalAsked_;
    std::optional<NavMesh::Spot> goalSpot_;
    // The last turn's inputs and results: a walker keeps its heading to the bit for many frames, and an
    // agent that may not turn keeps its rotation, so the same inputs come back and give the same rotation.
    struct KeptTurn {
        bool valid = false;
        engine::Vector3 heading;     // the walk direction, normalised
        engine::Quaternion look;     // the rotation facing it
        engine::Quaternion from;     // the rotation turned from
        float bound = 0;             // degrees
        engine::Quaternion turned;   // from turned towards look by at most bound
        engine::Quaternion settled;  // turned as a root's rotation keeps it (normalised)
    };
    KeptTurn kept_;
};

}  // namespace navigation
