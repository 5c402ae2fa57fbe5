#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/ui/Sprite.h"

namespace ui {

// A sprite drawn in the world (not on a canvas): its sprite by resource name and a colour with alpha.
class SpriteRenderer : public engine::Component {
    ENGINE_CLASS(SpriteRenderer, engine::Component)

    const Sprite& sprite() const { return sprite_; }
    void set_sprite(Sprite s) { sprite_ = std::move(s); }
    engine::Color color() const { return color_; }
    void set_color(engine::Color c) { color_ = c; }

    bool flipX = false;
    bool flipY = false;
    int sortingOrder = 0;
    std::string sortingLayerName = "Default";

private:
    Sprite sprite_;
    engine::Color color_ = engine::Color::white();
};

}  // namespace ui
