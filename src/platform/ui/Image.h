#pragma once

#include "platform/ui/Graphic.h"
#include "platform/ui/Sprite.h"

namespace ui {

// A picture on a canvas: a sprite by resource name (none draws a plain quad in the colour), and for the
// filled type a fill amount in 0..1 that bars and countdown rings use.
class Image : public Graphic {
    ENGINE_CLASS(Image, Graphic)

    enum class Type { Simple = 0, Sliced = 1, Tiled = 2, Filled = 3 };
    enum class FillMethod { Horizontal = 0, Vertical = 1, Radial90 = 2, Radial180 = 3, Radial360 = 4 };

    const Sprite& sprite() const { return sprite_; }
    void set_sprite(Sprite s) { sprite_ = std::move(s); }
    Type type() const { return type_; }
    void set_type(Type t) { type_ = t; }
    FillMethod fillMethod() const { return fillMethod_; }
    void set_fillMethod(FillMethod m) { fillMethod_ = m; }
    // Clamped to 0..1.
    float fillAmount() const { return fillAmount_; }
    void set_fillAmount(float f);
    bool preserveAspect = false;

protected:
    // A horizontal or vertical fill draws the filled part only; the radial ones draw the whole quad.
    void OnPopulateMesh(VertexHelper& vh) override;

private:
    Sprite sprite_;
    Type type_ = Type::Simple;
    FillMethod fillMethod_ = FillMethod::Radial360;
    float fillAmount_ = 1;
};

}  // namespace ui
