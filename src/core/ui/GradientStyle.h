#pragma once

#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/Color32.h"

// A vertical colour gradient over a UI graphic: bottom to top, replacing the graphic's own colour. A flat
// mesh (no height) takes the bottom colour.
class GradientStyle : public ui::BaseMeshEffect {
    ENGINE_CLASS(GradientStyle, ui::BaseMeshEffect)

    ui::Color32 topColor{255, 255, 255, 255};
    ui::Color32 bottomColor{0, 0, 0, 255};

    void ModifyMesh(ui::VertexHelper& vh) override;
};
