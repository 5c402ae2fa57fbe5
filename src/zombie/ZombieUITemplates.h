#pragma once

#include <filesystem>
#include <string>
#include <vector>

namespace engine {
class Resources;
}

// The zombies' screen element "ZombieUIGameplayElenemt" (health bars "HealthBar_N" with their fill
// "HealthBarForceground" under a parent and an optional "HealthIndex" text, "HealthLostRoot", and
// "AlertRoot" with one child per alert) and the floating damage number "HealthLost" (a text child and an
// animator with its clips), made from "zombie/ui-templates.json" of the resource folder. Answers what did
// not read; what read is registered all the same.
class ZombieUITemplates {
public:
    static std::vector<std::string> Register(engine::Resources& into);
    static std::vector<std::string> Register(engine::Resources& into, const std::filesystem::path& file);
    static std::vector<std::string> RegisterFromJson(engine::Resources& into, const std::string& json,
                                                     const std::string& source);
};
