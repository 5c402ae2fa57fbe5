#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include "platform/engine/Resources.h"

namespace engine {

// Reads the resource lists of a folder (the game's is data/resources/) into a Resources.
//
// Files, by name (a list may be split over several files, e.g. clips.json and clips-combat.json):
// - clips*.json: an object of clip paths to lengths in seconds (there is no sound data):
//     {"Audio/Sounds/snd_click": 0.12, "Audio/Musics/msc_menu": 96.0}
// - sprites*.json: an array of sprite paths; an object entry lists a sprite folder for a frame animation,
//   whose frames are named folder + "/" + prefix + index, index from 0 to count - 1:
//     ["Icons/Gun_01_Icon", {"folder": "FrameAnimations/Coin", "prefix": "Coin_", "count": 8}]
// - texts*.json: an object of text names to texts: {"Names": "Tom\nAnna"}
// - texts/**: every file is a text named by its path under texts/ without the extension
//   (texts/Countries.txt -> "Countries").
// Other files are left to their owners (localisation tables, map layouts).
//
// A file that is not valid JSON, or not of its expected shape, loads nothing and is reported; a bad entry
// is reported and skipped, and the other entries still load. A sprite list names at most 65536 sprites,
// frames included: an entry that would go past is skipped before any name is made.
struct ResourceFolderReport {
    int clips = 0;
    int sprites = 0;
    int texts = 0;
    std::vector<std::string> errors;
    bool ok() const { return errors.empty(); }
};

ResourceFolderReport LoadResourceFolder(Resources& into, const std::filesystem::path& folder);

// The three list forms on their own, from a JSON text; `source` names it in the error texts.
ResourceFolderReport LoadClipList(Resources& into, const std::string& json, const std::string& source);
ResourceFolderReport LoadSpriteList(Resources& into, const std::string& json, const std::string& source);
ResourceFolderReport LoadTextList(Resources& into, const std::string& json, const std::string& source);

// The whole of a file; false when it cannot be read.
bool ReadTextFile(const std::filesystem::path& file, std::string& out);

// The shipped resource lists: ARENA_RESOURCES_DIR when set, else InstallDataDir()/resources.
std::filesystem::path DefaultResourceFolder();

// The folder of the shipped data (title data, resources, bundles): ARENA_INSTALL_DIR when set, else the
// installed data beside the program (share/arena), else the source tree's data folder.
std::filesystem::path InstallDataDir();

}  // namespace engine
