#pragma once

#include <cstdint>
#include <vector>

namespace social {

// PNG pictures through libpng: 8-bit RGB, compressed.
class PngEncoder {
public:
    static constexpr int kMaxSide = 16384;

    // `rgb` holds width × height × 3 bytes, rows top to bottom; empty on a size that does not fit.
    static std::vector<std::uint8_t> EncodeRgb24(int width, int height, const std::vector<std::uint8_t>& rgb);
};

}  // namespace social
