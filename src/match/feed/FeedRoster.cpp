/*
 * Finds fighters by scanning the current world's objects on each call; the own fighter is simply
 * the result of the id lookup, kept only when it is also marked as this device's.
 */
#include "match/feed/FeedRoster.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "platform/engine/World.h"
#include "progression/CharacterDataController.h"

CharacterControllerInMatch* FeedRoster::OwnFighter() {
    const auto& own = CharacterDataController::Instance()->currentCharacterDataInMatch;
    if (!own) return nullptr;
    CharacterControllerInMatch* fighter = GetPlayerById(own->ID);
    // A fighter with the own id but without isMine counts as none.
    return fighter && fighter->isMine ? fighter : nullptr;
}

CharacterControllerInMatch* FeedRoster::GetPlayerById(const std::string& characterID) {
    for (CharacterControllerInMatch* fighter :
         engine::World::CurrentOrFail().FindObjectsOfType<CharacterControllerInMatch>(true))
        if (fighter->data->ID == characterID) return fighter;
    return nullptr;
}
