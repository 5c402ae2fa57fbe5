#pragma once

#include "platform/engine/GameObject.h"

namespace engine {

// Switches an object that a template may leave out.
inline void SetActiveIfAny(GameObject* go, bool on) {
    if (go) go->SetActive(on);
}

}  // namespace engine
