/*
 * Builds a one-colour picture of the device's screen size and hands it to PngEncoder, with an
 * empty result for a screen side outside 1 to kMaxSide.
 */
#include "platform/social/ScreenCapture.h"

#include <algorithm>
#include <cmath>

#include "platform/engine/World.h"
#include "platform/social/PngEncoder.h"

namespace social {

std::vector<std::uint8_t> ScreenCapture::CaptureScreenshotAsPNG(engine::World& world, engine::Color color) {
    const int w = world.device().screenWidth, h = world.device().screenHeight;
    if (w <= 0 || h <= 0 || w > PngEncoder::kMaxSide || h > PngEncoder::kMaxSide) return {};
    // Clamping first keeps the cast in range: 0.5 gives 127.5, rounded to 128, and 1.7 gives 255.
    auto byte = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255.0f));
    };
    const std::uint8_t px[3] = {byte(color.r), byte(color.g), byte(color.b)};
    std::vector<std::uint8_t> rgb(static_cast<std::size_t>(w) * h * 3);
    for (std::size_t i = 0; i < rgb.size(); i += 3) std::copy(px, px + 3, rgb.begin() + i);
    return PngEncoder::EncodeRgb24(w, h, rgb);
}

}  // namespace social
