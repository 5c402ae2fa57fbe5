#pragma once

#include <limits>
#include <vector>

#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/ContactPairs.h"
#include "platform/engine/physics/RaycastHit.h"

namespace engine {

class World;
class Rigidbody2D;
struct Collision2D;

// The 2D physics of one world (world.Module<Physics2D>()), in the x-y plane, with the query rules of
// Physics; besides, a ray whose direction reduces to zero tests its point: it hits every collider that
// contains the point, at distance 0 (newest first).
//
// Trigger and contact entries follow the rules of Physics, with "OnTriggerEnter2D" (an engine::Collider2D*)
// and "OnCollisionEnter2D" (an engine::Collision2D), the bodies being Rigidbody2D. 2D and 3D colliders never
// meet.
//
// Later: overlap queries.
class Physics2D {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics2D(World& world);
    static Physics2D& Of(World& world);

    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                         int layerMask = kDefaultRaycastLayers) const;
    // Every collider that contains the point, newest first.
    std::vector<RaycastHit2D> OverlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers) const;

    std::vector<Collider2D*> ActiveColliders(int layerMask = kAllLayers) const;
    void Register(Collider2D* c);
    // Drops the pairs the collider is in; it is switched off or deactivated.
    void Forget(const Collider2D* c);

private:
    void DeliverEntries();

    World& world_;
    ContactPairs<Collider2D, Rigidbody2D, Collision2D> contacts_{"OnTriggerEnter2D", "OnCollisionEnter2D"};
};

}  // namespace engine
