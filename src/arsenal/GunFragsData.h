#pragma once

#include "platform/engine/Component.h"

// A component of the frags box templates with no fields and no behaviour; nothing creates or reads it.
class GunFragsData : public engine::Component {
    ENGINE_CLASS(GunFragsData, engine::Component)
};
