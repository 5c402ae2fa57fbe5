#pragma once

#include <filesystem>
#include <string>

namespace engine {
class World;
}

// The objects the training level adds to its map layout: the training fighter, the location markers, the
// attack targets and the three special targets, the bomb's place, the banners, the blockers, the training
// screen and the training controller, placed as the shipped "training/Training.json" says. A broken file
// logs its error and adds nothing.
class TrainingScene {
public:
    static void Build(engine::World& world);
    static bool Build(engine::World& world, const std::filesystem::path& file, std::string* error);
};
