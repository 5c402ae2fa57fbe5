#include "combat/input/OwnFighter.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "core/framework/Master.h"
#include "match/controller/MatchController.h"

CharacterControllerInMatch* OwnFighter::Get() {
    if (*Master::currentGameMode != Master::GameMode::Classic) return nullptr;
    MatchController* match = MatchController::Instance();
    return match ? match->characterController.get() : nullptr;
}
