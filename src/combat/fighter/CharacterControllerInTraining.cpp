/*
 * Readies a training fighter: it sets the shared game mode, runs the base creation step, and at
 * start shows the entry effect and marks the battle started. Only the local player's fighter
 * reports to the battle screen and takes attack input from the sticks.
 */
#include "combat/fighter/CharacterControllerInTraining.h"

#include "combat/Battle.h"
#include "combat/BattleScreen.h"
#include "combat/input/JoystickController.h"
#include "core/framework/EffectController.h"
#include "core/framework/Master.h"
#include "platform/engine/WhileAlive.h"
#include "progression/ItemDataController.h"

void CharacterControllerInTraining::OnAwake() {
    *Master::currentGameMode = Master::GameMode::Training;
    CharacterControllerInMatch::OnAwake();
}

void CharacterControllerInTraining::OnStart() {
    if (effectRoot)
        EffectController::CreateEffect("Eff_CharacterShowUp", {}, effectRoot, 1, kShowUpEffectSeconds);
    if (isMine) {
        if (BattleScreen* screen = BattleScreen::Current(world())) screen->OwnFighterStarted();
        JoystickController* sticks = JoystickController::Find();
        // The flag keeps a second start from adding the handlers twice, and WhileAlive ties each
        // handler to this fighter's lifetime.
        if (sticks && !attackHandlersAdded_) {
            attackHandlersAdded_ = true;
            sticks->AddAttackPointerDownEvent(
                engine::WhileAlive(this, [](CharacterControllerInTraining* self) { self->StartAttack(); }));
            sticks->AddAttackPointerUpEvent(
                engine::WhileAlive(this, [](CharacterControllerInTraining* self) { self->EndAttack(); }));
        }
    }
    ItemDataController::Instance()->ConsumeBuffItemUsing(1);
    *Battle::status = Battle::Status::Started;
}
