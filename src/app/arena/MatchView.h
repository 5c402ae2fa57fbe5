#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace engine {
class World;
}

namespace arena {

// The battle scene as seen from above, read from its objects: the ground, the obstacles (colliders on the
// layer "Environment"), every fighter with its record, the training's locations and targets, the living
// zombies, the dead and sinking ones and the zombies' projectiles and falling rocks, and the bullets,
// item pickups by kind, gold coins, thrown items in flight and the aim mark of an item.
// What a thing on the map is, its glyph in the top view (a living fighter shows its own letter), its colour
// and what the legend calls it. Later ones are drawn over earlier ones.
// clang-format off
#define MATCH_VIEW_PAINTS(X) \
    X(Ground, '.', Default, "ground") \
    X(Obstacle, '#', White, "wall") \
    X(Location, '=', Cyan, "location to reach") \
    X(Coin, '$', Yellow, "gold") \
    X(Health, 'h', Green, "health pickup") \
    X(Shield, 's', Cyan, "shield pickup") \
    X(Magnet, 'm', Cyan, "magnet pickup") \
    X(BombPickup, 'b', Yellow, "bomb pickup") \
    X(RocketPickup, 'r', Yellow, "rocket pickup") \
    X(Item, '?', Cyan, "item pickup") \
    X(Target, '&', Red, "target") \
    X(ZombieDown, 'z', Default, "zombie down") \
    X(Zombie, 'Z', Red, "zombie") \
    X(ZombieShot, '+', Red, "zombie's knife, arrow, rock or magic") \
    X(Bullet, '*', Yellow, "bullet") \
    X(Thrown, 'o', Red, "bomb or rocket in flight") \
    X(AimMark, '^', Red, "where the item goes") \
    X(Dead, 'x', Default, "fighter down") \
    X(Ally, '@', Green, "you, your team") \
    X(Enemy, 'A', Red, "enemy") \
    X(Hit, '!', Red, "hit")
// clang-format on

class MatchView {
public:
#define MATCH_VIEW_PAINT_ENUM(name, glyph, colour, meaning) name,
    enum class Paint { MATCH_VIEW_PAINTS(MATCH_VIEW_PAINT_ENUM) };
#undef MATCH_VIEW_PAINT_ENUM
    // The terminal's colour numbers; Default is the terminal's own.
    enum class Colour : short { Default = -1, Red = 1, Green = 2, Yellow = 3, Cyan = 6, White = 7 };
    static char GlyphOf(Paint p);
    static Colour ColourOf(Paint p);
    static const char* MeaningOf(Paint p);
#define MATCH_VIEW_PAINT_COUNT(name, glyph, colour, meaning) +1
    static constexpr int kPaints = 0 MATCH_VIEW_PAINTS(MATCH_VIEW_PAINT_COUNT);
#undef MATCH_VIEW_PAINT_COUNT

    // A rectangle of the ground plane, world x and z.
    struct Area {
        float minX = 0, minZ = 0, maxX = 0, maxZ = 0;
        bool Contains(float x, float z) const { return x >= minX && x <= maxX && z >= minZ && z <= maxZ; }
    };

    struct Fighter {
        char glyph = '?';  // '@' for the own fighter, capitals for the others in the scene's order
        std::string name;
        int team = 0;
        float health = 0;
        float maxHealth = 0;
        int kills = 0;
        bool mine = false;
        bool dead = false;  // dead or waiting to respawn
        float x = 0, z = 0;
        float y = 0;                 // height of the feet
        float faceX = 0, faceZ = 1;  // where it faces (and aims) on the ground
        int64_t id = 0;              // the object's instance id
    };

    struct Mark {
        Paint paint = Paint::Bullet;
        float x = 0, z = 0;
        float y = 0;  // height: a thrown item rises and falls on its arc
    };

    // A training target: where it stands, its health, and whether it is the one to shoot now.
    struct Target {
        std::string name;
        float x = 0, z = 0;
        float health = 0, maxHealth = 0;
        int64_t id = 0;
    };

    std::string map;              // the scene's name
    Area area;                    // what the view shows: the ground, else everything in it
    std::vector<Area> obstacles;  // in the scene's order
    std::vector<Fighter> fighters;
    std::vector<Mark> marks;
    std::vector<Area> locations;        // the training's locations shown now
    std::vector<Target> targets;        // the training's targets shown now
    std::vector<Target> zombies;        // the living zombies, named by their kind
    std::vector<int64_t> hits;          // ids of the fighters and targets hit a moment ago (HitWatch)
    std::vector<std::string> hitTexts;  // "Target_1 -25", one a hit
    std::vector<std::string> hud;       // texts of the match the scene gives, one a line
    std::optional<int> ownTeam;         // the own fighter's, once it is in the match

    // The battle scene loaded in the world; none outside one (no touch sticks in the scene).
    static std::optional<MatchView> Read(engine::World& world);
    // The paint a fighter takes: down, else the own fighter's team (the minimap's rule), else enemy.
    Paint PaintOf(const Fighter& f) const;
    // "team 1", "your team" for the own fighter's, "enemy" for a fighter alone on its team.
    std::string TeamName(const Fighter& f) const;

    // Loads the map scene of that id at the end of the frame; "" when it will load, else why not.
    static std::string LoadMap(engine::World& world, const std::string& mapId);
};

}  // namespace arena
