#pragma once

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"

namespace engine {

// A light source: nothing is lit in the stand-in, its settings are kept for the game to read.
class Light : public Component {
    ENGINE_CLASS(Light, Component)

    float intensity() const { return intensity_; }
    void set_intensity(float value) { intensity_ = value; }
    Color color() const { return color_; }
    void set_color(Color c) { color_ = c; }

private:
    float intensity_ = 1;
    Color color_ = Color::white();
};

}  // namespace engine
