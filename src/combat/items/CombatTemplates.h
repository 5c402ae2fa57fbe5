#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

// The object templates of bullets, muzzle flashes, the exploding bullet's blast, item pickups, the bomb, the
// rocket, gold coins and their effects, made from the list "combat/templates.json" of the resource folder.
//
// The list holds "bullets" (per gun: "gun", "component" — a bullet kind — "BulletID", "MoveSpeed",
// "PlayHitAnimationWhenHit" and the trigger sphere's "radius"), "muzzles" (gun ids), "explosions" ("name",
// "sound"), "pickups" ("item", "radius"), "bomb" ("name", the blast capsule's "center", "height",
// "radius"), "rocket" ("name"), "gold" ("name", "radius") and "effects" (names). A file that does not read
// registers nothing; an entry that does not read is skipped; both are reported.
class CombatTemplates {
public:
    static std::vector<std::string> Register(engine::Resources& into);
    static std::vector<std::string> Register(engine::Resources& into, const std::filesystem::path& file);
    static std::vector<std::string> RegisterFromJson(engine::Resources& into, const std::string& json,
                                                     const std::string& source);
};
