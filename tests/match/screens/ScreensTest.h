#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/framework/AudioController.h"
#include "core/framework/Master.h"
#include "match/controller/MatchController.h"
#include "match/screens/MatchScreenResources.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "support/UiWorldTest.h"

namespace screenstest {

// One sound as it was played: clip path, volume and game time.
struct Sound {
    std::string clip;
    float volume = 0;
    double at = 0;
};

// A fighter's record on an object that never starts, listed last in the match's ListPlayer.
inline CharacterControllerInMatch* AddFighter(engine::World& world, MatchController& match,
                                              const std::string& id, int team, int kills) {
    engine::GameObject* go = world.CreateGameObject(id);
    go->SetActive(false);
    auto* fighter = go->AddComponent<CharacterControllerInMatch>();
    fighter->data->ID = id;
    fighter->data->Name = "Name " + id;
    fighter->data->Team = team;
    fighter->data->Stats->Kills = kills;
    match.ListPlayer.emplace_back(fighter);
    return fighter;
}

// A PvP map scene with its match controller; fighters are records on objects that never start, listed in
// the match's ListPlayer as the test orders them.
class ScreensTest : public testsupport::UiWorldTest {
protected:
    ScreensTest() {
        RegisterMatchScreenResources();
        *Master::currentGameMode = Master::GameMode::Classic;
        *MatchController::currentGameMode = MatchController::GameMode::FreeKilling;
        match = world().CreateGameObject("MatchController")->AddComponent<MatchController>();
    }

    CharacterControllerInMatch* AddFighter(const std::string& id, int team = 1, int kills = 0) {
        return screenstest::AddFighter(world(), *match, id, team, kills);
    }

    std::vector<Sound> Sounds() {
        std::vector<Sound> sounds;
        if (engine::AudioSource* source = AudioController::Instance()->audioSource_OneShot.get())
            for (const auto& s : source->playLog()) sounds.push_back({s.clip, s.volumeScale, s.startTime});
        return sounds;
    }

    static std::vector<engine::GameObject*> Children(engine::GameObject* go) {
        std::vector<engine::GameObject*> list;
        for (engine::Transform* t : go->transform()->children())
            if (!t->gameObject()->IsPendingDestroy()) list.push_back(t->gameObject());
        return list;
    }

    MatchController* match = nullptr;
};

}  // namespace screenstest
