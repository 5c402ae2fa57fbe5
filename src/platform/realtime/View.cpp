/*
 * Ties a view to its world's registry and client. Changing the id moves the view within the
 * registry, ownership is worked out from the client's room, and calls leave through the client and
 * are run here by name.
 */
#include "platform/realtime/View.h"

#include "platform/engine/World.h"
#include "platform/realtime/Client.h"
#include "platform/realtime/Registry.h"

namespace realtime {

void View::set_viewID(int32_t id) {
    Registry& registry = engine::World::CurrentOrFail().Module<Registry>();
    // Unregister must run while the view still carries its old id; a view with id 0 is in no
    // registry.
    if (viewId_) registry.Unregister(this);
    viewId_ = id;
    if (viewId_) registry.Register(this);
}

void View::AssignNetworked(int32_t viewId, int32_t owner, Args data) {
    // Owner and data are in place before set_viewID makes the view findable.
    owner_ = owner;
    data_ = std::move(data);
    set_viewID(viewId);
}

int32_t View::ownerActorNr() const {
    if (!isSceneView()) return owner_;
    const Client* c = Client::Of(engine::World::CurrentOrFail());
    return c && c->room() ? c->room()->master : 0;
}

bool View::isMine() const {
    const Client* c = Client::Of(engine::World::CurrentOrFail());
    // Without a room there is no actor number to compare, so scene views and views with owner 0
    // count as local.
    if (!c || !c->inRoom()) return isSceneView() || owner_ == 0;
    return ownerActorNr() == c->localActor();
}

bool View::RunCall(const std::string& method, const Args& args, const CallInfo& info) {
    auto it = handlers_.find(method);
    if (it == handlers_.end()) {
        engine::World::CurrentOrFail().console().Warning("Realtime: view " + std::to_string(viewId_) +
                                                         " has no call \"" + method + "\"; dropped");
        return false;
    }
    CallHandler handler = it->second;  // the handler may replace itself
    handler(args, info);
    return true;
}

void View::RPC(const std::string& method, Target target, Args args) {
    engine::World& w = engine::World::CurrentOrFail();
    Client* c = Client::Of(w);
    if (!c) {
        w.console().Warning("Realtime: call \"" + method + "\" without a realtime client; dropped");
        return;
    }
    c->RPC(*this, method, target, std::move(args));
}

void View::OnDestroy() {
    if (viewId_) engine::World::CurrentOrFail().Module<Registry>().Unregister(this);
}

}  // namespace realtime
