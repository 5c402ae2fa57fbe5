#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <unordered_map>

#include "platform/engine/Component.h"
#include "platform/realtime/Messages.h"
#include "platform/realtime/Stream.h"

namespace realtime {

struct CallInfo {
    int32_t sender = 0;  // actor number
};

// An object's network view: its id (fixed in code for scene views, allotted for networked objects), its
// owner, its instantiation data, the remote calls it takes and its continuous state stream.
class View : public engine::Component {
    ENGINE_CLASS(View, engine::Component)
public:
    using CallHandler = std::function<void(const Args&, const CallInfo&)>;

    int32_t viewID() const { return viewId_; }
    // Scene views set a fixed id below kViewIdsPerActor when created.
    void set_viewID(int32_t id);
    bool isSceneView() const { return viewId_ > 0 && viewId_ < kViewIdsPerActor; }
    // The owner's actor number: the master for scene views.
    int32_t ownerActorNr() const;
    bool isMine() const;
    const Args& instantiationData() const { return data_; }

    // The game's handler of a call by name on this view.
    void OnCall(std::string method, CallHandler handler) {
        handlers_[std::move(method)] = std::move(handler);
    }
    // Runs a call that arrived (or that the sender runs at once); false when the view has no such call.
    bool RunCall(const std::string& method, const Args& args, const CallInfo& info);

    void RPC(const std::string& method, Target target, Args args = {});

    // Writes the state when the stream is writing (on the owner, at the stream rate); reads it on the copies.
    std::function<void(Stream&)> onSerialize;

    // Set by the client for a networked object, before its creation step.
    void AssignNetworked(int32_t viewId, int32_t owner, Args data);

protected:
    void OnDestroy() override;

private:
    int32_t viewId_ = 0;
    int32_t owner_ = 0;  // 0 for scene views
    Args data_;
    std::unordered_map<std::string, CallHandler> handlers_;
};

}  // namespace realtime
