/*
 * Turns a yes into leaving the room, handed to Close as its callback.
 */
#include "match/setup/ExitWaitingRoomConfirmDialog.h"

#include "match/realtime/RoomManager.h"

void ExitWaitingRoomConfirmDialog::YesButtonOnClick() {
    Close([] { RoomManager::Instance()->LeaveRoom(nullptr); });
}
