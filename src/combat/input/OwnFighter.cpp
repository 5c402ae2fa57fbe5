#include "combat/input/OwnFighter.h"

#include "combat/fighter/CharacterControllerInMatch.h"
#include "combat/fighter/CharacterControllerInTraining.h"
#include "core/framework/Master.h"
#include "match/controller/MatchController.h"
#include "match/training/TrainingController.h"

CharacterControllerInMatch* OwnFighter::Get() {
    if (*Master::currentGameMode == Master::GameMode::Training) {
        TrainingController* training = TrainingController::Find();
        return training ? training->characterController() : nullptr;
    }
    if (*Master::currentGameMode != Master::GameMode::Classic) return nullptr;
    MatchController* match = MatchController::Instance();
    return match ? match->characterController.get() : nullptr;
}
