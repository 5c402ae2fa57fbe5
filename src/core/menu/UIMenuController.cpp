/*
 * Defines the per-world flag for the notice check, initially false.
 */
#include "core/menu/UIMenuController.h"

engine::WorldLocal<bool> UIMenuController::checkNotice{false};
