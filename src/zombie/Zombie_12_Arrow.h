#pragma once

#include "platform/engine/Component.h"

// Marks an arrow template of the archer; it has no behaviour of its own.
class Zombie_12_Arrow : public engine::Component {
    ENGINE_CLASS(Zombie_12_Arrow, engine::Component)
};
