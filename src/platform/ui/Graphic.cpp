/*
 * Builds a graphic's triangles and decides whether it counts as drawn. BuildVertices lets the
 * virtual OnPopulateMesh fill a VertexHelper, passes that same helper through the enabled mesh
 * effects, then flattens it to a stream, so each effect works on what the ones before it left.
 */
#include "platform/ui/Graphic.h"

#include "platform/engine/GameObject.h"
#include "platform/ui/BaseMeshEffect.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

namespace ui {

void Graphic::Awake() {
    RectTransform::Of(gameObject());
}

RectTransform* Graphic::rectTransform() {
    return RectTransform::Of(gameObject());
}

Canvas* Graphic::canvas() const {
    // Searched on every call and not cached, so a graphic moved under another canvas needs no
    // update.
    return gameObject()->GetComponentInParent<Canvas>();
}

bool Graphic::IsDrawn() const {
    if (!isActiveAndEnabled() || canvasAlpha_ <= 0.0f) return false;
    Canvas* c = canvas();
    return c && c->isActiveAndEnabled();
}

void Graphic::OnPopulateMesh(VertexHelper& vh) {
    Rect r = rectTransform()->rect();
    Color32 c = Color32::FromColor(color_);
    // Corners go lower left, upper left, upper right, lower right.
    UIVertex q[4] = {{{r.xMin(), r.yMin(), 0}, c, {0, 0}},
                     {{r.xMin(), r.yMax(), 0}, c, {0, 1}},
                     {{r.xMax(), r.yMax(), 0}, c, {1, 1}},
                     {{r.xMax(), r.yMin(), 0}, c, {1, 0}}};
    vh.AddQuad(q);
}

std::vector<UIVertex> Graphic::BuildVertices() {
    VertexHelper vh;
    OnPopulateMesh(vh);
    for (BaseMeshEffect* e : gameObject()->GetComponents<BaseMeshEffect>())
        if (e->isActiveAndEnabled()) e->ModifyMesh(vh);
    std::vector<UIVertex> stream;
    vh.GetUIVertexStream(stream);
    return stream;
}

}  // namespace ui
