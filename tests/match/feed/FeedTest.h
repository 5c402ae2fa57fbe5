#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "combat/fighter/CharacterControllerInMatch.h"
#include "match/controller/MatchController.h"
#include "match/feed/MatchEventLines.h"
#include "match/feed/MatchEventsLog.h"
#include "platform/engine/GameObject.h"
#include "platform/engine/ResourceFiles.h"
#include "platform/engine/Transform.h"
#include "platform/engine/World.h"
#include "platform/ui/Text.h"
#include "progression/CharacterDataController.h"

// A device's part of the feed: its map-scene feed with the shipped line templates and texts, and its
// fighters in the roster of a match controller that stands still.
class FeedDevice {
public:
    // The line templates of `lines` over the shipped ones.
    explicit FeedDevice(engine::World& world, const std::filesystem::path& lines = {}) : world_(world) {
        engine::WorldScope scope(world_);
        MatchEventLines::Register(world_.resources(), engine::DefaultResourceFolder() / "feed");
        if (!lines.empty()) MatchEventLines::Register(world_.resources(), lines);
        MatchEventLines::BuildFeed(world_);
        log = world_.FindObjectOfType<MatchEventsLog>();
        match = world_.CreateGameObject("MatchController")->AddComponent<MatchController>();
        match->set_enabled(false);
    }

    // A fighter of the match; the own one is this device's player.
    CharacterControllerInMatch* Fighter(const std::string& id, const std::string& name, int team,
                                        bool own = false) {
        engine::WorldScope scope(world_);
        auto* f = world_.CreateGameObject(name)->AddComponent<CharacterControllerInMatch>();
        f->set_enabled(false);  // only its record matters here
        // Only the own fighter shares the player's record.
        if (!own) f->data = std::make_shared<CharacterDataController::CharacterDataInMatch>();
        f->data->ID = id;
        f->data->Name = name;
        f->data->Team = team;
        f->isMine = own;
        if (own) {
            CharacterDataController::Instance()->currentCharacterDataInMatch->ID = id;
            match->characterController = f;
        }
        match->ListPlayer.emplace_back(f);
        return f;
    }

    // The texts of the lines on screen, top first.
    std::vector<std::string> Lines() {
        engine::WorldScope scope(world_);
        std::vector<std::string> out;
        for (engine::Transform* t : log->eventLogRoot->transform()->children()) {
            if (t->gameObject()->IsPendingDestroy()) continue;
            engine::Transform* content = t->Find("Content");
            auto* text = content ? content->gameObject()->GetComponent<ui::Text>() : nullptr;
            out.push_back(text ? text->text() : "(no content)");
        }
        return out;
    }

    bool Logged(const std::string& part) const { return world_.console().Contains(part); }

    MatchEventsLog* log = nullptr;
    MatchController* match = nullptr;

private:
    engine::World& world_;
};
