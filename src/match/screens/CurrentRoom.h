#pragma once

#include <string>

// The realtime client's current room as the match screens show it.
struct CurrentRoom {
    // Its "RoomName" property; "" with a warning naming `screen` outside a room.
    static std::string RoomName(const std::string& screen);
};
