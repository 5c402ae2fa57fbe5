#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "combat/Battle.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/framework/Master.h"
#include "platform/engine/Component.h"
#include "platform/engine/World.h"

namespace viewtest {

// A battle as the view reads it: the scene's fighters, and what the test gives of the rest.
class ViewBattle : public engine::Component, public Battle {
    ENGINE_CLASS(ViewBattle, engine::Component)
public:
    std::string modeName;
    std::function<std::vector<FieldObject>()> objects;
    std::vector<engine::Vector3> points;
    std::optional<Objective> objective;

    Mode mode() const override { return Mode::Classic; }
    std::string ModeName() const override { return modeName; }
    CharacterControllerInMatch* OwnFighter() const override {
        for (CharacterControllerInMatch* f : Fighters())
            if (f->isMine) return f;
        return nullptr;
    }
    // Newest first, as a battle that sorts by kills may list them.
    std::vector<CharacterControllerInMatch*> Fighters() const override {
        std::vector<CharacterControllerInMatch*> found =
            world().FindObjectsOfType<CharacterControllerInMatch>();
        return {found.rbegin(), found.rend()};
    }
    std::vector<FieldObject> FieldObjects() const override {
        return objects ? objects() : std::vector<FieldObject>{};
    }
    std::vector<engine::Vector3> PlayPoints() const override { return points; }
    std::optional<Objective> CurrentObjective() const override { return objective; }

protected:
    void Awake() override {
        Enter(*this);
        *Master::currentGameMode = Mode::Classic;
    }
};

}  // namespace viewtest
