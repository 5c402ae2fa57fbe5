#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Object.h"
#include "platform/engine/Transform.h"

namespace minimap {

// The map canvas of a scene: it centres on one target; each fighter's MapMarker is drawn where it stands.
class MapCanvas : public engine::Component {
    ENGINE_CLASS(MapCanvas, engine::Component)
public:
    // The followed object's transform; none until one is set or after it is gone.
    engine::Transform* target() const { return target_ ? target_->transform() : nullptr; }
    void set_target(engine::Transform* t) { target_ = t ? t->gameObject() : nullptr; }

private:
    engine::Ref<engine::GameObject> target_;
};

}  // namespace minimap
