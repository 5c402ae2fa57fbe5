/*
 * Looks the fighter up through the current battle; null without one.
 */
#include "combat/input/OwnFighter.h"

#include "combat/Battle.h"

CharacterControllerInMatch* OwnFighter::Get() {
    const Battle* battle = Battle::Current();
    return battle ? battle->OwnFighter() : nullptr;
}
