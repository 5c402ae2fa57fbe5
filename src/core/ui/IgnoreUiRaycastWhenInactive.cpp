/*
 * Accepts a pointer hit only while the object is active in the hierarchy.
 */
#include "core/ui/IgnoreUiRaycastWhenInactive.h"

#include "platform/engine/GameObject.h"

bool IgnoreUiRaycastWhenInactive::IsRaycastLocationValid(engine::Vector2, engine::Camera*) {
    return gameObject()->activeInHierarchy();
}
