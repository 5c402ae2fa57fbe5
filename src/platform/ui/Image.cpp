/*
 * Replaces the base quad with a shortened one for linear fills and leaves every other case to
 * Graphic.
 */
#include "platform/ui/Image.h"

#include "platform/engine/Math.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/VertexHelper.h"

namespace ui {

void Image::set_fillAmount(float f) {
    fillAmount_ = engine::Mathf::Clamp01(f);
}

void Image::OnPopulateMesh(VertexHelper& vh) {
    bool linear = type_ == Type::Filled &&
                  (fillMethod_ == FillMethod::Horizontal || fillMethod_ == FillMethod::Vertical);
    if (!linear) {
        Graphic::OnPopulateMesh(vh);
        return;
    }
    // An empty bar adds no vertices at all, instead of a quad without area.
    if (fillAmount_ <= 0.0f) return;
    Rect r = rectTransform()->rect();
    // Only the far edge moves: a 200 wide rectangle from -100 filled to 0.25 ends at -50.
    float x1 = r.xMax(), y1 = r.yMax();
    if (fillMethod_ == FillMethod::Horizontal)
        x1 = r.xMin() + r.width * fillAmount_;
    else
        y1 = r.yMin() + r.height * fillAmount_;
    Color32 c = Color32::FromColor(color_);
    UIVertex q[4] = {{{r.xMin(), r.yMin(), 0}, c, {0, 0}},
                     {{r.xMin(), y1, 0}, c, {0, 1}},
                     {{x1, y1, 0}, c, {1, 1}},
                     {{x1, r.yMin(), 0}, c, {1, 0}}};
    vh.AddQuad(q);
}

}  // namespace ui
