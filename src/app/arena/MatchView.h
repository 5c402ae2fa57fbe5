#pragma once

#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace arena {

// The battle scene as seen from above, read from its objects: the ground, the obstacles (colliders on the
// layer "Environment"), every fighter with its record, and the bullets, item pickups and gold coins, found by
// the names their templates give them ("Bullet_*", "*_Show", "GoldDrop").
// What a thing on the map is, its glyph in the top view (a fighter shows its own letter) and its colour.
// Later ones are drawn over earlier ones.
// clang-format off
#define MATCH_VIEW_PAINTS(X) \
    X(Ground, '.', Default) \
    X(Obstacle, '#', White) \
    X(Coin, '$', Yellow) \
    X(Item, '+', Cyan) \
    X(Bullet, '*', Yellow) \
    X(Ally, '@', Green) \
    X(Enemy, 'A', Red)
// clang-format on

class MatchView {
public:
#define MATCH_VIEW_PAINT_ENUM(name, glyph, colour) name,
    enum class Paint { MATCH_VIEW_PAINTS(MATCH_VIEW_PAINT_ENUM) };
#undef MATCH_VIEW_PAINT_ENUM
    // The terminal's colour numbers; Default is the terminal's own.
    enum class Colour : short { Default = -1, Red = 1, Green = 2, Yellow = 3, Cyan = 6, White = 7 };
    static char GlyphOf(Paint p);
    static Colour ColourOf(Paint p);
#define MATCH_VIEW_PAINT_COUNT(name, glyph, colour) +1
    static constexpr int kPaints = 0 MATCH_VIEW_PAINTS(MATCH_VIEW_PAINT_COUNT);
#undef MATCH_VIEW_PAINT_COUNT

    // A rectangle of the ground plane, world x and z.
    struct Area {
        float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
        bool Contains(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
    };

    struct Fighter {
        char glyph = '?';  // '@' for the own fighter, letters for the others in the scene's order
        std::string name;
        int team = 0;
        float health = 0;
        float maxHealth = 0;
        int kills = 0;
        bool mine = false;
        bool dead = false;  // dead or waiting to respawn
        float x = 0, z = 0;
    };

    struct Mark {
        Paint paint = Paint::Bullet;
        float x = 0, z = 0;
    };

    std::string map;              // the scene's name
    Area area;                    // what the view shows: the ground, else everything in it
    std::vector<Area> obstacles;  // in the scene's order
    std::vector<Fighter> fighters;
    std::vector<Mark> marks;
    std::vector<std::string> hud;  // texts of the match the scene gives, one a line
    std::optional<int> ownTeam;    // the own fighter's, once it is in the match

    // The battle scene loaded in the world; none outside one (no touch sticks in the scene).
    static std::optional<MatchView> Read(engine::World& world);
    // The paint a fighter takes: the own fighter's team (the minimap's rule), else enemy.
    Paint PaintOf(const Fighter& f) const;

    // Loads the map scene of that id at the end of the frame; "" when it will load, else why not.
    static std::string LoadMap(engine::World& world, const std::string& mapId);
};

}  // namespace arena
