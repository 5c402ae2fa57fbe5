#pragma once

#include <vector>

#include "platform/realtime/Errors.h"
#include "platform/realtime/Messages.h"

namespace realtime {

// What a device's connection reports.
struct LinkEvent {
    enum class Kind { Opened, Message, Closed, Failed };
    Kind kind = Kind::Message;
    ServiceMessage message;
    DisconnectCause cause = DisconnectCause::None;
};

// One device's connection to a room service: in-process or over the network. It starts connecting when
// made; Poll never blocks.
class Link {
public:
    virtual ~Link() = default;
    virtual void Send(const DeviceMessage& message) = 0;
    // What arrived since the last poll, in order.
    virtual void Poll(std::vector<LinkEvent>& out) = 0;
    // Ends the connection; nothing more arrives.
    virtual void Close() = 0;
};

}  // namespace realtime
