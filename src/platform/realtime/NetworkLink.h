/*
 * Declares the ENet form of Link, which reports connection changes and messages through Poll.
 */
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/realtime/Link.h"

// Pointers need no full type, so ENet's own header stays out of this one.
typedef struct _ENetHost ENetHost;
typedef struct _ENetPeer ENetPeer;

namespace realtime {

// A device's connection to an `arena-rooms` server over ENet.
class NetworkLink : public Link {
public:
    NetworkLink(const std::string& host, uint16_t port);
    ~NetworkLink() override;

    void Send(const DeviceMessage& message) override;
    void Poll(std::vector<LinkEvent>& out) override;
    void Close() override;

private:
    ENetHost* host_ = nullptr;
    ENetPeer* peer_ = nullptr;
    // Stays true after a loss, marking that the connection once opened.
    bool opened_ = false;
    std::vector<LinkEvent> pending_;
};

}  // namespace realtime
