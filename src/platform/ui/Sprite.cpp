/*
 * Sprites here are just checked resource paths: loading asks the world's resources whether the
 * path exists and wraps it.
 */
#include "platform/ui/Sprite.h"

#include "platform/engine/World.h"

namespace ui {

std::string Sprite::name() const {
    size_t slash = path_.rfind('/');
    // "Effects/Explosion/3" gives "3"; a path without a slash is returned whole.
    return slash == std::string::npos ? path_ : path_.substr(slash + 1);
}

Sprite Sprite::Load(engine::World& world, const std::string& path) {
    if (path.empty() || !world.resources().HasSprite(path)) return {};
    return Sprite(path);
}

Sprite Sprite::Load(const std::string& path) {
    return Load(engine::World::CurrentOrFail(), path);
}

std::vector<Sprite> Sprite::LoadAll(engine::World& world, const std::string& folder) {
    std::vector<Sprite> out;
    // The folder listing may name other resources too, so each entry is checked.
    for (const std::string& n : world.resources().ListFolder(folder))
        if (world.resources().HasSprite(n)) out.emplace_back(n);
    return out;
}

std::vector<Sprite> Sprite::LoadAll(const std::string& folder) {
    return LoadAll(engine::World::CurrentOrFail(), folder);
}

}  // namespace ui
