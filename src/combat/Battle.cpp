/*
 * Answers what the battle modes share: which battle is current, and who stands with or against a
 * fighter. Enter puts a battle into its world's BattleSlot and Current reads it back, so nothing
 * is found until a controller has entered. The roster queries store nothing; they walk the virtual
 * Fighters() on every call and skip null entries.
 */
#include "combat/Battle.h"

#include "combat/BattleSlot.h"
#include "combat/fighter/CharacterControllerInMatch.h"
#include "platform/engine/Component.h"
#include "platform/engine/World.h"

engine::WorldLocal<Battle::Status> Battle::status{Battle::Status::Ready};

std::string_view Battle::StatusName(Status s) {
    switch (s) {
#define BATTLE_NAME_CASE(name, value) \
    case Status::name:                \
        return #name;
        BATTLE_STATUSES(BATTLE_NAME_CASE)
#undef BATTLE_NAME_CASE
    }
    // Reached only by a value outside BATTLE_STATUSES, such as one cast from an integer.
    return "";
}

Battle* Battle::Current(engine::World& world) {
    return BattleSlot<Battle>::Get(world);
}

Battle* Battle::Current() {
    return BattleSlot<Battle>::Get();
}

void Battle::Enter(engine::Component& owner) {
    BattleSlot<Battle>::Set(*this, owner);
}

CharacterControllerInMatch* Battle::FighterById(const std::string& characterID) const {
    for (CharacterControllerInMatch* f : Fighters())
        if (f && f->data->ID == characterID) return f;
    return nullptr;
}

std::vector<CharacterControllerInMatch*> Battle::TeammatesOf(
    const CharacterControllerInMatch& fighter) const {
    std::vector<CharacterControllerInMatch*> out;
    for (CharacterControllerInMatch* f : Fighters())
        if (f && f != &fighter && f->data->Team == fighter.data->Team) out.push_back(f);
    return out;
}

std::vector<CharacterControllerInMatch*> Battle::EnemiesOf(const CharacterControllerInMatch& fighter) const {
    std::vector<CharacterControllerInMatch*> out;
    // Needs no self check as TeammatesOf does: a fighter's team equals its own.
    for (CharacterControllerInMatch* f : Fighters())
        if (f && f->data->Team != fighter.data->Team) out.push_back(f);
    return out;
}
