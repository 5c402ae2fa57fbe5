#pragma once

#include <filesystem>
#include <map>
#include <optional>
#include <string>

struct SDL_Renderer;
struct SDL_Texture;

namespace render {

// The sprite pictures a folder ships, by sprite path: NAME.png (read through libpng) or NAME.bmp, loaded on
// first use and kept. A frame's picture is drawn nine-sliced: borders.json in the folder gives, by name, the
// width in picture pixels of the edges that keep their size while the middle stretches.
class SpriteStore {
public:
    // Pictures are drawn at this fraction of their pixel size (a frame's edges in canvas units), so that
    // they stay sharp on a window larger than the phone's screen.
    static constexpr float kPictureScale = 0.5f;
    // Pictures larger than this on a side are refused (a broken or foreign file).
    static constexpr int kLargestSide = 4096;

    struct Picture {
        SDL_Texture* texture = nullptr;
        int width = 0, height = 0;
        float border = 0;     // in picture pixels; 0: drawn whole
        float luminance = 0;  // of its visible pixels, 0..1: what a text over it has to stand out from
    };

    explicit SpriteStore(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SpriteStore();
    SpriteStore(const SpriteStore&) = delete;
    SpriteStore& operator=(const SpriteStore&) = delete;

    // None: no picture is found for any sprite.
    void set_folder(std::filesystem::path folder);
    bool hasFolder() const { return folder_.has_value(); }

    // The picture of that sprite path; none when the folder does not ship it.
    const Picture* Find(const std::string& path);

private:
    bool Load(const std::filesystem::path& base, Picture& out);

    SDL_Renderer* renderer_;
    std::optional<std::filesystem::path> folder_;
    std::map<std::string, float> borders_;
    std::map<std::string, std::optional<Picture>> pictures_;  // none for a sprite that is not shipped
};

}  // namespace render
