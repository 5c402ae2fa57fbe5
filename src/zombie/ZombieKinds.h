#pragma once

#include <nlohmann/json.hpp>

#include <string>

class ZombieController;
namespace engine {
class GameObject;
class World;
}  // namespace engine

// The zombie kinds the templates of the bundle "Zombie" may name, what a template gives its zombie beyond
// the body (its settings, clip table, children and the kind's settings), and the template builder
// "ZombieProjectile" of their knives, arrows, rocks, magic bullets and tornadoes: a trigger sphere of
// "radius", the tween `SimpleMove` idle with its "speed" and "direction", the collision relay
// `DetectCollision`, a child "Main" (spinning when "spin"), and the component "component" names
// ("Zombie_12_Arrow" or "Zombie_05_Rock"; the rock's trigger starts off unless "colliderOn").
class ZombieKinds {
public:
    static constexpr const char* kProjectileBuilder = "ZombieProjectile";
    // The projectiles' object name, which the terminal's view looks for.
    static constexpr const char* kProjectileName = "ZombieProjectile";

    static void Register();
    static engine::GameObject* BuildProjectile(engine::World& world, const nlohmann::ordered_json& params);

    // A zombie template's further parameters, all optional: "listMeleeAttackAnimationName" (texts),
    // "healthBarType" (a whole number), "lockedMove" (boolean), "clips" (each "state", "length" in
    // seconds, "loop", "events" with "time" in seconds and "method"; they replace the shared states of
    // the same name), "children" (each "name", "position", and a box "trigger" with "center" and "size"
    // that reports to the zombie's AttackHitObject, a "capsule" shape with "center", "radius" and
    // "height", "particles", "renderer"; hurting children start hidden) and "settings" (the kind's own,
    // kept as given). The melee trigger's relay reports to AttackHitObject. False with the reason for a
    // parameter of the wrong type.
    static bool ApplyTemplate(engine::World& world, engine::GameObject& root, ZombieController& zombie,
                              const nlohmann::ordered_json& params, std::string& why);
};
