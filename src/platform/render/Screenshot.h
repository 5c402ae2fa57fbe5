#pragma once

#include <filesystem>
#include <string>

namespace render {

class Window;

// What the window drew last, written as a PNG picture.
class Screenshot {
public:
    // "" when the file was written, else why not.
    static std::string Write(const Window& window, const std::filesystem::path& file);
};

}  // namespace render
