#pragma once

#include <vector>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/ui/UIVertex.h"

namespace ui {

class Canvas;
class RectTransform;
class VertexHelper;

// Something drawn on a canvas: a colour, whether pointer presses hit it (a raycast target blocks what
// lies behind it), and the mesh it is drawn with. It always has a rectangle (added when missing).
class Graphic : public engine::Component {
    ENGINE_CLASS(Graphic, engine::Component)

    engine::Color color() const { return color_; }
    void set_color(engine::Color c) { color_ = c; }
    bool raycastTarget() const { return raycastTarget_; }
    void set_raycastTarget(bool on) { raycastTarget_ = on; }
    // The renderer's own opacity, apart from the colour (toggles fade their check mark with it).
    float canvasAlpha() const { return canvasAlpha_; }
    void set_canvasAlpha(float a) { canvasAlpha_ = a; }

    RectTransform* rectTransform();
    Canvas* canvas() const;
    // Drawn at all: active, enabled, under an enabled canvas, not fully faded.
    bool IsDrawn() const;

    // Builds the mesh as drawn: the graphic's own vertices, then every active mesh effect of its object in
    // component order. Returns the triangle stream.
    std::vector<UIVertex> BuildVertices();

protected:
    Graphic() = default;
    void Awake() override;
    // The graphic's own vertices: by default one quad over its rectangle in its colour.
    virtual void OnPopulateMesh(VertexHelper& vh);

    engine::Color color_ = engine::Color::white();

private:
    bool raycastTarget_ = true;
    float canvasAlpha_ = 1;
};

}  // namespace ui
