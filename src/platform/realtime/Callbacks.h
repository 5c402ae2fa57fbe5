#pragma once

#include <cstdint>
#include <string>

#include "platform/engine/Component.h"
#include "platform/realtime/Errors.h"
#include "platform/realtime/Messages.h"

namespace realtime {

// The component base through which the client reports its events: every enabled one of the loaded and
// kept scenes gets each event, in the order they were enabled.
class Callbacks : public engine::Component {
    ENGINE_CLASS(Callbacks, engine::Component)
public:
    virtual void OnConnectedToMaster() {}
    virtual void OnJoinedLobby() {}
    virtual void OnRoomListUpdate() {}
    virtual void OnFailedToConnect(DisconnectCause) {}
    virtual void OnDisconnected(DisconnectCause) {}
    virtual void OnJoinedRoom() {}
    virtual void OnJoinRoomFailed(int32_t /*code*/, const std::string& /*message*/) {}
    virtual void OnCreateRoomFailed(int32_t /*code*/, const std::string& /*message*/) {}
    virtual void OnLeftRoom() {}
    // The leaver as it was, with its properties.
    virtual void OnPlayerLeftRoom(const Player&) {}
    virtual void OnMasterClientSwitched(const Player& /*newMaster*/) {}

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;
};

}  // namespace realtime
