/*
 * Keeps a world's current battle screen in its BattleSlot: Enter stores it, Current answers it by
 * mode.
 */
#include "combat/BattleScreen.h"

#include "combat/BattleSlot.h"

BattleScreen* BattleScreen::Current(engine::World& world) {
    return BattleSlot<BattleScreen>::Get(world);
}

BattleScreen* BattleScreen::Current() {
    return BattleSlot<BattleScreen>::Get();
}

void BattleScreen::Enter(engine::Component& owner) {
    BattleSlot<BattleScreen>::Set(*this, owner);
}
