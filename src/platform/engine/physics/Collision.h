#pragma once

namespace engine {

class Collider;
class GameObject;

// The other side of a 3D contact, as "OnCollisionEnter" gives it to the components of each collider's
// object (triggers give the other collider itself to "OnTriggerEnter").
struct Collision {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
};

}  // namespace engine
