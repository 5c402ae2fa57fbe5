#pragma once

#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace minimap {

// One fighter's marker on the minimap: the picture (a sprite name, "" for none) and the colour the game
// sets; the map canvas draws it where its object stands.
class MapMarker : public engine::Component {
    ENGINE_CLASS(MapMarker, engine::Component)
public:
    const std::string& picture() const { return picture_; }
    void set_picture(std::string spriteName) { picture_ = std::move(spriteName); }
    bool hasPicture() const { return !picture_.empty(); }
    engine::Color color() const { return color_; }
    void set_color(engine::Color c) { color_ = c; }

private:
    std::string picture_;
    engine::Color color_{1, 1, 1, 1};
};

}  // namespace minimap
