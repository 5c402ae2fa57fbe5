#pragma once

#include <atomic>
#include <chrono>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>

#include "platform/realtime/RoomService.h"

typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace realtime {

// The room service on ENet: what `arena-rooms` runs. Every packet is decoded against the kinds a device
// may send, within the wire limits; a malformed one disconnects its sender with a log line.
class NetworkServer {
public:
    using LogFn = std::function<void(const std::string&)>;

    // Connections at once; ENet's own ceiling is 4095.
    static constexpr std::size_t kMaxPeers = 4000;
    // Lobby changes go out together at most this often.
    static constexpr double kLobbyFlushSeconds = 0.2;

    // Listens on host:port (port 0: a free one); none with `error` set when it cannot.
    static std::unique_ptr<NetworkServer> Open(const std::string& host, uint16_t port, LogFn log,
                                               std::string& error, RoomLimits limits = {});
    ~NetworkServer();

    uint16_t port() const { return port_; }
    // Handles what has arrived, waiting up to `timeoutMs` for the first event.
    void Service(uint32_t timeoutMs);
    // Serves until `stop` is set.
    void Run(const std::atomic<bool>& stop);

    std::size_t peerCount() const { return peers_.size(); }
    std::size_t roomCount() const { return service_.roomCount(); }
    uint64_t messagesIn() const { return messagesIn_; }
    uint64_t messagesOut() const { return messagesOut_; }

private:
    NetworkServer(ENetHost* host, LogFn log, RoomLimits limits);
    void Disconnect(RoomService::PeerId id);

    ENetHost* host_;
    LogFn log_;
    uint16_t port_ = 0;
    RoomService service_;
    RoomService::PeerId nextPeer_ = 1;
    std::unordered_map<RoomService::PeerId, ENetPeer*> peers_;
    uint64_t messagesIn_ = 0;
    uint64_t messagesOut_ = 0;
    std::chrono::steady_clock::time_point started_ = std::chrono::steady_clock::now();
    std::chrono::steady_clock::time_point lastLobbyFlush_;
};

}  // namespace realtime
