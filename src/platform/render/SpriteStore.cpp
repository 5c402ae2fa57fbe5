/*
 * Finds sprite pictures by path in one folder and turns them into textures on first request.
 * set_folder comes first, since Find answers null without a folder, and it also reads the border
 * widths that Find attaches to a picture as it is loaded. Load decodes the file, brings it to one
 * pixel format, measures its brightness and uploads it. Find keeps the result, including a
 * failure, so a path is looked for on disk once.
 */
#include "platform/render/SpriteStore.h"

#include <SDL.h>
#include <png.h>

#include <algorithm>
#include <fstream>
#include <nlohmann/json.hpp>
#include <vector>

namespace render {

namespace {

// The picture as RGBA rows through libpng's simple reader; empty when it is not a PNG it can read.
std::vector<std::uint8_t> ReadPng(const std::filesystem::path& file, int& width, int& height) {
    png_image image{};
    // libpng's simple reader requires the version to be set before the first call.
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&image, file.string().c_str())) return {};
    // The header is enough to refuse a picture before its memory is reserved; the largest one
    // allowed takes 4096 x 4096 x 4 bytes, 64 MiB.
    if (image.width == 0 || image.height == 0 || image.width > SpriteStore::kLargestSide ||
        image.height > SpriteStore::kLargestSide) {
        png_image_free(&image);
        return {};
    }
    // The format has to be chosen before the buffer is sized, since PNG_IMAGE_SIZE depends on it.
    // The row stride of 0 below means tightly packed rows, the width * 4 that Load passes on to
    // SDL.
    image.format = PNG_FORMAT_RGBA;
    std::vector<std::uint8_t> pixels(PNG_IMAGE_SIZE(image));
    if (!png_image_finish_read(&image, nullptr, pixels.data(), 0, nullptr)) {
        png_image_free(&image);
        return {};
    }
    width = static_cast<int>(image.width);
    height = static_cast<int>(image.height);
    return pixels;
}

}  // namespace

SpriteStore::~SpriteStore() {
    for (auto& [path, picture] : pictures_)
        if (picture) SDL_DestroyTexture(picture->texture);
}

void SpriteStore::set_folder(std::filesystem::path folder) {
    folder_ = std::move(folder);
    borders_.clear();
    std::ifstream in(*folder_ / "borders.json");
    if (!in) return;
    // With exceptions turned off, broken JSON gives a discarded value, which is not an object and
    // ends in the message below.
    const nlohmann::json borders = nlohmann::json::parse(in, nullptr, false);
    if (!borders.is_object()) {
        SDL_Log("Window: %s is not an object of borders; frames are drawn whole",
                (*folder_ / "borders.json").string().c_str());
        return;
    }
    for (const auto& [name, value] : borders.items())
        if (value.is_number() && value.get<float>() > 0) borders_[name] = value.get<float>();
}

const SpriteStore::Picture* SpriteStore::Find(const std::string& path) {
    if (!folder_ || path.empty()) return nullptr;
    if (auto it = pictures_.find(path); it != pictures_.end()) return it->second ? &*it->second : nullptr;
    // The entry is made empty before loading, so each return of null below leaves a remembered
    // miss.
    std::optional<Picture>& slot = pictures_[path];
    // Sprites are named within the folder; a name that climbs out of it is none.
    if (path.find("..") != std::string::npos) return nullptr;
    Picture p;
    if (!Load(*folder_ / path, p)) return nullptr;
    // The edges on opposite sides may meet but not overlap: a border of 30 on a 64 x 40 picture
    // becomes 20.
    if (auto b = borders_.find(path); b != borders_.end())
        p.border = std::min(b->second, static_cast<float>(std::min(p.width, p.height)) / 2);
    slot = p;
    return &*slot;
}

// A PNG goes before a BMP of the same name, and an unreadable PNG does not fall back to the BMP.
// False means that no texture was made.
bool SpriteStore::Load(const std::filesystem::path& base, Picture& out) {
    std::error_code ec;
    std::filesystem::path png = base;
    png += ".png";
    std::filesystem::path bmp = base;
    bmp += ".bmp";
    SDL_Surface* read = nullptr;
    // The surface made from these pixels borrows them without a copy, so they have to outlive it;
    // the conversion below makes a surface with its own memory.
    std::vector<std::uint8_t> pixels;
    int width = 0, height = 0;
    if (std::filesystem::is_regular_file(png, ec)) {
        pixels = ReadPng(png, width, height);
        if (pixels.empty())
            SDL_Log("Window: %s is not a PNG picture it can read", png.string().c_str());
        else
            read = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), width, height, 32, width * 4,
                                                      SDL_PIXELFORMAT_RGBA32);
    } else if (std::filesystem::is_regular_file(bmp, ec)) {
        read = SDL_LoadBMP(bmp.string().c_str());
    }
    if (!read) return false;
    // After this the bytes lie in the order red, green, blue, alpha whatever the file held, as the
    // loop below expects.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(read, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(read);
    if (!rgba) return false;
    out.width = rgba->w;
    out.height = rgba->h;
    // Brightness is averaged with alpha as the weight, so invisible pixels do not count: an opaque
    // white pixel beside a black one of alpha 51 gives 1 / 1.2, about 0.83. A wholly transparent
    // picture gets 0.
    double light = 0, weight = 0;
    if (SDL_LockSurface(rgba) == 0) {
        for (int y = 0; y < rgba->h; ++y) {
            const auto* row = static_cast<const std::uint8_t*>(rgba->pixels) + y * rgba->pitch;
            for (int x = 0; x < rgba->w; ++x) {
                const std::uint8_t* px = row + x * 4;
                const double a = px[3] / 255.0;
                light += a * (0.3 * px[0] + 0.59 * px[1] + 0.11 * px[2]) / 255.0;
                weight += a;
            }
        }
        SDL_UnlockSurface(rgba);
    }
    out.luminance = weight > 0 ? static_cast<float>(light / weight) : 0;
    out.texture = SDL_CreateTextureFromSurface(renderer_, rgba);
    SDL_FreeSurface(rgba);
    if (!out.texture) return false;
    SDL_SetTextureBlendMode(out.texture, SDL_BLENDMODE_BLEND);
    return true;
}

}  // namespace render
