#pragma once

#include <filesystem>

namespace engine {
class Resources;
}

// The zombie level scenes ("Map_Zombie_Forest", ...): one per level file of the shipped "maps/zombie"
// folder, named after the file. A level file names the PvP layout it is played on ("layout", a file of the
// "maps" folder) and the points it adds ("points": name to [x, y, z]); the scene builds that layout as a PvP
// map does, adds "OverheadPosition" and the other points, names the camera rig's shake node
// "PlayerCamera", and with `withMatch` places the zombie match, its screen, the ready alert, the card
// bonus, the results, the weapon picker and the minimap. A broken file logs its error and leaves the scene
// empty.
class ZombieLevelScenes {
public:
    static constexpr const char* kShakeNode = "PlayerCamera";

    static void Register(engine::Resources& into, bool withMatch = false);
    static void Register(engine::Resources& into, const std::filesystem::path& folder,
                         bool withMatch = false);
};
