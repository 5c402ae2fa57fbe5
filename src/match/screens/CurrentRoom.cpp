/*
 * Looks up the current room's name through the realtime client, treating a missing client like a
 * missing room, so the caller gets text in every case.
 */
#include "match/screens/CurrentRoom.h"

#include "match/realtime/RealtimeNetworkManager.h"
#include "match/realtime/RoomManager.h"
#include "platform/engine/Console.h"
#include "platform/realtime/Client.h"

std::string CurrentRoom::RoomName(const std::string& screen) {
    realtime::Client* client = RealtimeNetworkManager::Client();
    const realtime::Client::Room* room = client ? client->room() : nullptr;
    if (!room) {
        engine::Debug::LogWarning(screen + ": not in a room; the match id stays empty");
        return "";
    }
    const auto it = room->properties.find(RoomManager::AttributeName(RoomManager::RoomAttributes::RoomName));
    // A room without the property gives an empty name too, but logs no warning.
    return it == room->properties.end() ? "" : it->second;
}
