#pragma once

#include <limits>
#include <memory>
#include <vector>

#include "platform/engine/physics/BoxCollider2D.h"
#include "platform/engine/physics/CircleCollider2D.h"
#include "platform/engine/physics/Collider2D.h"
#include "platform/engine/physics/ColliderTable.h"
#include "platform/engine/physics/ContactPairs.h"
#include "platform/engine/physics/RaycastHit.h"

class b2Body;
class b2World;
struct b2BodyDef;

namespace engine {

class World;
class Rigidbody2D;

// The 2D physics of one world (world.Module<Physics2D>()), in the x-y plane, with the query rules of
// Physics but one: a 2D cast hits a collider that contains its start point, at distance 0 (with the normal
// against the direction), so that a blocker covering the screen is found from any camera. A ray whose
// direction reduces to zero tests its point: it hits every collider that contains the point, at distance 0
// (newest first).
//
// Trigger and contact entries follow the rules of Physics, with "OnTriggerEnter2D" (an engine::Collider2D*)
// and "OnCollisionEnter2D" (an engine::Collision2D), the bodies being Rigidbody2D. 2D and 3D colliders never
// meet.
class Physics2D {
public:
    static constexpr int kAllLayers = ~0;
    static constexpr int kDefaultRaycastLayers = ~(1 << 2);
    static constexpr float kInfinity = std::numeric_limits<float>::infinity();

    explicit Physics2D(World& world);
    ~Physics2D();
    Physics2D(const Physics2D&) = delete;
    Physics2D& operator=(const Physics2D&) = delete;
    static Physics2D& Of(World& world);

    std::vector<RaycastHit2D> RaycastAll(Vector2 origin, Vector2 direction, float distance = kInfinity,
                                         int layerMask = kDefaultRaycastLayers) const;
    // Every collider that contains the point, newest first.
    std::vector<RaycastHit2D> OverlapPointAll(Vector2 point, int layerMask = kDefaultRaycastLayers) const;

    std::vector<Collider2D*> ActiveColliders(int layerMask = kAllLayers) const;
    void Join(Collider2D* c);
    void Leave(Collider2D* c);

    // The dynamic bodies, stepped by Box2D once per fixed step of game time (without gravity unless a body
    // scales it); kinematic bodies are not stepped.
    void Track(Rigidbody2D* body);
    void Untrack(Rigidbody2D* body);
    b2Body* CreateBody(const b2BodyDef& def);
    void DestroyBody(b2Body* body);

private:
    void StepBodies();

    using Table = ColliderTable<Physics2DTraits>;

    std::shared_ptr<Table> table_;
    ContactPairs<Physics2DTraits> contacts_;
    World& world_;
    std::unique_ptr<b2World> bodies_;
    std::vector<Rigidbody2D*> tracked_;
};

}  // namespace engine
