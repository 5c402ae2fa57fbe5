#include "match/controller/MapScenes.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "combat/input/CameraPlayerController.h"
#include "combat/input/JoystickController.h"
#include "match/controller/MatchController.h"
#include "match/feed/MatchEventLines.h"
#include "match/sync/MatchSeparateSettings.h"
#include "match/training/TrainingScene.h"
#include "platform/engine/Console.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/engine/Resources.h"
#include "platform/engine/World.h"
#include "platform/navigation/MapObjects.h"

namespace {
// The training level runs without a match controller; it has its own objects.
constexpr const char* kTrainingMap = "Map_Training";

// The templates every PvP map scene places, in this order, each found there by its type: the in-match
// screen (with its item buttons and power-up button), the ready countdown, the card bonus and the minimap.
// A template missing from the build leaves its part out and the match plays on without it.
// clang-format off
constexpr const char* kMatchScreens[] = {
    "UIMatchController",
    "ReadyDialog",
    "PickRandomBonusRewardDialog",
    "MiniMap",
    "MatchOverDialog",
};
// clang-format on

// The aim mark the item buttons share, a little over the ground.
constexpr float kItemMarkHeight = 0.1f;

void PlaceMatchScreens(engine::World& world, const std::string& scene) {
    MapScenes::PlaceScreens(world, scene,
                            std::vector<std::string>(std::begin(kMatchScreens), std::end(kMatchScreens)));
}

// The rig at the map's centre, its shake node, and the gameplay camera at the layout's offset and angle.
void BuildCameraRig(engine::World& world, const navigation::MapLayout& layout) {
    engine::GameObject* rig = world.CreateGameObject("CameraPlayer");
    if (const auto* center = layout.FindPoint("CenterPoint"))
        rig->transform()->set_position(center->position);
    engine::GameObject* shake = world.CreateGameObject("Shake", rig);
    engine::GameObject* cam = world.CreateGameObject("Main Camera", shake);
    cam->set_tag("MainCamera");
    cam->transform()->set_localPosition(layout.camera.offset);
    cam->transform()->set_localEulerAngles(layout.camera.angles);
    auto* camera = cam->AddComponent<engine::Camera>();
    camera->set_fieldOfView(layout.camera.fieldOfView);
    rig->AddComponent<CameraPlayerController>()->camera = camera;
}

void BuildMapScene(engine::World& world, const std::filesystem::path& file, const std::string& name,
                   bool withMatch) {
    std::optional<navigation::MapLayout> layout = MapScenes::BuildLayout(world, file, name);
    if (!layout) return;
    if (auto picker = withMatch ? world.LoadTemplate("WeaponSelectionDialog") : nullptr)
        world.Instantiate(picker);
    MatchEventLines::BuildFeed(world);
    if (withMatch && name != kTrainingMap) {
        PlaceMatchScreens(world, name);
        auto* match = world.CreateGameObject("MatchController")->AddComponent<MatchController>();
        match->isAutoNavigateToLogin = layout->sceneValues.isAutoNavigateToLogin;
        match->pathOffset = layout->sceneValues.pathOffset;
    }
    if (withMatch && name == kTrainingMap) TrainingScene::Build(world);
}
}  // namespace

std::optional<navigation::MapLayout> MapScenes::BuildLayout(engine::World& world,
                                                            const std::filesystem::path& file,
                                                            const std::string& name) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    std::string error;
    auto layout = in ? navigation::MapLayout::FromJson(text.str(), name, &error) : std::nullopt;
    if (!layout) {
        world.console().Error("Map scene " + name + ": " + (in ? error : "cannot read " + file.string()));
        return std::nullopt;
    }
    navigation::BuildMapObjects(world, *layout, text.str());
    world.CreateGameObject("JoystickController")->AddComponent<JoystickController>();
    BuildCameraRig(world, *layout);
    auto* settings = world.CreateGameObject("MatchSeparateSettings")->AddComponent<MatchSeparateSettings>();
    settings->useBloom = layout->sceneValues.useBloom;
    settings->bloomAmount = layout->sceneValues.bloomAmount;
    return layout;
}

void MapScenes::PlaceScreens(engine::World& world, const std::string& scene,
                             const std::vector<std::string>& templates) {
    world.CreateGameObject("ItemMarkInMap")->transform()->set_position({0, kItemMarkHeight, 0});
    for (const std::string& screen : templates) {
        if (world.LoadTemplate(screen))
            world.Instantiate(screen);
        else
            world.console().Warning("Map scene " + scene + ": no template \"" + screen +
                                    "\" in this build; the match plays without it");
    }
}

std::filesystem::path MapScenes::Folder() {
    return engine::DefaultResourceFolder() / "maps";
}

void MapScenes::Register(engine::Resources& into, bool withMatch) {
    Register(into, Folder(), withMatch);
}

void MapScenes::Register(engine::Resources& into, const std::filesystem::path& folder, bool withMatch) {
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(folder, ec)) {
        if (entry.path().extension() != ".json") continue;
        std::string name = entry.path().stem().string();
        into.RegisterScene(name, [file = entry.path(), name, withMatch](engine::World& world) {
            BuildMapScene(world, file, name, withMatch);
        });
    }
}
