/*
 * Registers one scene per level file and builds it when the scene is loaded. BuildLevel checks the
 * whole level file first, then builds the layout, the extra points and, on request, the match
 * objects. That order matters: a mistake found in the level file is logged before the world has
 * been touched.
 */
#include "zombie/ZombieLevelScenes.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "core/framework/Extension.h"
#include "match/controller/MapScenes.h"
#include "platform/engine/Console.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Resources.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "zombie/ZombieMatchController.h"

namespace {
using LevelJson = nlohmann::json;

// What a zombie level scene places besides its layout, in this order.
// clang-format off
const std::vector<std::string> kLevelScreens = {
    "ZombieUIMatchController",
    "ReadyAlert",
    "PickRandomBonusRewardDialog",
    "MatchOverDialog",
    "WeaponSelectionDialog",
    "MiniMap",
};
// clang-format on

// A layout name is a file of the maps folder itself: no folder part, no way out of it.
bool PlainName(const std::string& name) {
    return !name.empty() && name.find_first_of("/\\") == std::string::npos && name != "." && name != "..";
}

// Accepts exactly three numbers and leaves `out` alone otherwise.
bool ReadPoint(const LevelJson& value, engine::Vector3& out) {
    if (!value.is_array() || value.size() != 3) return false;
    for (const LevelJson& n : value)
        if (!n.is_number()) return false;
    out = {value[0].get<float>(), value[1].get<float>(), value[2].get<float>()};
    return true;
}

void BuildLevel(engine::World& world, const std::filesystem::path& file, const std::string& name,
                bool withMatch) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    // Parsing runs without exceptions: broken text gives a discarded value and an unreadable file
    // a null one, so the object check below catches both.
    const LevelJson level = in ? LevelJson::parse(text.str(), nullptr, false) : LevelJson();
    const auto fail = [&](const std::string& why) {
        world.console().Error("Zombie level scene " + name + ": " + why);
    };
    if (!level.is_object())
        return fail(in ? "the level file is not a JSON object" : "cannot read " + file.string());
    // A missing key gives null, which is no string and fails the same check.
    const LevelJson layoutName = level.value("layout", LevelJson());
    if (!layoutName.is_string() || !PlainName(layoutName.get<std::string>()))
        return fail("\"layout\" does not name a layout of the maps folder");
    // Collected first and created after the layout, so one bad point stops the scene while it is
    // still empty.
    std::vector<std::pair<std::string, engine::Vector3>> points;
    const LevelJson named = level.value("points", LevelJson::object());
    for (const auto& [pointName, value] : named.items()) {
        engine::Vector3 at;
        if (!ReadPoint(value, at)) return fail("the point \"" + pointName + "\" is not three numbers");
        points.emplace_back(pointName, at);
    }
    // Two steps up from the level file: maps/zombie/A.json with the layout "B" reads maps/B.json.
    const std::filesystem::path layoutFile =
        file.parent_path().parent_path() / (layoutName.get<std::string>() + ".json");
    if (!MapScenes::BuildLayout(world, layoutFile, name)) return;
    for (const auto& [pointName, at] : points)
        world.CreateGameObject(pointName)->transform()->set_position(at);
    if (engine::GameObject* rig = world.Find("CameraPlayer"))
        if (engine::GameObject* shake = Extension::GetChildByName(rig, "Shake"))
            shake->set_name(ZombieLevelScenes::kShakeNode);
    // Without the match the scene ends here, as a bare map with its points.
    if (!withMatch) return;
    MapScenes::PlaceScreens(world, name, kLevelScreens);
    // The ready alert counts down on the screen's canvas.
    if (engine::GameObject* screen = world.Find("ZombieUIMatchController"))
        if (engine::GameObject* ready = world.Find("ReadyAlert"))
            ready->transform()->SetParent(screen->transform(), false);
    // Comes last, so the screens and points the controller looks up by name already exist.
    world.CreateGameObject("ZombieMatchController")->AddComponent<ZombieMatchController>();
}
}  // namespace

void ZombieLevelScenes::Register(engine::Resources& into, bool withMatch) {
    Register(into, MapScenes::Folder() / "zombie", withMatch);
}

void ZombieLevelScenes::Register(engine::Resources& into, const std::filesystem::path& folder,
                                 bool withMatch) {
    // With the error code, a folder that is missing or cannot be opened gives an empty loop
    // instead of an exception; no scene is registered then.
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::string name = entry.path().stem().string();
        // The path, name and flag are captured by value because the function outlives this loop.
        // The level file is read on each load of the scene, not at registration.
        into.RegisterScene(name, [file = entry.path(), name, withMatch](engine::World& world) {
            BuildLevel(world, file, name, withMatch);
        });
    }
}
