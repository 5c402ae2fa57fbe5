#pragma once

#include <limits>
#include <vector>

#include "platform/engine/Object.h"
#include "platform/engine/physics/Collider.h"
#include "platform/engine/physics/Ray.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {

class World;

// The 3D physics of one world (world.Module<Physics>()): the registry of its colliders and the queries.
//
// Query rules, shared by every query:
// - only enabled colliders on active objects are seen; triggers are included and reported as such;
// - the layer mask selects colliders by their object's layer (bit 1 << layer);
// - a cast ignores colliders that contain its start point;
// - hits come ordered by distance, ties with the most recently created collider first.
//
// Later parts of the physics live here too: bodies moved by code, overlap and sweep queries (overlap
// sphere, capsule sweep, line-cast) with the rules above, and trigger and contact entries delivered in the
// world's AfterFixedUpdate phase.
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

private:
    World& world_;
    mutable std::vector<Ref<Collider>> colliders_;
};

}  // namespace engine
