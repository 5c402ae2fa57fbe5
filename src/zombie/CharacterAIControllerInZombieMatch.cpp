#include "zombie/CharacterAIControllerInZombieMatch.h"

#include "combat/fighter/FighterTemplates.h"
#include "platform/engine/GameObject.h"

void CharacterAIControllerInZombieMatch::Register() {
    FighterTemplates::RegisterBrain(kBrainName, [](engine::GameObject& fighter) {
        fighter.AddComponent<CharacterAIControllerInZombieMatch>();
    });
}
