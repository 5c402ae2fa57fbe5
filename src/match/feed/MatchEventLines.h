#pragma once

#include <filesystem>

namespace engine {
class Resources;
class World;
}  // namespace engine

// The feed's line templates, one layout file each in the shipped "feed" folder, named after the file
// ("MatchEventLog_KilledEnemy", "MatchEventLog_PlayerJoinedLeftMatch"):
//   {"size": [560, 40], "background": [0, 0, 0, 0.45],
//    "content": {"size": [540, 36], "fontSize": 24, "alignment": "MiddleRight"}}
// A line is a rectangle with its background and a child "Content" with a rich text. "background" and the
// entries of "content" but its size may be left out. A file is read when registered; a broken one makes a
// template that logs the file's error and builds nothing, so the feed shows no line of that kind.
class MatchEventLines {
public:
    static void Register(engine::Resources& into);
    static void Register(engine::Resources& into, const std::filesystem::path& folder);

    // The feed of a map scene: a screen canvas holding the stacking root of the lines and the feed itself.
    static void BuildFeed(engine::World& world);
};
