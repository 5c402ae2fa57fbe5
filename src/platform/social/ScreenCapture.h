#pragma once

#include <cstdint>
#include <vector>

#include "platform/engine/Color.h"

namespace engine {
class World;
}

namespace social {

// The engine's screen capture. The headless engine keeps no pixels, so the screen reads as one colour:
// a PNG of the world's screen size (24-bit RGB) filled with `color`. It never reads what the frame drew
// (not even the terminal screen): an upload carries a valid image, never the match's picture.
class ScreenCapture {
public:
    static std::vector<std::uint8_t> CaptureScreenshotAsPNG(engine::World& world,
                                                            engine::Color color = engine::Color::black());
};

}  // namespace social
