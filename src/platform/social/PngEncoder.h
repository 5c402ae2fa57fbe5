#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace social {

// A minimal PNG writer: 8-bit RGB, no filtering, the image data in stored (uncompressed) deflate blocks.
class PngEncoder {
public:
    static constexpr int kMaxSide = 16384;

    // `rgb` holds width × height × 3 bytes, rows top to bottom; empty on a size that does not fit.
    static std::vector<std::uint8_t> EncodeRgb24(int width, int height, const std::vector<std::uint8_t>& rgb);

    static std::uint32_t Crc32(const std::uint8_t* data, std::size_t size, std::uint32_t crc = 0);
    static std::uint32_t Adler32(const std::uint8_t* data, std::size_t size, std::uint32_t adler = 1);
};

}  // namespace social
