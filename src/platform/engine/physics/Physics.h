#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/physics/BoxCollider.h"
#include "platform/engine/physics/CapsuleCollider.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/ColliderTable.h"
#include "platform/engine/physics/ContactPairs.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/physics/RaycastHit.h"
#include "platform/engine/physics/SphereCollider.h"

namespace engine {

class World;
class Rigidbody;

// The bodies whose MovePosition or MoveRotation waits for the next physics step, in the order they were
// first moved: plain pointers (a handle made per move cost a cast and atomics), so a body that is freed
// while it waits takes itself out (Drop), at the place it keeps.
struct BodyMoves {
    std::vector<Rigidbody*> waiting;
    std::vector<Rigidbody*> applying;  // the moves of the running step, its room kept
    void Drop(const Rigidbody* body, int at) {
        for (auto* list : {&waiting, &applying}) {
            auto i = static_cast<size_t>(at);
            if (i < list->size() && (*list)[i] == body) (*list)[i] = nullptr;
        }
    }
};

// The 3D physics of one world (world.Module<Physics>()): its colliders in a broad phase, the queries, the
// kinematic bodies' moves and the entries.
//
// Query rules, shared by every query:
// - only enabled colliders on active objects are seen, as they stand at the moment of the query (moves
//   since the last physics step included); triggers are included and reported as such;
// - the layer mask selects colliders by their object's layer (bit 1 << layer);
// - a ray cast or line-cast ignores colliders that contain its start point; a capsule sweep reports the
//   colliders overlapping its start shape at distance 0, with the normal against the direction;
// - hits come ordered by distance, ties with the most recently created collider first; an overlap has no
//   distance, so its colliders come newest first.
//
// Each physics step (the world's AfterFixedUpdate phase) first moves the bodies that code moved with
// MovePosition or MoveRotation since the last step, then delivers the entries: every pair of enabled
// colliders on active objects that has begun to overlap since the last step reports one entry, to the
// components of both colliders' objects (and of a body's object when the body sits higher up):
// "OnTriggerEnter" with the other collider (an engine::Collider*) when either is a trigger, else, when
// either belongs to a body (Rigidbody), "OnCollisionEnter" with an engine::Collision. A pair that stops
// overlapping, or whose collider is switched off or deactivated, is forgotten, so that it enters again.
// Colliders of one object or one body do not meet. Entries come in creation order of the pairs' colliders.
// Overlaps are tested at each step's poses: a body that passes through a thin collider within one step does
// not meet it.
class Physics {
public:
    static constexpr int kAllLayers = ~0;
    // Every layer but "Ignore Raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics(World& world);
    ~Physics();
    Physics(const Physics&) = delete;
    Physics& operator=(const Physics&) = delete;
    static Physics& Of(World& world);

    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                       int layerMask = kDefaultRaycastLayers) const;
    // The nearest hit, when there is one.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                 int layerMask = kDefaultRaycastLayers) const;
    // The nearest hit on the segment from start to end.
    bool Linecast(Vector3 start, Vector3 end, RaycastHit& hit, int layerMask = kDefaultRaycastLayers) const;
    // Every collider that touches or lies inside the sphere.
    std::vector<Collider*> OverlapSphere(Vector3 position, float radius, int layerMask = kAllLayers) const;
    // Every collider that the capsule from point1 to point2 (the centres of its end caps) meets when moved
    // along the direction by up to maxDistance.
    std::vector<RaycastHit> CapsuleCastAll(Vector3 point1, Vector3 point2, float radius, Vector3 direction,
                                           float maxDistance = kInfinity,
                                           int layerMask = kDefaultRaycastLayers) const;

    // The colliders a query can see now, in creation order.
    std::vector<Collider*> ActiveColliders(int layerMask = kAllLayers) const;
    // Pairs of colliders whose broad-phase boxes overlap (for benchmarks).
    size_t candidatePairCount() const { return contacts_.pairCount(); }

    // Colliders join when switched on and leave when switched off; bodies queue their moves.
    void Join(Collider* c);
    void Leave(Collider* c);
    void QueueMove(Rigidbody* body);

private:
    using Table = ColliderTable<Physics3DTraits>;
    void Step();

    std::shared_ptr<Table> table_;
    ContactPairs<Physics3DTraits> contacts_;
    std::shared_ptr<BodyMoves> moves_;
};

}  // namespace engine
