#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/navigation/MapLayout.h"

namespace engine {
class Resources;
class World;
}  // namespace engine

// The map scenes ("Map_City", "Map_Desert", ...): one per layout file of the shipped "maps" folder, named
// after the file. Loading one builds the layout (ground, obstacles, named points, navigation mesh, path
// graph), the battle scene's input objects, the event feed and the map's picture settings. A layout is read
// when its scene loads, so an edited file is seen on the next load; a broken one logs its error and leaves
// the scene empty. `withMatch` puts the match controller and the in-match screens (in-match screen, ready
// countdown, card bonus, minimap, results; from the templates RegisterMatchScreenResources makes) into every
// map but the training level, the training's own objects into that one, and the weapon picker into both, as
// the game plays them; without it a map is only its layout, input objects, feed and settings.
class MapScenes {
public:
    // The shipped "maps" folder.
    static std::filesystem::path Folder();
    // What every map scene holds: the layout of `file` (ground, obstacles, named points, navigation mesh,
    // path graph), the input objects, the camera rig (its shake node "Shake") and the picture settings.
    // None when the file is broken, with its error logged.
    static std::optional<navigation::MapLayout> BuildLayout(engine::World& world,
                                                            const std::filesystem::path& file,
                                                            const std::string& name);
    // The aim mark of the item buttons and an instance of each template, in order; a template missing from
    // the build is left out with a warning.
    static void PlaceScreens(engine::World& world, const std::string& scene,
                             const std::vector<std::string>& templates);
    static void Register(engine::Resources& into, bool withMatch = false);
    static void Register(engine::Resources& into, const std::filesystem::path& folder,
                         bool withMatch = false);
};
