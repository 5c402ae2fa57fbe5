#pragma once

#include <cstddef>

namespace realtime {

// What one peer may take of the room service. Each limit keeps what the service sends within the wire's
// limits or one peer's share of memory and time bounded; the game stays far below every one.
struct RoomLimits {
    // A device says Hello as soon as it is connected; a peer silent this long only holds a place. 0: none.
    double greetingSeconds = 5.0;
    // Connections from one address at once (a household behind one router); 0: no limit.
    std::size_t connectionsPerAddress = 16;
    // Requests a peer may send per second, and the burst above that; a master streaming ten fighters at
    // 15 writes a second with their calls sends about 200. 0: no limit.
    double requestsPerSecond = 400.0;
    double requestBurst = 800.0;
    // A dropped request is logged at most this often per peer.
    double dropLogSeconds = 10.0;

    // Room properties (the game sets seven short ones): keys, and bytes of keys and values.
    std::size_t roomPropertyKeys = 32;
    std::size_t roomPropertyBytes = 16u * 1024u;
    // Bytes of keys and values a room shows in the lobby; several hundred rooms fit one room list.
    std::size_t listedPropertyBytes = 1024u;
    // Player properties (the game writes two): keys, and bytes of keys and values.
    std::size_t playerPropertyKeys = 16;
    std::size_t playerPropertyBytes = 2u * 1024u;
    // Sender rules a room's creator registers, and their bytes.
    std::size_t rulesPerRoom = 64;
    std::size_t ruleBytes = 4u * 1024u;
    // Members of one room, whatever its own player limit; with the bounds above a join answer fits one
    // message.
    std::size_t membersPerRoom = 64;
    // Networked objects one member owns at once (its fighter and the master's bots), and their bytes; the
    // service keeps them for late joiners.
    std::size_t objectsPerActor = 64;
    std::size_t objectBytesPerActor = 256u * 1024u;

    // Wrong passwords for one room from one address before it waits; the first wait doubles with each
    // further wrong one, up to the longest.
    int freeGuesses = 5;
    double firstGuessWaitSeconds = 1.0;
    double longestGuessWaitSeconds = 3600.0;

    // The in-process service has no clock of its own and serves only the process's own worlds: no timed
    // guards, no per-address count.
    static RoomLimits InProcess() {
        RoomLimits l;
        l.greetingSeconds = 0;
        l.connectionsPerAddress = 0;
        l.requestsPerSecond = 0;
        l.freeGuesses = 0;
        return l;
    }
};

}  // namespace realtime
