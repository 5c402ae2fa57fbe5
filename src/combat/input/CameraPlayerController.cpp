/*
 * Copies position only, leaving rotation alone; without a character the rig stays.
 */
#include "combat/input/CameraPlayerController.h"

void CameraPlayerController::LateUpdate() {
    if (character) transform()->set_position(character->transform()->position());
}
