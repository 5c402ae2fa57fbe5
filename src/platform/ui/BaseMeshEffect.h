#pragma once

#include "platform/engine/Component.h"

namespace ui {

class VertexHelper;

// A component that rewrites the mesh of the graphic on its object each time the graphic's vertices are
// built, while the effect is active and enabled.
class BaseMeshEffect : public engine::Component {
    ENGINE_CLASS(BaseMeshEffect, engine::Component)

    virtual void ModifyMesh(VertexHelper& vh) = 0;
};

}  // namespace ui
