/*
 * Runs the zombie mode's four registrations in turn, handing the resource registry to the screens
 * and scenes, and `withMatch` to the scenes alone.
 */
#include "zombie/ZombieResources.h"

#include "zombie/CharacterAIControllerInZombieMatch.h"
#include "zombie/ZombieLevelScenes.h"
#include "zombie/ZombieScreenResources.h"
#include "zombie/ZombieTemplates.h"

void ZombieResources::Register(engine::Resources& into, bool withMatch) {
    ZombieTemplates::Register();
    CharacterAIControllerInZombieMatch::Register();
    ZombieScreenResources::Register(into);
    ZombieLevelScenes::Register(into, withMatch);
}
