/*
 * Reads the window's pixels, encodes them as PNG in memory and only then opens the file, so a
 * failed read or encoding leaves an existing file untouched.
 */
#include "platform/render/Screenshot.h"

#include <fstream>

#include "platform/render/Window.h"
#include "platform/social/PngEncoder.h"

namespace render {

std::string Screenshot::Write(const Window& window, const std::filesystem::path& file) {
    if (file.extension() != ".png") return "a screenshot is a .png file: screenshot menu.png";
    const std::vector<std::uint8_t> rgb = window.ReadRgb();
    const std::vector<std::uint8_t> png =
        social::PngEncoder::EncodeRgb24(window.width(), window.height(), rgb);
    if (rgb.empty() || png.empty()) return "the window's picture could not be read";
    std::ofstream out(file, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(png.data()), static_cast<std::streamsize>(png.size()));
    // Closing writes out what is still buffered, so the check after it catches a failed open, a
    // failed write and a full disk alike.
    out.close();
    if (!out) return "cannot write " + file.string();
    return "";
}

}  // namespace render
