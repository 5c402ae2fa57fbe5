#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/realtime/Link.h"
#include "platform/realtime/RoomService.h"

namespace realtime {

// The room service in this process, shared by the worlds that connect to it (each world one device).
// Messages are handed over as they are, in order per sender; the clients add latency and faults.
class LocalService : public std::enable_shared_from_this<LocalService> {
public:
    static std::shared_ptr<LocalService> Make();

    // A new connection; it opens at its first poll, or fails there while the service is unavailable.
    std::unique_ptr<Link> Connect();

    // Unavailable: new connections fail and open ones are lost.
    void SetAvailable(bool available);

    // The service's log lines (also passed to `sink` when set).
    std::vector<std::string> log() const;
    bool LogContains(const std::string& fragment) const;
    void SetLogSink(std::function<void(const std::string&)> sink);

    std::size_t roomCount() const;
    std::vector<RoomInfo> LobbyList(const std::string& version) const;

    // Used by the links.
    void Deliver(RoomService::PeerId peer, DeviceMessage message);
    void Take(RoomService::PeerId peer, std::vector<LinkEvent>& out);
    void Close(RoomService::PeerId peer);

    LocalService();

private:
    // Lines kept for tests; the oldest go first.
    static constexpr std::size_t kLogCapacity = 10000;

    void Log(const std::string& line);

    mutable std::mutex mutex_;
    RoomService service_;
    bool available_ = true;
    RoomService::PeerId nextPeer_ = 1;
    struct Inbox {
        bool opened = false;
        bool closed = false;
        std::deque<LinkEvent> events;
    };
    std::unordered_map<RoomService::PeerId, Inbox> inboxes_;
    std::deque<std::string> log_;
    std::function<void(const std::string&)> sink_;
};

}  // namespace realtime
