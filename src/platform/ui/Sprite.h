#pragma once

#include <string>
#include <vector>

namespace engine {
class World;
}

namespace ui {

// A sprite resource, named by its resource path ("Gun_01_Icon", "Effects/Explosion/3"). An empty sprite is
// "none": what a missing resource loads as.
class Sprite {
public:
    Sprite() = default;
    explicit Sprite(std::string path) : path_(std::move(path)) {}

    const std::string& path() const { return path_; }
    // The last part of the path, as the frames of a folder are named.
    std::string name() const;
    bool empty() const { return path_.empty(); }
    explicit operator bool() const { return !path_.empty(); }
    friend bool operator==(const Sprite&, const Sprite&) = default;

    // The sprite of that name in the world's resources; none when there is no such sprite.
    static Sprite Load(engine::World& world, const std::string& path);
    // The same in the current world.
    static Sprite Load(const std::string& path);
    // Every sprite directly or deeper under the folder, ordered by path text.
    static std::vector<Sprite> LoadAll(engine::World& world, const std::string& folder);
    static std::vector<Sprite> LoadAll(const std::string& folder);

private:
    std::string path_;
};

}  // namespace ui
