/*
 * Hands the grid and the current selection to GridSlide::Focus on request.
 */
#include "arsenal/SecondWeaponPanelController.h"

#include "arsenal/GridSlide.h"

void SecondWeaponPanelController::ScrollViewFocusOnSecondWeapon() {
    GridSlide::Focus(listGrid.get(), currentSelectedItem.get(), currentSelectedItemIndex);
}
