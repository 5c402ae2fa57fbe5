#pragma once

#include "core/framework/Master.h"
#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"

// The part of a battle (its controller, its screen) that entered last in a world, answered while the game
// plays its mode and its component is there.
template <class Part>
class BattleSlot {
public:
    static Part* Get(engine::World& world) {
        Entry& entry = world.Local<Entry>(&key, Entry{});
        if (!entry.owner) return nullptr;
        return entry.part->mode() == *Master::currentGameMode ? entry.part : nullptr;
    }
    static Part* Get() {
        engine::World* world = engine::World::Current();
        return world ? Get(*world) : nullptr;
    }
    static void Set(Part& part, engine::Component& owner) {
        owner.world().Local<Entry>(&key, Entry{}) = Entry{&owner, &part};
    }

private:
    struct Entry {
        engine::Ref<engine::Component> owner;
        Part* part = nullptr;
    };
    static inline const char key = 0;
};
