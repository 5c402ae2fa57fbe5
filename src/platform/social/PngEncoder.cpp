/*
 * Packs RGB bytes into an in-memory PNG with libpng's simplified API, answering an empty vector
 * when the size, the buffer length or libpng itself rules it out.
 */
#include "platform/social/PngEncoder.h"

#include <png.h>

namespace social {

std::vector<std::uint8_t> PngEncoder::EncodeRgb24(int width, int height,
                                                  const std::vector<std::uint8_t>& rgb) {
    if (width <= 0 || height <= 0 || width > kMaxSide || height > kMaxSide) return {};
    const std::size_t row = static_cast<std::size_t>(width) * 3;
    // libpng is given no buffer length, so a short buffer would be read past its end; a 2 × 2
    // picture needs exactly 6 × 2 = 12 bytes.
    if (rgb.size() != row * static_cast<std::size_t>(height)) return {};

    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(width);
    image.height = static_cast<png_uint_32>(height);
    image.format = PNG_FORMAT_RGB;
    // The first call measures, the second writes.
    png_alloc_size_t size = 0;
    if (!png_image_write_to_memory(&image, nullptr, &size, 0, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    std::vector<std::uint8_t> png(size);
    if (!png_image_write_to_memory(&image, png.data(), &size, 0, rgb.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    png.resize(size);
    return png;
}

}  // namespace social
