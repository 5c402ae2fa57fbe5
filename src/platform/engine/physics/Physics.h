#pragma once

#include <limits>
#include <vector>

#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/ContactPairs.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {

class World;
class Rigidbody;
struct Collision;

// The 3D physics of one world (world.Module<Physics>()): the registry of its colliders and the queries.
//
// Query rules, shared by every query:
// - only enabled colliders on active objects are seen; triggers are included and reported as such;
// - the layer mask selects colliders by their object's layer (bit 1 << layer);
// - a cast ignores colliders that contain its start point;
// - hits come ordered by distance, ties with the most recently created collider first.
//
// Trigger and contact entries: after each fixed step (the world's AfterFixedUpdate phase) every pair of
// enabled colliders on active objects that has begun to overlap since the last step reports one entry, to
// the components of both colliders' objects (and of a body's object when the body sits higher up):
// "OnTriggerEnter" with the other collider (an engine::Collider*) when either is a trigger, else, when
// either belongs to a body (Rigidbody), "OnCollisionEnter" with an engine::Collision. A pair that stops
// overlapping, or whose collider is switched off or deactivated, is forgotten, so that it enters again.
// Colliders of one object or one body do not meet. Entries come in creation order of the pairs' colliders.
//
// Later parts of the physics live here too: overlap and sweep queries (overlap sphere, capsule sweep,
// line-cast) with the rules above.
class Physics {
public:
    static constexpr int kAllLayers = ~0;
    // Every layer but "Ignore Raycast" (2).
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics(World& world);
    static Physics& Of(World& world);

    std::vector<RaycastHit> RaycastAll(const Ray& ray, float maxDistance = kInfinity,
                                       int layerMask = kDefaultRaycastLayers) const;
    // The nearest hit, when there is one.
    bool Raycast(const Ray& ray, RaycastHit& hit, float maxDistance = kInfinity,
                 int layerMask = kDefaultRaycastLayers) const;

    // The colliders a query can see now, in creation order.
    std::vector<Collider*> ActiveColliders(int layerMask = kAllLayers) const;
    void Register(Collider* c);
    // Drops the pairs the collider is in; it is switched off or deactivated.
    void Forget(const Collider* c);

private:
    void DeliverEntries();

    World& world_;
    ContactPairs<Collider, Rigidbody, Collision> contacts_{"OnTriggerEnter", "OnCollisionEnter"};
};

}  // namespace engine
