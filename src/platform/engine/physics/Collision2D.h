#pragma once

namespace engine {

class Collider2D;
class GameObject;

// The other side of a 2D contact, as "OnCollisionEnter2D" gives it to the components of each collider's
// object (triggers give the other collider itself to "OnTriggerEnter2D").
struct Collision2D {
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;
};

}  // namespace engine
