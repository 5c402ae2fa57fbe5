/*
 * Opens the game's store page and records the rating, which stops the menu's prompt.
 */
#include "shell/menu/RateGameDialog.h"

#include "core/framework/Master.h"
#include "core/framework/Save.h"

void RateGameDialog::RateButtonOnClick() {
    Master::Instance()->GoToGameOnStore();
    Save::SetInt("RatedGame", 1);
}
