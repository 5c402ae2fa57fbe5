#pragma once

#include "platform/engine/Math.h"

namespace engine {

class Collider;
class Collider2D;
class GameObject;

// One hit of a query, for use at once (the pointers are not to be kept across frames).
struct RaycastHit {
    Collider* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vector3 point;
    Vector3 normal;
    float distance = 0;
    bool isTrigger = false;
};

struct RaycastHit2D {
    Collider2D* collider = nullptr;
    GameObject* gameObject = nullptr;
    Vector2 point;
    Vector2 normal;
    float distance = 0;
    bool isTrigger = false;
};

}  // namespace engine
