/*
 * Keeps one entry per world, written by Enter and read by Current, which gives out the menu only
 * while the component that entered it still exists.
 */
#include "arsenal/ArsenalMenu.h"

#include "platform/engine/Component.h"
#include "platform/engine/Object.h"
#include "platform/engine/World.h"

namespace {

struct Entry {
    engine::Ref<engine::Component> owner;
    ArsenalMenu* menu = nullptr;
};
// Only its address is used, as the key of the entry.
const char kKey = 0;

}  // namespace

ArsenalMenu* ArsenalMenu::Current() {
    engine::World* world = engine::World::Current();
    if (!world) return nullptr;
    Entry& entry = world->Local<Entry>(&kKey, Entry{});
    return entry.owner ? entry.menu : nullptr;
}

void ArsenalMenu::Enter(engine::Component& owner) {
    owner.world().Local<Entry>(&kKey, Entry{}) = Entry{&owner, this};
}
