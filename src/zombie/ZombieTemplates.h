#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <string>

class ZombieController;
namespace engine {
class GameObject;
class World;
}  // namespace engine

// The template builder "Zombie" that the templates of the bundle "Zombie" name: a zombie's object tree
// (tag and layer "Zombie", a collider, its body parts, agent, audio and minimap marker) and its behaviour.
// Parameters, all optional: "zombieID" (text), "kind" (the behaviour's name, "ZombieController" when left
// out), "radius" and "height" of the collider (numbers above 0), "lockWhenGetHit" and
// "adjustHealthByPlayerAmount" (booleans). A parameter of the wrong type or value builds nothing and logs
// the zombie id it belongs to.
class ZombieTemplates {
public:
    static constexpr const char* kBuilderName = "Zombie";
    static constexpr const char* kDefaultKind = "ZombieController";

    using AddKind = std::function<ZombieController*(engine::GameObject& zombie)>;

    // Registers the builder; the shared behaviour is the kind "ZombieController".
    static void Register();
    // A behaviour the parameter "kind" may name.
    static void RegisterKind(const std::string& name, AddKind add);

    static engine::GameObject* Build(engine::World& world, const nlohmann::ordered_json& params);
};
